// The results window's 50 marks: which label shows which item, the same for
// every paper.
#pragma once

#include <string>

#include "forms/layout.h"

namespace results {

// The mark of choice question k (1..35).
inline std::string choiceMark(int k) {
    if (k == 1) return "Label128";
    return "Label" + std::to_string(k <= 30 ? k + 7 : k + 11);
}

// The mark of blank n (1..15).
inline std::string blankMark(int n) {
    if (n <= 10) return "Label" + std::to_string(66 + n);
    if (n == 11) return "Label40";
    if (n == 12) return "Label41";
    return "Label" + std::to_string(64 + n);
}

// The mark of review item 1..50: choice questions 1..35, then blanks [1]..[15].
inline std::string itemMark(int item) { return item <= 35 ? choiceMark(item) : blankMark(item - 35); }

inline constexpr forms::Color MarkRightColour = 0x0000FF;
inline constexpr forms::Color MarkWrongColour = 0x00FFFF;
inline constexpr forms::Color MarkBlankColour = 0xFF80FF;
inline constexpr forms::Color MarkUngradedColour = 0xC0C0C0;

}  // namespace results
