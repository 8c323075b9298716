// Paper 7 ("第7套").
#pragma once

#include <vector>

#include "paper/paper_spec.h"

namespace paper::p07 {

const PaperSpec& spec();
// 49 records in place order: choice questions 1 to 35, then fill-in questions 1 to 14.
const std::vector<QuestionText>& questions();
const std::vector<ReviewEntry>& review();

}  // namespace paper::p07
