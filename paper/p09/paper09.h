// Paper 9 ("第9套"), opened from the set chooser in written training only.
#pragma once

#include <vector>

#include "paper/paper_spec.h"

namespace paper::p09 {

const PaperSpec& spec();
// 35 choice questions, then the 13 fill-in questions.
const std::vector<QuestionText>& questions();
// Choice questions 1..35, then blanks [1]..[15].
const std::vector<ReviewEntry>& review();

}  // namespace paper::p09
