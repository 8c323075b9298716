// Paper 10's key and sheet: blanks judged exactly, with the several strings
// some blanks take; question 33 taking A or D; the fill-in area whose
// questions (6), (8) and (9) carry two blanks.
#include <gtest/gtest.h>

#include <string>

#include "paper/grading.h"
#include "paper/p10/paper10.h"
#include "paper/window_layout.h"

using paper::Verdict;

namespace {

const paper::PaperSpec& p10() { return paper::p10::spec(); }
const paper::Blank& blank(int n) { return p10().blanks.at(static_cast<size_t>(n - 1)); }

struct Case {
    int blank;
    std::string typed;
    Verdict verdict;
};

}  // namespace

TEST(Paper10Grading, BlanksAreComparedExactly) {
    const Case cases[] = {
        {1, "19", Verdict::Right},
        {1, "１９", Verdict::Wrong},  // full-width digits
        {1, "19 ", Verdict::Wrong},
        {1, " 19", Verdict::Wrong},
        {1, " ", Verdict::Wrong},
        {1, "", Verdict::Blank},
        {2, "对象", Verdict::Right},
        {3, "程序调试", Verdict::Right},
        {3, "调试", Verdict::Wrong},
        {5, "算法", Verdict::Right},
        // Ten characters: the end-of-string test with its escaped zero.
        {6, "*str=='\\0'", Verdict::Right},
        {6, "*str==0", Verdict::Wrong},
        {6, "*str='\\0'", Verdict::Wrong},
        {7, "0", Verdict::Right},
        {7, "０", Verdict::Wrong},
        {8, "C", Verdict::Right},
        {8, "c", Verdict::Wrong},
        {9, "friend Date", Verdict::Right},
        {9, "friend  Date", Verdict::Wrong},
        {9, "Date", Verdict::Wrong},
        {10, "Date", Verdict::Right},
        // Either order of the two words, single spaces only.
        {11, "virtual public A", Verdict::Right},
        {11, "public virtual A", Verdict::Right},
        {11, "virtual  public A", Verdict::Wrong},
        {11, "public A", Verdict::Wrong},
        {12, "virtual public A", Verdict::Right},
        {12, "public virtual A", Verdict::Right},
        // A comparison, through this or not; the listing's "this." is taken. An assignment is not.
        {13, "this->ID==s.ID", Verdict::Right},
        {13, "ID==s.ID", Verdict::Right},
        {13, "this.ID==s.ID", Verdict::Right},
        {13, "this.ID=s.ID", Verdict::Wrong},
        {13, "this->ID=s.ID", Verdict::Wrong},
        {14, "m=a[i]", Verdict::Right},
        {14, "m=a[i];", Verdict::Wrong},
        {15, "xxxxxHello", Verdict::Right},
        {15, "xxxxHello", Verdict::Wrong},
    };
    for (const Case& c : cases)
        EXPECT_EQ(paper::judgeBlank(c.typed, blank(c.blank).accepted), c.verdict)
            << "[" << c.blank << "] \"" << c.typed << "\"";
}

TEST(Paper10Grading, KeyLettersAndTheRightMarkOfQuestionOne) {
    const std::string keys = "ACADDADABBCBCDBAADBCCBDADBCAABDBADC";
    for (int k = 1; k <= 35; ++k) {
        const paper::ChoiceEntry& c = p10().choices.at(static_cast<size_t>(k - 1));
        const std::string expected = k == 33 ? "AD" : std::string(1, keys[static_cast<size_t>(k - 1)]);
        EXPECT_EQ(c.key, expected) << "question " << k;
    }
    EXPECT_TRUE(p10().choices[32].accepts('A'));
    EXPECT_TRUE(p10().choices[32].accepts('D'));
    EXPECT_FALSE(p10().choices[32].accepts('B'));
    // 4,3,6,2,1 is option C alone.
    EXPECT_EQ(p10().choices[34].key, "C");
    EXPECT_EQ(p10().firstRightColour, 0x0009F8);
    for (int n = 1; n <= 15; ++n) EXPECT_FALSE(blank(n).multiLine()) << "[" << n << "]";
}

TEST(Paper10Sheet, TwelveFillInNumbersCarryTheFifteenBlanks) {
    EXPECT_EQ(p10().lastPlace(), 47);
    EXPECT_TRUE(p10().extraJumps.empty());
    const std::vector<std::pair<std::string, std::vector<int>>> expected = {
        {"Label67", {1}},      {"Label68", {2}},  {"Label69", {3}},      {"Label70", {4}},
        {"Label71", {5}},      {"Label72", {6, 7}}, {"Label73", {8}},    {"Label74", {9, 10}},
        {"Label75", {11, 12}}, {"Label76", {13}}, {"Label3", {14}},      {"Label4", {15}},
    };
    ASSERT_EQ(p10().fillIns.size(), expected.size());
    for (size_t m = 0; m < expected.size(); ++m) {
        EXPECT_EQ(p10().fillIns[m].numberLabel, expected[m].first);
        EXPECT_EQ(p10().fillIns[m].blanks, expected[m].second);
    }
    for (int n = 1; n <= 15; ++n) EXPECT_EQ(blank(n).box, "Text" + std::to_string(n + 2));
}

// Every blank's "[n]" label stands in its box's row, left of the box, and the
// boxes of a row run in blank order inside the frame.
TEST(Paper10Sheet, EachBlankLabelStandsBeforeItsBoxInItsRow) {
    forms::WindowLayout w = p10().layout();
    const forms::ControlSpec& frame = paper::controlIn(w, "Frame4");
    int previousRight = 0, previousTop = -1;
    for (int n = 1; n <= 15; ++n) {
        SCOPED_TRACE("[" + std::to_string(n) + "]");
        const forms::ControlSpec& label = paper::controlIn(w, "Label" + std::to_string(46 + n));
        const forms::ControlSpec& box = paper::controlIn(w, blank(n).box);
        EXPECT_EQ(label.text, "[" + std::to_string(n) + "]");
        EXPECT_EQ(label.width, n <= 9 ? 255 : 375);
        EXPECT_EQ(box.container, "Frame4");
        EXPECT_EQ(box.top, label.top);
        EXPECT_EQ(box.height, 180);
        EXPECT_GE(box.left, label.left + label.width);
        EXPECT_LE(box.left + box.width, frame.width);
        if (label.top == previousTop) {
            EXPECT_GE(label.left, previousRight);
        }
        previousRight = box.left + box.width;
        previousTop = label.top;
    }
    EXPECT_EQ(paper::controlIn(w, "Label134").text.rfind("一．选择题", 0), 0u);
    EXPECT_EQ(w.border, forms::Border::Sizable);
}
