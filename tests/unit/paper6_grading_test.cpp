// Paper 6's blanks as the grader judges them.
#include <gtest/gtest.h>

#include <string>

#include "paper/grading.h"
#include "paper/p06/paper06.h"

using paper::Verdict;

namespace {

const paper::Blank& blank(int n) { return paper::p06::spec().blanks.at(static_cast<size_t>(n - 1)); }

struct Case {
    int blank;
    std::string typed;
    Verdict verdict;
};

}  // namespace

TEST(Paper6Grading, BlanksAreComparedExactly) {
    const Case cases[] = {
        {1, "n/2", Verdict::Right},
        {1, "N/2", Verdict::Wrong},
        {1, " n/2", Verdict::Wrong},
        {1, "n/2 ", Verdict::Wrong},
        {1, " ", Verdict::Wrong},
        {1, "", Verdict::Blank},
        {7, "/* */", Verdict::Right},
        {7, "/**/", Verdict::Wrong},
        {7, "/*  */", Verdict::Wrong},
        // As the key writes the output, and as the listing prints it.
        {8, "2 4 6", Verdict::Right},
        {8, "246", Verdict::Right},
        {8, "2  4 6", Verdict::Wrong},
        {8, "2,4,6", Verdict::Wrong},
        // Either size expression.
        {9, "malloc(sizeof(char)*11)", Verdict::Right},
        {9, "malloc(11)", Verdict::Right},
        {9, "malloc( 11 )", Verdict::Wrong},
        {9, "malloc(sizeof(char) * 11)", Verdict::Wrong},
        {9, "malloc(11);", Verdict::Wrong},
        {10, "12", Verdict::Right},
        {10, "0", Verdict::Wrong},
        {11, "a=new int(b)", Verdict::Right},
        {11, "a=new int(b);", Verdict::Wrong},
        {11, "a = new int(b)", Verdict::Wrong},
        {12, "delete a", Verdict::Right},
        {12, "deletea", Verdict::Wrong},
        {13, "函数重载", Verdict::Right},
        {14, "虚函数", Verdict::Right},
        {14, "函数重载", Verdict::Wrong},
        {15, "x.operator+(operator*(y,z))", Verdict::Right},
        {15, "x.operator+(operator*(y, z))", Verdict::Wrong},
    };
    for (const Case& c : cases)
        EXPECT_EQ(paper::judgeBlank(c.typed, blank(c.blank).accepted), c.verdict)
            << "[" << c.blank << "] \"" << c.typed << "\"";
}

TEST(Paper6Grading, NoBoxTakesLineBreaksAndEveryQuestionHasOneKey) {
    const paper::PaperSpec& p = paper::p06::spec();
    for (int n = 1; n <= 15; ++n) EXPECT_FALSE(blank(n).multiLine()) << "[" << n << "]";
    for (const paper::ChoiceEntry& c : p.choices) EXPECT_EQ(c.key.size(), 1u) << c.numberLabel;
    // Fill-in 11 and 12 each carry two blanks; the last place is fill-in 13.
    EXPECT_EQ(p.lastPlace(), 48);
    EXPECT_EQ(p.fillIns.at(10).blanks, (std::vector<int>{11, 12}));
    EXPECT_EQ(p.fillIns.at(11).blanks, (std::vector<int>{13, 14}));
    EXPECT_TRUE(p.extraJumps.empty());
}
