// Paper 5's answer sheet: its key, how its blanks are judged, and a fill-in
// area whose numbers are captioned like blanks and skip blank [7].
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "paper/grading.h"
#include "paper/p05/paper05.h"

using paper::Verdict;

namespace {

const paper::PaperSpec& p5() { return paper::p05::spec(); }
// Blank n is blanks[n - 1], so n runs from 1.
const paper::Blank& blank(int n) { return p5().blanks.at(static_cast<size_t>(n - 1)); }

// Returns the first control matching both name and index. The default -1 matches only controls
// whose index is -1. If none matches, it throws std::out_of_range carrying the name, which fails
// the test.
const forms::ControlSpec& control(const forms::WindowLayout& w, const std::string& name, int index = -1) {
    for (const auto& c : w.controls)
        if (c.name == name && c.index == index) return c;
    throw std::out_of_range(name);
}

}  // namespace

TEST(Paper5Grading, KeyAsThePaperPrintsItAndQuestion16EitherWay) {
    // Letter k - 1 is choice k's key, one letter per choice for all 35 choices.
    const std::string printed = "BCBCCABBCCDACBCBABDBDDCDBDCCCBCCDBC";
    for (int k = 1; k <= 35; ++k) {
        const paper::ChoiceEntry& c = p5().choices[static_cast<size_t>(k - 1)];
        // Stepping shows option (C) of question 16 without its semicolon: a wrong loop too.
        EXPECT_EQ(c.key, k == 16 ? "BC" : std::string(1, printed[static_cast<size_t>(k - 1)])) << "choice " << k;
    }
    // choices[15] is choice 16, whose two keys are named joined by "或".
    EXPECT_EQ(p5().choices[15].keyNamed(), "B或C");
}

TEST(Paper5Grading, BlanksAreComparedExactly) {
    struct Case {
        int blank;
        std::string typed;
        Verdict verdict;
    };
    const Case cases[] = {
        {1, "有穷性", Verdict::Right},
        {1, " 有穷性", Verdict::Wrong},
        {1, "有穷性 ", Verdict::Wrong},
        {1, "   ", Verdict::Wrong},
        {1, "", Verdict::Blank},
        {2, "log2n", Verdict::Right},
        {2, "Log2n", Verdict::Wrong},
        {2, "log2N", Verdict::Wrong},
        {2, "log₂n", Verdict::Wrong},
        // "类" answers [7] and [15], each for itself; it is wrong in [6].
        {6, "函数", Verdict::Right},
        {6, "类", Verdict::Wrong},
        {7, "类", Verdict::Right},
        {15, "类", Verdict::Right},
        {15, "函数", Verdict::Wrong},
        {8, "2", Verdict::Right},
        {8, "２", Verdict::Wrong},
        {12, "ptr->SetNum(50);", Verdict::Right},
        {12, "ptr->SetNum(50)", Verdict::Wrong},
        {12, "ptr->SetNum(50); ", Verdict::Wrong},
        {12, "ptr->setNum(50);", Verdict::Wrong},
        {12, "(*ptr).SetNum(50);", Verdict::Wrong},
        {14, "x+y", Verdict::Right},
        {14, "x + y", Verdict::Wrong},
        {14, "ｘ+ｙ", Verdict::Wrong},
    };
    // Each typed string is judged directly against the blank's accepted list.
    for (const Case& c : cases)
        EXPECT_EQ(paper::judgeBlank(c.typed, blank(c.blank).accepted), c.verdict)
            << "[" << c.blank << "] \"" << c.typed << "\"";
    for (int n = 1; n <= 15; ++n) {
        // Every blank has one accepted string and a single-line box. Box names run two ahead of
        // the blank number: [1] is Text3 and [15] is Text17.
        EXPECT_EQ(blank(n).accepted.size(), 1u) << "[" << n << "]";
        EXPECT_FALSE(blank(n).multiLine()) << "[" << n << "]";
        EXPECT_EQ(blank(n).box, "Text" + std::to_string(n + 2));
    }
}

