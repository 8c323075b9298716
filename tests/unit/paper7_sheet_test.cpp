// Paper 7's window: the fill-in part of the sheet, where one question holds
// two blanks and the numbers after it borrow the names Label3 and Label4,
// and the order in which the keyboard walks the window.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "paper/p07/paper07.h"

namespace {

const paper::PaperSpec& p7() { return paper::p07::spec(); }

const forms::ControlSpec& control(const forms::WindowLayout& w, const std::string& name, int index = -1) {
    for (const auto& c : w.controls)
        if (c.name == name && c.index == index) return c;
    throw std::out_of_range(name);
}

}  // namespace

TEST(Paper7Sheet, FillInElevenHoldsTwoBlanks) {
    const std::vector<std::string> numbers = {"Label67", "Label68", "Label69", "Label70", "Label71",
                                              "Label72", "Label73", "Label74", "Label75", "Label76",
                                              "Label3",  "Label4",  "Label62", "Label63"};
    const forms::WindowLayout w = p7().layout();
    ASSERT_EQ(p7().fillIns.size(), numbers.size());
    int nextBlank = 1;
    for (size_t m = 0; m < numbers.size(); ++m) {
        const paper::FillInEntry& f = p7().fillIns[m];
        EXPECT_EQ(f.numberLabel, numbers[m]);
        EXPECT_EQ(control(w, f.numberLabel).text, "(" + std::to_string(m + 1) + ")");
        EXPECT_EQ(control(w, f.numberLabel).container, "Frame4");
        EXPECT_EQ(f.blanks.size(), m == 10 ? 2u : 1u) << "fill-in " << m + 1;
        for (int b : f.blanks) EXPECT_EQ(b, nextBlank++);
    }
    for (int n = 1; n <= 15; ++n) EXPECT_EQ(p7().blanks[static_cast<size_t>(n - 1)].box, "Text" + std::to_string(n + 2));
    // The title and the heading keep clear of the borrowed names.
    EXPECT_EQ(control(w, "Label1").text, "全国计算机等级考试二级C++语言程序设计笔试模拟试题");
    EXPECT_EQ(control(w, "Label134").text, paper::HeadingDesignCaption);
    EXPECT_EQ(p7().headingLabel, "Label134");
}

// Each blank's "[n]" label and box follow its question's number in one of the
// three rows, left to right; a box ends before the next blank's label.
TEST(Paper7Sheet, EachBlankStandsBesideItsNumberInItsRow) {
    const forms::WindowLayout w = p7().layout();
    const forms::ControlSpec& frame = control(w, "Frame4");
    const int rowTop[] = {360, 840, 1440};
    int previousLeft = 0, previousRight = 0, previousTop = -1;
    for (size_t m = 0; m < p7().fillIns.size(); ++m) {
        const paper::FillInEntry& f = p7().fillIns[m];
        const forms::ControlSpec& number = control(w, f.numberLabel);
        EXPECT_EQ(number.top, rowTop[m < 5 ? 0 : m < 10 ? 1 : 2]) << f.numberLabel;
        if (number.top == previousTop) {
            EXPECT_GT(number.left, previousLeft) << f.numberLabel;
        }
        int right = number.top == previousTop ? previousRight : 0;
        for (int n : f.blanks) {
            SCOPED_TRACE("[" + std::to_string(n) + "]");
            const forms::ControlSpec& label = control(w, "Label" + std::to_string(46 + n));
            const forms::ControlSpec& box = control(w, p7().blanks[static_cast<size_t>(n - 1)].box);
            EXPECT_EQ(label.text, "[" + std::to_string(n) + "]");
            EXPECT_EQ(label.top, number.top);
            EXPECT_EQ(box.top, number.top);
            EXPECT_GT(label.left, std::max(right, number.left));
            EXPECT_GT(box.left, label.left);
            EXPECT_GE(box.left, label.left + label.width);
            right = box.left + box.width;
        }
        EXPECT_LE(right, frame.width);
        previousLeft = number.left;
        previousRight = right;
        previousTop = number.top;
    }
}

TEST(Paper7Sheet, KeyboardFocusRunsButtonsQuestionBoxNamesBlanksThenSubmit) {
    const forms::WindowLayout w = p7().layout();
    std::vector<const forms::ControlSpec*> stops;
    for (const auto& c : w.controls)
        if (c.tabIndex >= 0) stops.push_back(&c);
    std::sort(stops.begin(), stops.end(), [](auto* a, auto* b) { return a->tabIndex < b->tabIndex; });
    std::vector<std::string> order;
    for (const auto* c : stops) order.push_back(c->index >= 0 ? c->name + "(" + std::to_string(c->index) + ")" : c->name);
    std::vector<std::string> expected = {"Command1(0)", "Command1(1)", "Command3", "Text18", "Text1", "Text2"};
    for (int n = 3; n <= 17; ++n) expected.push_back("Text" + std::to_string(n));
    expected.push_back("Command2");
    EXPECT_EQ(order, expected);
}
