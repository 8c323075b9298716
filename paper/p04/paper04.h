// Paper 4 ("第4套").
#pragma once

#include <vector>

#include "paper/paper_spec.h"

namespace paper::p04 {

const PaperSpec& spec();
// 50 records in place order: choice questions 1 to 35, fill-in questions 1 to 15.
const std::vector<QuestionText>& questions();
const std::vector<ReviewEntry>& review();

}  // namespace paper::p04
