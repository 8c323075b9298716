// Paper 1's question texts, kept in four files by section.
#pragma once

#include <string>
#include <vector>

#include "paper/paper_spec.h"

namespace paper::p01 {

// A choice question. A jump shows stem, listing and jumpOptions; 上一题/下一题
// show the same stem and listing with navOptions, which lay the options out
// their own way (one to a line, other runs of spaces).
struct Choice {
    std::string stem;
    std::vector<std::string> listing = {};
    std::vector<std::string> jumpOptions = {};
    std::vector<std::string> navOptions = {};  // empty: the jump's options
    // Stepping shows the include line with “ ” where a jump shows ″ ″.
    bool navCurlyInclude = false;
};

QuestionText choice(const Choice& c);
// A fill-in question: the same lines on a jump and when stepping.
QuestionText fillIn(std::vector<std::string> lines);

std::vector<QuestionText> choiceQuestions1To12();
std::vector<QuestionText> choiceQuestions13To24();
std::vector<QuestionText> choiceQuestions25To35();
std::vector<QuestionText> fillInQuestions();

}  // namespace paper::p01
