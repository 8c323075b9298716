// Paper 2's answer sheet: how its blanks are judged, and a fill-in area in
// which every blank's label, box and line stand together in their row.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "paper/grading.h"
#include "paper/p02/paper02.h"

using paper::Verdict;

namespace {

const paper::PaperSpec& p2() { return paper::p02::spec(); }
const paper::Blank& blank(int n) { return p2().blanks.at(static_cast<size_t>(n - 1)); }

const forms::ControlSpec& control(const forms::WindowLayout& w, const std::string& name, int index = -1) {
    for (const auto& c : w.controls)
        if (c.name == name && c.index == index) return c;
    throw std::out_of_range(name);
}

}  // namespace

TEST(Paper2Grading, BlanksAreComparedExactly) {
    struct Case {
        int blank;
        std::string typed;
        Verdict verdict;
    };
    const Case cases[] = {
        {1, "交换排序", Verdict::Right},
        {1, "交换排序 ", Verdict::Wrong},
        {1, " ", Verdict::Wrong},
        {1, "", Verdict::Blank},
        {7, "16", Verdict::Right},
        {7, "１６", Verdict::Wrong},
        // The output of three lines, joined by CR LF; the class the listing names "derivel" counts too.
        {8, "base class\r\nderive1 class\r\nderive2 class", Verdict::Right},
        {8, "base class\r\nderivel class\r\nderive2 class", Verdict::Right},
        {8, "base class\r\nderives class\r\nderive2 class", Verdict::Wrong},
        {8, "base class", Verdict::Wrong},
        {8, "base class\nderive1 class\nderive2 class", Verdict::Wrong},
        {8, "base class\r\nderive1 class\r\nderive2 class\r\n", Verdict::Wrong},
        {8, "base class derive1 class derive2 class", Verdict::Wrong},
        {11, "public", Verdict::Right},
        {11, "Public", Verdict::Wrong},
        {11, " public", Verdict::Wrong},
        {11, "public ", Verdict::Wrong},
        // Fill-in 12's three blanks, each with its own answer.
        {12, "函数模板", Verdict::Right},
        {12, "源代码", Verdict::Wrong},
        {13, "源代码", Verdict::Right},
        {14, "数据类型", Verdict::Right},
        {14, "函数模板", Verdict::Wrong},
        {15, "有格式", Verdict::Right},
        {15, "无格式", Verdict::Wrong},
    };
    for (const Case& c : cases)
        EXPECT_EQ(paper::judgeBlank(c.typed, blank(c.blank).accepted), c.verdict)
            << "[" << c.blank << "] \"" << c.typed << "\"";
}

TEST(Paper2Grading, OnlyTheOutputBoxTakesLineBreaks) {
    for (int n = 1; n <= 15; ++n) EXPECT_EQ(blank(n).multiLine(), n == 8) << "[" << n << "]";
}

TEST(Paper2Sheet, FillInTwelveCarriesThreeBlanksAndTheBoxesRunInBlankOrder) {
    ASSERT_EQ(p2().fillIns.size(), 13u);
    EXPECT_EQ(p2().lastPlace(), 48);
    EXPECT_EQ(p2().fillIns[11].numberLabel, "Label62");
    EXPECT_EQ(p2().fillIns[11].blanks, (std::vector<int>{12, 13, 14}));
    EXPECT_EQ(p2().fillIns[12].blanks, (std::vector<int>{15}));
    for (int n = 1; n <= 15; ++n) EXPECT_EQ(blank(n).box, "Text" + std::to_string(n + 2));
}

// In each row a blank's "[n]" label, its box and the line under them follow
// the fill-in number they belong to, left to right, and stay inside the frame.
TEST(Paper2Sheet, EachBlankStandsOnItsLineInItsRow) {
    const forms::WindowLayout w = p2().layout();
    const forms::ControlSpec& frame = control(w, "Frame4");
    std::map<int, std::string> blankLabels = {{1, "Label4"}};
    for (int n = 2; n <= 15; ++n) blankLabels[n] = "Label" + std::to_string(45 + n);
    std::map<int, std::string> numberOf;  // blank → its question's number label
    for (const paper::FillInEntry& f : p2().fillIns)
        for (int b : f.blanks) numberOf[b] = f.numberLabel;

    int previousRight = 0, previousTop = -1;
    for (int n = 1; n <= 15; ++n) {
        SCOPED_TRACE("[" + std::to_string(n) + "]");
        const forms::ControlSpec& label = control(w, blankLabels[n]);
        const forms::ControlSpec& box = control(w, blank(n).box);
        const forms::ControlSpec& number = control(w, numberOf[n]);
        EXPECT_EQ(label.text, "[" + std::to_string(n) + "]");
        EXPECT_EQ(label.container, "Frame4");
        EXPECT_EQ(box.container, "Frame4");
        EXPECT_EQ(box.height, 180);
        // The row: the box no more than 30 twips above its label, never below it.
        EXPECT_LE(box.top, label.top);
        EXPECT_GE(box.top, label.top - 30);
        EXPECT_EQ(number.top, label.top);
        if (label.top == previousTop) {
            EXPECT_GE(label.left, previousRight) << "overlaps the blank before";
        }
        EXPECT_LT(number.left, label.left);
        EXPECT_LT(label.left, box.left);
        EXPECT_LE(box.left + box.width, frame.width);
        // A line (x1, y1, x2, y2 in left, top, width, height) runs under label and box.
        bool underlined = false;
        for (const auto& c : w.controls)
            underlined = underlined || (c.kind == forms::Kind::Line && c.container == "Frame4" && c.top == c.height &&
                                        c.top > box.top + box.height && c.top <= label.top + 255 &&
                                        c.left <= label.left && c.width >= box.left + box.width);
        EXPECT_TRUE(underlined);
        previousRight = box.left + box.width;
        previousTop = label.top;
    }
    // The rows of the fill-in area.
    EXPECT_EQ(control(w, blankLabels[1]).top, 360);
    EXPECT_EQ(control(w, blankLabels[6]).top, 840);
    EXPECT_EQ(control(w, blank(6).box).top, 810);
    EXPECT_EQ(control(w, blankLabels[11]).top, 1320);
    EXPECT_EQ(control(w, blankLabels[15]).top, 1320);
}
