// Paper 2's question texts, kept in four files by section.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "paper/paper_spec.h"

namespace paper::p02 {

// A choice question. A jump shows `lead`, then the option lines; where
// `runOn` is set, the jump's first option line begins with it. 上一题/下一题
// show the same lead (with `navLines` in place of some of its lines), then
// `runOn` on a line of its own, then `navOptions`.
struct Choice {
    std::vector<std::string> lead;  // the stem line, then the listing
    std::string runOn = {};
    std::vector<std::string> jumpOptions = {};
    std::vector<std::string> navOptions = {};  // empty: stepping shows the jump text
    std::map<int, std::string> navLines = {};  // lead line (1-based) → the line stepping shows
};

QuestionText choice(const Choice& c);
// A fill-in question: the same lines on a jump and when stepping.
QuestionText fillIn(std::vector<std::string> lines);

std::vector<QuestionText> choiceQuestions1To12();
std::vector<QuestionText> choiceQuestions13To24();
std::vector<QuestionText> choiceQuestions25To35();
std::vector<QuestionText> fillInQuestions();

}  // namespace paper::p02
