// Paper 9's question texts, kept in four files by section.
#pragma once

#include <string>
#include <vector>

#include "paper/paper_spec.h"

namespace paper::p09 {

// A choice question. A jump and 上一题/下一题 show the same stem and listing;
// after them a jump shows `options` and stepping `stepped`, its own layout of
// the same options (other spacing, or another split over lines).
struct Choice {
    std::vector<std::string> stem;
    std::vector<std::string> options;
    std::vector<std::string> stepped = {};  // empty: stepping shows the jump's options
};

QuestionText choice(const Choice& c);
// A fill-in question: the same lines on a jump and when stepping.
QuestionText fillIn(std::vector<std::string> lines);

std::vector<QuestionText> choiceQuestions1To12();
std::vector<QuestionText> choiceQuestions13To24();
std::vector<QuestionText> choiceQuestions25To35();
std::vector<QuestionText> fillInQuestions();

}  // namespace paper::p09
