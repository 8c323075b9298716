// Paper 3's question texts, kept in four files by section.
#pragma once

#include <string>
#include <vector>

#include "paper/paper_spec.h"

namespace paper::p03 {

std::vector<QuestionText> choiceQuestions1To12();
std::vector<QuestionText> choiceQuestions13To24();
std::vector<QuestionText> choiceQuestions25To35();
// Fill-in questions 1 to 13, then 14, which only its captionless number reaches.
std::vector<QuestionText> fillInQuestions();

}  // namespace paper::p03
