// Paper 3 ("第3套").
#pragma once

#include <vector>

#include "paper/paper_spec.h"

namespace paper::p03 {

const PaperSpec& spec();
// 48 records in place order, then fill-in question 14, which only Label65 reaches.
const std::vector<QuestionText>& questions();
const std::vector<ReviewEntry>& review();

}  // namespace paper::p03
