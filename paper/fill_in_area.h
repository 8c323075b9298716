// The fill-in area of a paper's answer sheet: fifteen blanks in three rows of
// five, each with its "[n]" label, its answer box and the line it stands on,
// and in front of most the number of the question it opens. One table per
// paper builds both the area's controls and the sheet's map of questions and
// blanks.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "forms/layout.h"
#include "paper/paper_spec.h"

namespace paper {

// The number label in front of a blank.
struct FillInNumberPlace {
    const char* label = nullptr;  // null: no number, the blank goes on the question before
    const char* caption = "";
    int left = 0, width = 0, height = 0;
    // False for a label that stands in front of the blank but that the sheet
    // does not count: the blank still goes on the question before.
    bool opensQuestion = true;
};

// Blank n: its number (if any), its "[n]" label, its answer box and its line.
struct BlankPlace {
    FillInNumberPlace number;
    const char* label;
    int labelLeft;
    const char* box;
    int boxLeft, boxWidth;
    const char* line;
    int lineFrom, lineTo;
};

struct FillInArea {
    std::array<BlankPlace, 15> blanks;  // [1]..[15], five a row
    std::array<int, 3> rowTops = {360, 840, 1440};
    // Where a row's boxes stand otherwise than its labels: their top; 0: the row's top.
    std::array<int, 3> boxTops = {0, 0, 0};
    // The lines come after every label and box rather than each after its box.
    bool underlinesLast = false;
};

// The strings accepted as right in blanks [1]..[15].
using BlankAnswers = std::array<std::vector<std::string>, 15>;

// The area's controls, blank by blank: number, label, box, line. A box whose
// accepted answer spans several lines takes line breaks.
std::vector<forms::ControlSpec> fillInControls(const FillInArea& area, const BlankAnswers& accepted);

// The sheet's fill-in questions with the blanks each carries, and each blank's box and answers.
void mapFillIns(PaperSpec& p, const FillInArea& area, const BlankAnswers& accepted);

// The tab order most papers keep: the buttons, the name boxes, the answer
// boxes in blank order, then 交卷, 返回 and the question box.
std::vector<std::string> usualTabOrder(const FillInArea& area);

}  // namespace paper
