// Paper 5 ("第5套").
#pragma once

#include <vector>

#include "paper/paper_spec.h"

namespace paper::p05 {

const PaperSpec& spec();
// 35 choice questions, then the 14 fill-in questions.
const std::vector<QuestionText>& questions();
// Choice questions 1..35, then blanks [1]..[15].
const std::vector<ReviewEntry>& review();

}  // namespace paper::p05
