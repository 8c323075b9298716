// Paper 7's key as the grader counts it: the choice letters with the
// questions that take two, and the blanks compared exactly.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "paper/grading.h"
#include "paper/p07/paper07.h"

using paper::Verdict;

namespace {

const paper::PaperSpec& p7() { return paper::p07::spec(); }
const paper::Blank& blank(int n) { return p7().blanks.at(static_cast<size_t>(n - 1)); }

}  // namespace

// The printed key, but for question 3 (level i of a tree rooted at level 0
// holds at most 2^i nodes) and three questions whose shown options hold a
// second right answer.
TEST(Paper7Grading, ChoiceKeys) {
    const std::string printed = "DDBBCBADBCAABDADDBCDDDAACADDABAACDC";
    std::map<int, std::string> differs = {{3, "A"}, {20, "CD"}, {23, "ABD"}, {30, "BD"}};
    for (int k = 1; k <= 35; ++k) {
        const paper::ChoiceEntry& c = p7().choices[static_cast<size_t>(k - 1)];
        const auto d = differs.find(k);
        EXPECT_EQ(c.key, d == differs.end() ? std::string(1, printed[static_cast<size_t>(k - 1)]) : d->second)
            << "choice " << k;
    }
    EXPECT_FALSE(p7().choices[2].accepts('B'));
    EXPECT_EQ(p7().choices[19].keyNamed(), "C或D");
    EXPECT_EQ(p7().firstRightColour, 0x0009F8);
}

TEST(Paper7Grading, BlanksAreComparedExactly) {
    struct Case {
        int blank;
        std::string typed;
        Verdict verdict;
    };
    const Case cases[] = {
        {1, "存储结构", Verdict::Right},
        {1, "链式存储结构", Verdict::Wrong},
        {1, "", Verdict::Blank},
        {1, "  ", Verdict::Wrong},
        // The relation in words or as 1:N with an ASCII colon.
        {4, "一对多", Verdict::Right},
        {4, "1:N", Verdict::Right},
        {4, "1：N", Verdict::Wrong},
        {4, "1:n", Verdict::Wrong},
        {4, "1 : N", Verdict::Wrong},
        {4, " 1:N", Verdict::Wrong},
        {4, "一对多 ", Verdict::Wrong},
        {5, "数据库概念设计阶段", Verdict::Right},
        {5, "概念设计阶段", Verdict::Wrong},
        {7, "2", Verdict::Right},
        {7, "2 ", Verdict::Wrong},
        {7, "２", Verdict::Wrong},
        {8, "4", Verdict::Right},
        {8, "４", Verdict::Wrong},
        {10, "50", Verdict::Right},
        {10, "5 0", Verdict::Wrong},
        // The operators or their names.
        {11, ".", Verdict::Right},
        {11, "成员选择运算符", Verdict::Right},
        {11, "。", Verdict::Wrong},
        {11, "．", Verdict::Wrong},
        {12, "->", Verdict::Right},
        {12, "成员访问运算符", Verdict::Right},
        {12, "- >", Verdict::Wrong},
        {12, ".", Verdict::Wrong},
        {13, "运行时", Verdict::Right},
        {14, "操作符个数", Verdict::Right},
        {14, "操作数个数", Verdict::Wrong},
        {15, "cout<<'A';", Verdict::Right},
        {15, "cout<<'A'", Verdict::Wrong},
        {15, "cout << 'A';", Verdict::Wrong},
        {15, "cout<<\"A\";", Verdict::Wrong},
        {15, "cout< <'A';", Verdict::Wrong},
    };
    for (const Case& c : cases)
        EXPECT_EQ(paper::judgeBlank(c.typed, blank(c.blank).accepted), c.verdict)
            << "[" << c.blank << "] \"" << c.typed << "\"";
}

TEST(Paper7Grading, NoBoxTakesLineBreaks) {
    for (int n = 1; n <= 15; ++n) EXPECT_FALSE(blank(n).multiLine()) << "[" << n << "]";
}
