// Paper 4's key as the grader holds it: the letters each choice accepts, and
// the blanks judged exactly against their accepted strings.
#include <gtest/gtest.h>

#include <string>

#include "paper/grading.h"
#include "paper/p04/paper04.h"

using paper::Verdict;

namespace {

const paper::PaperSpec& p4() { return paper::p04::spec(); }
const paper::Blank& blank(int n) { return p4().blanks.at(static_cast<size_t>(n - 1)); }

std::string acceptedLetters(int k) {
    std::string letters;
    for (char c : {'A', 'B', 'C', 'D'})
        if (p4().choices.at(static_cast<size_t>(k - 1)).accepts(c)) letters += c;
    return letters;
}

}  // namespace

TEST(Paper4Grading, ChoiceKeys) {
    // The printed key, with 17 mended to D (a[0][0] counts as the first position)
    // and both right letters accepted in 12 (class, struct), 18 (what the listing
    // means, what it prints) and 32 (two valid expressions).
    const std::string printed = "DADCCBAACDDACBAAACDDDDABDBADABDAADA";
    for (int k = 1; k <= 35; ++k) {
        std::string want(1, printed[static_cast<size_t>(k - 1)]);
        if (k == 12 || k == 32) want = "AB";
        if (k == 17) want = "D";
        if (k == 18) want = "CD";
        EXPECT_EQ(acceptedLetters(k), want) << "choice " << k;
    }
    EXPECT_EQ(p4().choices[31].keyNamed(), "A或B");
}

TEST(Paper4Grading, BlanksAreComparedExactly) {
    struct Case {
        int blank;
        std::string typed;
        Verdict verdict;
    };
    const Case cases[] = {
        {1, "边值分析法", Verdict::Right},
        {1, " 边值分析法", Verdict::Wrong},
        {1, "", Verdict::Blank},
        {1, " ", Verdict::Wrong},
        {5, "升序排列和降序排列", Verdict::Right},
        {5, "降序排列和升序排列", Verdict::Wrong},
        {6, "double", Verdict::Right},
        {6, "Double", Verdict::Wrong},
        {7, "0", Verdict::Right},
        {7, "０", Verdict::Wrong},
        {8, "707070", Verdict::Right},
        {8, "70", Verdict::Wrong},
        {9, "abc", Verdict::Right},
        {9, "abc ", Verdict::Wrong},
        // The swap the listing means, and what it prints as it stands.
        {10, "3,2,2,3", Verdict::Right},
        {10, "-3,8,2,3", Verdict::Right},
        {10, "3，2，2，3", Verdict::Wrong},
        {10, "３,２,２,３", Verdict::Wrong},
        {10, "3,2,2,3,", Verdict::Wrong},
        {12, "~test();", Verdict::Right},
        {12, "~test()", Verdict::Wrong},
        {13, "x+y++", Verdict::Right},
        {13, "x+(y++)", Verdict::Right},
        {13, "x + y++", Verdict::Wrong},
        {13, "x+ (y++)", Verdict::Wrong},
        {14, "iostream.h", Verdict::Right},
        {14, "iostream", Verdict::Wrong},
        {14, "<iostream.h>", Verdict::Wrong},
        {15, "类", Verdict::Right},
    };
    for (const Case& c : cases)
        EXPECT_EQ(paper::judgeBlank(c.typed, blank(c.blank).accepted), c.verdict)
            << "[" << c.blank << "] \"" << c.typed << "\"";
}

TEST(Paper4Grading, EachBlankInTheBoxNumberedTwoMore) {
    for (int n = 1; n <= 15; ++n) {
        EXPECT_EQ(blank(n).box, "Text" + std::to_string(n + 2)) << "[" << n << "]";
        EXPECT_FALSE(blank(n).multiLine()) << "[" << n << "]";
    }
    EXPECT_EQ(p4().lastPlace(), 50);
    EXPECT_TRUE(p4().extraJumps.empty());
}
