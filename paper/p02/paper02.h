// Paper 2 ("第2套"), the paper the written examination runs for the drawn sets 1 to 6.
#pragma once

#include <vector>

#include "paper/paper_spec.h"

namespace paper::p02 {

const PaperSpec& spec();
// 35 choice questions, then the 13 fill-in questions.
const std::vector<QuestionText>& questions();
// Choice questions 1..35, then blanks [1]..[15].
const std::vector<ReviewEntry>& review();

}  // namespace paper::p02
