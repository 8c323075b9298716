// Paper 10 ("第10套").
#pragma once

#include <vector>

#include "paper/paper_spec.h"

namespace paper::p10 {

const PaperSpec& spec();
// 47 records in place order: choice questions 1 to 35, fill-in questions 1 to 12.
const std::vector<QuestionText>& questions();
const std::vector<ReviewEntry>& review();

}  // namespace paper::p10
