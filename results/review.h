// The results review: which paper a click on a mark reviews, and the text an
// entry of that paper's review table puts into the review box.
#pragma once

#include <string>
#include <vector>

#include "forms/application.h"
#include "paper/paper_spec.h"

namespace results {

// Items are numbered 1..35 for the choice questions, 36..50 for blanks [1]..[15].
inline constexpr int ReviewItems = 50;

// The paper that was graded; with none recorded, the paper that CurrentSet
// names ("第1套".."第10套", compared exactly). Null when there is none.
const paper::PaperSpec* reviewedPaper(forms::Application& a);

// The lines of the entry of `item`: the question's lines as the entry takes
// them, then its answer lines, then its analysis lines.
std::vector<std::string> reviewLines(const paper::PaperSpec& p, int item);

// Those lines joined by CR LF, none after the last.
std::string reviewText(const paper::PaperSpec& p, int item);

}  // namespace results
