// Paper 8's question texts, kept in four files by section.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "paper/paper_spec.h"

namespace paper::p08 {

// A choice question. A click on its number shows `lead` and then `jump`;
// 上一题/下一题 show the same lead (with `navLines` in place of some of its
// lines) and then `nav`, which lays the options out its own way.
struct Choice {
    std::vector<std::string> lead;  // the stem, then any listing or statements
    std::vector<std::string> jump;
    std::vector<std::string> nav = {};          // empty: stepping shows the jump text
    std::map<int, std::string> navLines = {};  // lead line (1-based) → the line stepping shows
};

QuestionText choice(const Choice& c);
// A fill-in question: the same lines on a jump and when stepping.
QuestionText fillIn(std::vector<std::string> lines);

std::vector<QuestionText> choiceQuestions1To12();
std::vector<QuestionText> choiceQuestions13To24();
std::vector<QuestionText> choiceQuestions25To35();
std::vector<QuestionText> fillInQuestions();

}  // namespace paper::p08