TEST(Paper5Sheet, QuestionSixHoldsTwoBlanksAndTheNumbersFollowTheirQuestions) {
    const std::vector<std::string> numbers = {"Label67", "Label68", "Label69", "Label70", "Label71",
                                              "Label72", "Label73", "Label74", "Label75", "Label76",
                                              "Label3",  "Label4",  "Label62", "Label63"};
    // 14 fill-ins carry 15 blanks. The last place is 35 choices + 14 = 49.
    ASSERT_EQ(p5().fillIns.size(), 14u);
    EXPECT_EQ(p5().lastPlace(), 49);
    EXPECT_TRUE(p5().extraJumps.empty());
    EXPECT_EQ(p5().headingLabel, "Label134");
    const forms::WindowLayout w = p5().layout();
    for (int m = 1; m <= 14; ++m) {
        const paper::FillInEntry& f = p5().fillIns[static_cast<size_t>(m - 1)];
        EXPECT_EQ(f.numberLabel, numbers[static_cast<size_t>(m - 1)]);
        // Fill-in m holds blank m below 6, blanks 6 and 7 at 6, and blank m + 1 after that. For
        // example, fill-in 14 holds [15].
        const std::vector<int> expected = m < 6 ? std::vector<int>{m} : m == 6 ? std::vector<int>{6, 7} : std::vector<int>{m + 1};
        EXPECT_EQ(f.blanks, expected) << "fill-in " << m;
        // Number labels are captioned "[m]", the same form as blank labels.
        EXPECT_EQ(control(w, f.numberLabel).text, "[" + std::to_string(m) + "]");
    }
}

// In each row a blank's "[n]" label and its box follow the number they belong
// to, left to right, without covering one another, and the box stands on the
// line drawn under its column.
TEST(Paper5Sheet, EachBlankStandsOnItsLineInItsRow) {
    const forms::WindowLayout w = p5().layout();
    std::map<int, std::string> numberBefore;  // blank → the number standing in front of it
    // Keyed by each fill-in's first blank, so blank 7, the second blank of fill-in 6, gets no
    // entry.
    for (const paper::FillInEntry& f : p5().fillIns) numberBefore[f.blanks.front()] = f.numberLabel;
    // Five blanks to a row: (n - 1) / 5 picks the row, so [7] gives 6 / 5 = 1, which is top 840.
    const int rowTop[] = {360, 840, 1440};
    int previousRight = 0;
    for (int n = 1; n <= 15; ++n) {
        SCOPED_TRACE("[" + std::to_string(n) + "]");
        // Blank n's caption is Label(46 + n): [1] is Label47 and [15] is Label61.
        const forms::ControlSpec& label = control(w, "Label" + std::to_string(46 + n));
        const forms::ControlSpec& box = control(w, blank(n).box);
        EXPECT_EQ(label.text, "[" + std::to_string(n) + "]");
        EXPECT_EQ(label.container, "Frame4");
        EXPECT_EQ(label.top, rowTop[(n - 1) / 5]);
        EXPECT_EQ(box.top, label.top);
        EXPECT_EQ(box.height, 180);
        EXPECT_GE(box.width, 735);
        EXPECT_LE(box.width, 1095);
        // At the first blank of each row, the left-to-right check starts again from 0.
        if ((n - 1) % 5 == 0) previousRight = 0;
        if (numberBefore.count(n)) {
            const forms::ControlSpec& number = control(w, numberBefore[n]);
            EXPECT_EQ(number.top, label.top);
            EXPECT_GE(number.left, previousRight);
            // A number may reach up to 15 twips past the left edge of its blank's label.
            EXPECT_LE(number.left + number.width, label.left + 15);
        } else {
            EXPECT_EQ(n, 7) << "only blank [7] has no number of its own";
            EXPECT_GE(label.left, previousRight);
        }
        EXPECT_LE(label.left + label.width, box.left);
        // A line (x1, y1, x2, y2 in left, top, width, height) under the box.
        bool underlined = false;
        // A Line stores x1, y1, x2, y2 in left, top, width, height. A horizontal line therefore
        // has top == height, here 240 below the label's top, and it must span from the box's left
        // edge to its right edge.
        for (const auto& c : w.controls)
            underlined = underlined || (c.kind == forms::Kind::Line && c.container == "Frame4" && c.top == c.height &&
                                        c.top == label.top + 240 && c.left <= box.left &&
                                        c.width >= box.left + box.width);
        EXPECT_TRUE(underlined);
        // The next item in the row must start at or right of this box's right edge.
        previousRight = box.left + box.width;
    }
}
