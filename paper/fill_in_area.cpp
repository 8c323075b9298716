/*
 * Turns one paper's fill-in table into its controls, into the sheet's map of questions and blanks,
 * and into a tab order, each walking blanks [1] to [15] in order. fillInControls and mapFillIns
 * read the same table and answer list, so a box's accepted answers reach both its control and the
 * map grading uses. mapFillIns needs blank [1] to open a question.
 */
#include "paper/fill_in_area.h"

#include <stdexcept>

#include "paper/window_layout.h"

namespace paper {

using namespace forms;

std::vector<ControlSpec> fillInControls(const FillInArea& area, const BlankAnswers& accepted) {
    std::vector<ControlSpec> controls, lines;
    // With underlinesLast the lines gather in their own list and are appended after every number,
    // label and box; otherwise each line follows its own box.
    std::vector<ControlSpec>& linesGoTo = area.underlinesLast ? lines : controls;
    for (int n = 1; n <= 15; ++n) {
        const size_t i = static_cast<size_t>(n - 1);
        const BlankPlace& b = area.blanks[i];
        // Five blanks a row: blank [7] has i = 6, which gives row 1 and the default top 840.
        const size_t row = i / 5;
        const int top = area.rowTops[row];
        const int boxTop = area.boxTops[row] ? area.boxTops[row] : top;
        if (b.number.label)
            controls.push_back(fillInNumber(b.number.label, b.number.caption, b.number.left, top, b.number.width,
                                            b.number.height));
        // Two-digit blanks get a wider label: 375 from [10] on, 255 before.
        controls.push_back(blankLabel(b.label, n, b.labelLeft, top, n >= 10 ? 375 : 255));
        ControlSpec box = answerBox(b.box, b.boxLeft, boxTop, b.boxWidth);
        if (Blank{b.box, accepted[i]}.multiLine()) box.multi(false);
        controls.push_back(box);
        // The line stands 240 below the row's top; for row 0 at 360 that is 600.
        linesGoTo.push_back(underline(b.line, b.lineFrom, b.lineTo, top + 240));
    }
    controls.insert(controls.end(), lines.begin(), lines.end());
    return controls;
}

void mapFillIns(PaperSpec& p, const FillInArea& area, const BlankAnswers& accepted) {
    p.fillIns.clear();
    for (int n = 1; n <= 15; ++n) {
        const size_t i = static_cast<size_t>(n - 1);
        const BlankPlace& b = area.blanks[i];
        // A counted number label starts a new question holding blank n, and any other blank joins
        // the question before it. On paper 1 blank [13] has no number, so it joins the question
        // opened by [12].
        if (b.number.label && b.number.opensQuestion) p.fillIns.push_back({b.number.label, {n}});
        else if (p.fillIns.empty()) throw std::invalid_argument("fill-in table: blank [1] opens no question");
        else p.fillIns.back().blanks.push_back(n);
        p.blanks[i] = {b.box, accepted[i]};
    }
}

std::vector<std::string> usualTabOrder(const FillInArea& area) {
    std::vector<std::string> tabs = {"Command1(0)", "Command1(1)", "Text1", "Text2"};
    for (const BlankPlace& b : area.blanks) tabs.push_back(b.box);
    for (const char* c : {"Command2", "Command3", "Text18"}) tabs.push_back(c);
    return tabs;
}

}  // namespace paper
