// Paper 6's question texts: the stretches stepping shows otherwise, and the
// characters a look-alike would hide on screen. The table tests hold the shape
// every paper's texts keep.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "paper/p06/paper06.h"
#include "support/paper_checks.h"

using paper::QuestionText;
using testing_support::describePlace;

namespace {

const QuestionText& at(int place) { return testing_support::recordAt(paper::p06::questions(), place); }

}  // namespace

// Stepping replaces stretches of the jump text; the lines around them stay.
TEST(Paper6Questions, SteppingKeepsTheLinesAroundWhatItReplaces) {
    struct Case {
        int k;
        size_t jumpLines, steppedLines;
        std::vector<size_t> keptLines;  // 1-based, the same in both texts
    };
    const Case cases[] = {
        {4, 3, 5, {1}},
        {8, 5, 5, {1, 3, 4}},          // lines 2 and 5 each replaced
        {15, 6, 8, {1, 2, 3, 4}},
        {23, 4, 6, {}},                // the whole question, its first line included
        {24, 35, 37, {1, 2, 17, 33}},
        {28, 12, 12, {2, 10}},         // the first line and the option lines
    };
    for (const Case& c : cases) {
        const QuestionText& q = at(c.k);
        ASSERT_EQ(q.jump.size(), c.jumpLines) << describePlace(c.k);
        ASSERT_EQ(q.navigation().size(), c.steppedLines) << describePlace(c.k);
        for (size_t line : c.keptLines) EXPECT_EQ(q.jump[line - 1], q.navigation()[line - 1]) << describePlace(c.k) << " line " << line;
    }
    EXPECT_NE(at(8).jump[1], at(8).navigation()[1]);
    EXPECT_NE(at(8).jump[4], at(8).navigation()[4]);
    EXPECT_EQ(at(28).jump.front(), "28. 以下程序的输出结果是（）。");
    EXPECT_EQ(at(28).navigation().front(), "28.以下程序的输出结果是（）。");
}

TEST(Paper6Questions, CharactersThatLookAlikeStayAsPrinted) {
    testing_support::expectPiecesAsPrinted(paper::p06::questions(), {
        {1, true, "删除操作 \r\n(C) "},                              // a blank ends the line
        {5, true, "5. 在结构化"},                                    // a blank after the number
        {5, false, "(C)子程序调用语句 \r\n(D) 转向语句"},
        {14, true, "14.设有int x=11；则表达式（x++*2/3）的值是（）。"},  // full-width semicolon and brackets
        {15, true, "\r\n (A) 循环执行10次       (B) 无限循环 \r\n"},
        {17, true, "}； \u3000\u3000(B)int y[5]"},                  // a blank and two ideographic spaces
        {17, true, "{'\\10','\\xa','\\x8'}；"},                     // backslashes, no control characters
        {17, true, "(C)char cl[]"},                                 // the letter l, not the digit 1
        {19, true, "(C)2\u3000\u3000(D) 编译出错"},
        {19, false, "(C) 2\u3000\u3000    (D) 编译出错"},
        {19, true, "cout< <p;}"},
        {20, true, "实参  \u3000(B) C++"},
        {20, true, "函数  \u3000 (D) 函数"},
        {25, true, "(A)=，+，-，\\   (B) []"},
        {30, true, "(C)6385 \u3000\u3000(D) 693825"},
        {30, false, "(C)6385 \u3000\u3000     (D)693825"},
        {30, true, "{ char ch[2][5]={″6937″,″8254″},*p[2];"},     // double primes
        {32, true, "char c=040;"},                                 // an octal constant
        {34, true, "a[5]\u3000 \u3000(B) "},
        {34, true, "a[10]\u3000\u3000 (D) "},
        {35, true, "友元\u3000\u3000(B) 类C"},
        {35, true, "友元 \u3000(D) 以上"},
        {43, true, "cout < <a< <″″;}"},
        {45, true, " do {k *=num%10;num=10;}while(num);"},
        {48, true, "“+”重载为成员函数而“*”重载为友元函数，"},       // curly quotation marks
    });
    // Fill-in 11 ends with a line break after its last marker, and one only.
    const std::string text = testing_support::joined(at(35 + 11).jump);
    EXPECT_TRUE(text.ends_with("_____【12】____;\r\n"));
    EXPECT_FALSE(text.ends_with("\r\n\r\n"));
}
