// Paper 6's question texts, kept in four files by section.
#pragma once

#include <string>
#include <vector>

#include "paper/question_texts.h"

namespace paper::p06 {

// Lines `first` to `last` (counted from 1) of a jump text as 上一题/下一题 show
// them: as many lines as `lines` holds take their place.
struct SteppedLines {
    int first, last;
    std::vector<std::string> lines;
};

// A choice question: the lines its answer-sheet number shows, and the stretches
// that stepping shows otherwise (none where both ways agree).
struct Choice {
    std::vector<std::string> jump;
    std::vector<SteppedLines> stepped = {};
};

QuestionText choice(const Choice& c);

std::vector<QuestionText> choiceQuestions1To12();
std::vector<QuestionText> choiceQuestions13To24();
std::vector<QuestionText> choiceQuestions25To35();
std::vector<QuestionText> fillInQuestions();

}  // namespace paper::p06
