// Paper 2's question texts, kept in four files by section.
#pragma once

#include <vector>

#include "paper/question_texts.h"

namespace paper::p02 {

std::vector<QuestionText> choiceQuestions1To12();
std::vector<QuestionText> choiceQuestions13To24();
std::vector<QuestionText> choiceQuestions25To35();
std::vector<QuestionText> fillInQuestions();

}  // namespace paper::p02
