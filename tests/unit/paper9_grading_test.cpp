// Paper 9's key and blanks as the grader judges them: the listing's "al" and
// the key's "a1" in fill-in 12, and blank [9] with or without its semicolon.
#include <gtest/gtest.h>

#include <string>

#include "paper/grading.h"
#include "paper/p09/paper09.h"

using paper::Verdict;

namespace {

const paper::PaperSpec& p9() { return paper::p09::spec(); }
const paper::Blank& blank(int n) { return p9().blanks.at(static_cast<size_t>(n - 1)); }

}  // namespace

TEST(Paper9Grading, KeyAndFirstRightMark) {
    std::string keys;
    for (const paper::ChoiceEntry& c : p9().choices) keys += c.key;
    EXPECT_EQ(keys, "CCABADCACBCBABABCDCDBBBCDDDBACDBBDC");
    EXPECT_EQ(p9().firstRightColour, 0x0009F8u);
}

TEST(Paper9Grading, BlanksAreComparedExactly) {
    struct Case {
        int blank;
        std::string typed;
        Verdict verdict;
    };
    const Case cases[] = {
        {1, "前件", Verdict::Right},
        {3, "类", Verdict::Right},
        {3, " 类", Verdict::Wrong},
        {3, "类 ", Verdict::Wrong},
        {3, "", Verdict::Blank},
        {5, "逻辑数据模型", Verdict::Right},
        {7, "0", Verdict::Right},
        {7, "０", Verdict::Wrong},
        {8, "10", Verdict::Right},
        // The declaration, with or without its semicolon; two single blanks, lower case.
        {9, "friend void A()", Verdict::Right},
        {9, "friend void A();", Verdict::Right},
        {9, "Friend void A()", Verdict::Wrong},
        {9, "friend void A( )", Verdict::Wrong},
        {9, "friend  void A()", Verdict::Wrong},
        {11, "operator+(x,y)", Verdict::Right},
        {11, "operator+（x,y）", Verdict::Wrong},
        {11, "operator+(x, y)", Verdict::Wrong},
        // Fill-in 12: the listing's object "al" and the key's "a1", each blank its own statement.
        {12, "al.x=1;", Verdict::Right},
        {12, "a1.x=1;", Verdict::Right},
        {12, "al.x=1", Verdict::Wrong},
        {12, ".al.x=1;", Verdict::Wrong},
        {12, "al.y=2;", Verdict::Wrong},
        {13, "al.y=2;", Verdict::Right},
        {13, "a1.y=2;", Verdict::Right},
        {13, "al.y=2", Verdict::Wrong},
        {14, "al.z=3;", Verdict::Right},
        {14, "a1.z=3", Verdict::Right},
        {14, "a1.z=3;", Verdict::Right},
        {14, "al.z=3", Verdict::Wrong},
        {14, "a1.z = 3;", Verdict::Wrong},
        {15, "509.123457", Verdict::Right},
        {15, "509.123456789", Verdict::Wrong},
        {15, "509.12346", Verdict::Wrong},
    };
    for (const Case& c : cases)
        EXPECT_EQ(paper::judgeBlank(c.typed, blank(c.blank).accepted), c.verdict)
            << "[" << c.blank << "] \"" << c.typed << "\"";
}

TEST(Paper9Sheet, FillInTwelveCarriesThreeBlanksAndThirteenTheLast) {
    const paper::PaperSpec& p = p9();
    ASSERT_EQ(p.fillIns.size(), 13u);
    EXPECT_EQ(p.lastPlace(), 48);
    EXPECT_TRUE(p.extraJumps.empty());
    const char* numbers[] = {"Label67", "Label68", "Label69", "Label70", "Label71", "Label72", "Label73",
                             "Label74", "Label75", "Label3",  "Label4",  "Label62", "Label63"};
    for (size_t m = 0; m < 13; ++m) EXPECT_EQ(p.fillIns[m].numberLabel, numbers[m]) << "fill-in " << m + 1;
    EXPECT_EQ(p.fillIns[11].blanks, (std::vector<int>{12, 13, 14}));
    EXPECT_EQ(p.fillIns[12].blanks, (std::vector<int>{15}));
    for (int n = 1; n <= 15; ++n) {
        EXPECT_EQ(blank(n).box, "Text" + std::to_string(n + 2));
        EXPECT_FALSE(blank(n).multiLine()) << "[" << n << "]";
    }
}
