// Paper 5's question texts, kept in four files by section.
#pragma once

#include <string>
#include <vector>

#include "paper/paper_spec.h"

namespace paper::p05 {

// A choice question. Both ways of reaching it show the same stem and listing
// (`common`); from there on a click on its number shows `jump` and
// 上一题/下一题 show `nav`, which lays the options out its own way.
struct Choice {
    std::vector<std::string> common;
    std::vector<std::string> jump;
    std::vector<std::string> nav = {};  // empty: the jump's lines
};

QuestionText choice(const Choice& c);
// A fill-in question: the same lines whichever way it is reached.
QuestionText fillIn(std::vector<std::string> lines);

std::vector<QuestionText> choiceQuestions1To12();
std::vector<QuestionText> choiceQuestions13To24();
std::vector<QuestionText> choiceQuestions25To35();
std::vector<QuestionText> fillInQuestions();

}  // namespace paper::p05
