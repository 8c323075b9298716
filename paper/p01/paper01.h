// Paper 1 ("第1套").
#pragma once

#include <vector>

#include "paper/paper_spec.h"

namespace paper::p01 {

// Built on the first call and kept as a static for the program's life.
const PaperSpec& spec();
const std::vector<QuestionText>& questions();
const std::vector<ReviewEntry>& review();

}  // namespace paper::p01
