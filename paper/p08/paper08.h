// Paper 8 ("第8套").
#pragma once

#include <vector>

#include "paper/paper_spec.h"

namespace paper::p08 {

const PaperSpec& spec();
// 48 records in place order: choice questions 1 to 35, fill-in questions 1 to 13.
const std::vector<QuestionText>& questions();
const std::vector<ReviewEntry>& review();

}  // namespace paper::p08
