// Paper 4's question texts, kept in four files by section.
#pragma once

#include <string>
#include <vector>

#include "paper/question_texts.h"
#include "paper/paper_spec.h"

namespace paper::p04 {

// A fill-in question: the same lines whichever way it is reached, except a
// first line that stepping shows otherwise where `steppedFirstLine` is given.
QuestionText fillIn(std::vector<std::string> lines, std::string steppedFirstLine = {});

std::vector<QuestionText> choiceQuestions1To12();
std::vector<QuestionText> choiceQuestions13To24();
std::vector<QuestionText> choiceQuestions25To35();
std::vector<QuestionText> fillInQuestions();

}  // namespace paper::p04
