// Paper 2's review table as the results window shows it: the entries quoted
// in full, and those whose question lines are not the paper's own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "paper/p02/paper02.h"
#include "results/review.h"

namespace {

const paper::PaperSpec& p2() { return paper::p02::spec(); }
// Both place and line are 1-based and read through at(); jumpLine(47, 1) is the first jump line of
// fill-in 12.
std::string jumpLine(int place, size_t line) { return p2().questions().at(static_cast<size_t>(place - 1)).jump.at(line - 1); }

}  // namespace

// Both sides go through paper::composeQuestionText, so the test checks the lines and leaves the
// joining rule to that function. Item 35+n is blank [n]; these entries keep their analysis lines.
TEST(Paper2Review, EntriesQuotedInFull) {
    struct Case {
        int item;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {34, {"34.有如下程序", "#include<iostream.h>", "void main()", "{", "float x=2.0,y;", "if(x<0.0)y=0.0;",
              "else if(x<10.0)y=1.0/x;", "else y=1.0;", "cout < < y;", "}", "该程序的输出结果是（）(A)0    (B) 0。25",
              "(C) 0。5           (D) 1。0", "正确答案：C",
              "评析：本题主要考查if语句的使用方法。该表达式的语句是if（表达式1）", "语句1", "else if(表达式2)", "语句2",
              "else if(表达式3)", "语句3", "else", "语句4", "……",
              "由if表达式可知，题中直接执行if语句的第2条else if(x<10.0)y=1.0/x;。else总是与最近的没有匹配的if匹配。"}},
        {35 + 4, {"4.为了便于对照检查，测试用例应由输入数据和预期的___[4]___两部分组成。", "[4]题正确答案：输出结果",
                  "评析：本题主要考查测试的步骤。测试的基本方法和步骤。"}},
        {35 + 7, {"7.以下程序的输出结果是______【7】________;", "  # include<iostream.h>", "  void main()", " {",
                  " int a=0;", " a+=(a=8);", " cout< <a;", " }", "[7]题正确答案：16",
                  "评析：本题主要考查C++赋值表达式的运用。赋值表达式的值就是所赋值变量的值，本题中a+=8 相当于a=a+8对表达式逐步进行求解。",
                  "a+=(a=8)此时,a 的值由于赋值为8，而不是0", "a+=8", "a=a+8", "a=16", "要掌握“+=”等相关运算的用法。"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(results::reviewText(p2(), c.item), paper::composeQuestionText(c.lines)) << "item " << c.item;
}

// Blank [8]: the 39 lines of fill-in 8, then the output over three lines as
// the listing prints it, then one analysis line.
TEST(Paper2Review, TheOutputOfBlankEightTakesThreeLines) {
    // 43 lines are fill-in 8's 39 jump lines, three answer lines and one analysis line; item 35+8
    // is blank [8], and at(35+7) is fill-in 8 at place 43.
    const std::vector<std::string> lines = results::reviewLines(p2(), 35 + 8);
    ASSERT_EQ(lines.size(), 43u);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 39), p2().questions().at(35 + 7).jump);
    // Only the first output line carries the answer prefix. The second keeps the listing's
    // spelling "derivel".
    EXPECT_EQ(lines[39], "[8]题正确答案：base class");
    EXPECT_EQ(lines[40], "derivel class");
    EXPECT_EQ(lines[41], "derive2 class");
    EXPECT_EQ(lines[42].rfind("评析：本题主要考查虚函数的用法。", 0), 0u);
}

TEST(Paper2Review, FirstLinesThatDifferFromThePaper) {
    struct Case {
        int item;
        size_t line;
        std::string shown;
        const char* why;
    };
    // substr(3) drops the three ASCII bytes of a two-digit number and its point, such as "12.", so
    // "12.." plus the rest shows the doubled full stop. Blanks 12 to 14 share fill-in 12 at place
    // 47; blank 15 reuses place 48 under its own number.
    const Case cases[] = {
        {35 + 5, 1, "5.___【5】___是从二维表列的方向进行的运算。.", "no blank after the number"},
        {35 + 12, 1, "12.." + jumpLine(47, 1).substr(3), "fill-in 12 under a doubled full stop"},
        {35 + 13, 1, "13.." + jumpLine(47, 1).substr(3), "the same question under the blank's number"},
        {35 + 14, 1, "14.." + jumpLine(47, 1).substr(3), "the same question under the blank's number"},
        {35 + 15, 1, "15." + jumpLine(48, 1).substr(3), "fill-in 13 under the blank's number"},
        {35 + 11, 1, jumpLine(46, 1), "fill-in 11 as the paper has it"},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> lines = results::reviewLines(p2(), c.item);
        // Guards the index below, so a short entry fails with its reason instead of reading past
        // the end.
        ASSERT_GE(lines.size(), c.line) << c.why;
        EXPECT_EQ(lines[c.line - 1], c.shown) << "item " << c.item << ": " << c.why;
    }
}

