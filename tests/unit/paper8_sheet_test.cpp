// Paper 8's answer sheet: the focus order that opens on 交卷, the fill-in
// rows whose blanks carry their own labels and boxes, and "[1]", which jumps
// as number (1) does.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "paper/p08/paper08.h"

namespace {

const paper::PaperSpec& p8() { return paper::p08::spec(); }

const forms::ControlSpec& control(const forms::WindowLayout& w, const std::string& name, int index = -1) {
    for (const auto& c : w.controls)
        if (c.name == name && c.index == index) return c;
    throw std::out_of_range(name);
}

std::string named(const forms::ControlSpec& c) {
    return c.index < 0 ? c.name : c.name + "(" + std::to_string(c.index) + ")";
}

}  // namespace

TEST(Paper8Sheet, FocusOpensOnTheSubmitButtonAndRunsBackThroughTheBoxes) {
    const forms::WindowLayout w = p8().layout();
    std::vector<const forms::ControlSpec*> tabbed;
    for (const auto& c : w.controls)
        if (c.tabIndex >= 0) tabbed.push_back(&c);
    std::sort(tabbed.begin(), tabbed.end(), [](auto* a, auto* b) { return a->tabIndex < b->tabIndex; });
    std::vector<std::string> order;
    for (auto* c : tabbed) order.push_back(named(*c));

    std::vector<std::string> expected = {"Command2"};
    for (int n = 17; n >= 1; --n) expected.push_back("Text" + std::to_string(n));
    for (const char* c : {"Text18", "Command3", "Command1(1)", "Command1(0)"}) expected.push_back(c);
    EXPECT_EQ(order, expected);
}

// Blank [n] is labelled Label(46+n) and typed into Text(n+2); in each row the
// question's number, the blank's label and its box follow left to right,
// none covering the next by more than a pixel (15 twips).
TEST(Paper8Sheet, EachBlankHasItsLabelAndBoxInItsRow) {
    const forms::WindowLayout w = p8().layout();
    const forms::ControlSpec& frame = control(w, "Frame4");
    std::map<int, std::string> numberOf;  // first blank of a question → its number label
    for (const paper::FillInEntry& f : p8().fillIns) numberOf[f.blanks.front()] = f.numberLabel;

    int previousRight = 0, previousTop = -1;
    for (int n = 1; n <= 15; ++n) {
        SCOPED_TRACE("[" + std::to_string(n) + "]");
        const forms::ControlSpec& label = control(w, "Label" + std::to_string(46 + n));
        const forms::ControlSpec& box = control(w, p8().blanks[static_cast<size_t>(n - 1)].box);
        EXPECT_EQ(box.name, "Text" + std::to_string(n + 2));
        EXPECT_EQ(label.text, "[" + std::to_string(n) + "]");
        EXPECT_EQ(label.width, n <= 9 ? 255 : 375);
        EXPECT_EQ(label.container, "Frame4");
        EXPECT_EQ(box.container, "Frame4");
        EXPECT_EQ(box.top, label.top);
        int left = label.left;
        if (numberOf.count(n)) {
            const forms::ControlSpec& number = control(w, numberOf[n]);
            EXPECT_EQ(number.top, label.top);
            EXPECT_LE(number.left + number.width, label.left + 15) << "the number covers the label";
            left = number.left;
        }
        if (label.top == previousTop) {
            EXPECT_GE(left + 15, previousRight) << "overlaps the blank before";
        }
        EXPECT_LE(label.left + label.width, box.left);
        EXPECT_LE(box.left + box.width, frame.width);
        previousRight = box.left + box.width;
        previousTop = label.top;
    }
    EXPECT_EQ(control(w, "Label47").top, 360);
    EXPECT_EQ(control(w, "Label52").top, 840);
    EXPECT_EQ(control(w, "Label57").top, 1440);
}

TEST(Paper8Sheet, BlankLabelOneJumpsAsNumberOne) {
    ASSERT_EQ(p8().extraJumps.size(), 1u);
    const paper::ExtraJump& x = p8().extraJumps.front();
    EXPECT_EQ(x.label, "Label47");
    EXPECT_EQ(x.place, 36);
    EXPECT_EQ(x.paints, p8().fillIns.front().numberLabel);
    EXPECT_EQ(p8().lastPlace(), 48);
}
