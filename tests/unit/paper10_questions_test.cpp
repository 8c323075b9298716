// Paper 10's question texts: where stepping lays the options out its own
// way, the line counts and lengths of its texts, and the characters a
// look-alike would hide on screen. The table tests hold the shape every
// paper's texts keep.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "paper/p10/paper10.h"
#include "support/paper_checks.h"

using paper::QuestionText;
using testing_support::codePoints;
using testing_support::describePlace;
using testing_support::joined;

namespace {

const QuestionText& at(int place) { return testing_support::recordAt(paper::p10::questions(), place); }

}  // namespace

// Where stepping puts two options on a line, (B) and (D) start at one character position.
TEST(Paper10Questions, SteppingLinesUpTheSecondOptionOfTwoALine) {
    for (int k = 1; k <= 35; ++k) {
        const std::vector<std::string>& l = at(k).navigation();
        for (size_t i = 0; i + 1 < l.size(); ++i) {
            const size_t b = l[i].find("(B)");
            if (l[i].rfind("(A)", 0) != 0 || b == std::string::npos) continue;
            const size_t d = l[i + 1].find("(D)");
            ASSERT_NE(d, std::string::npos) << describePlace(k);
            EXPECT_EQ(codePoints(l[i].substr(0, b)), codePoints(l[i + 1].substr(0, d))) << describePlace(k);
        }
    }
}

TEST(Paper10Questions, LineCountsOfBothTexts) {
    struct Case {
        int place;
        size_t jump, nav;
    };
    const Case cases[] = {
        {1, 5, 5},   {2, 3, 3},   {3, 5, 3},   {9, 5, 5},    {13, 4, 5},   {15, 6, 8},   {16, 5, 5},
        {17, 7, 7},  {21, 13, 15}, {22, 22, 22}, {24, 7, 9},  {26, 28, 30}, {27, 20, 20}, {29, 19, 19},
        {34, 22, 24}, {35, 34, 34}, {36, 1, 1},  {41, 6, 6},  {43, 27, 27}, {44, 20, 20}, {47, 9, 9},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(at(c.place).jump.size(), c.jump) << describePlace(c.place);
        EXPECT_EQ(at(c.place).navigation().size(), c.nav) << describePlace(c.place);
    }
}

TEST(Paper10Questions, FillInTextsHaveTheirLengthInCharacters) {
    const size_t lengths[12] = {36, 28, 31, 39, 26, 139, 227, 536, 310, 175, 159, 162};
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(codePoints(joined(at(35 + m).jump)), lengths[m - 1]) << "fill-in " << m;
}

TEST(Paper10Questions, CharactersThatLookAlikeStayAsPrinted) {
    testing_support::expectPiecesAsPrinted(paper::p10::questions(), {
        {6, true, "方法是(  )。。\r\n(A)白盒"},                     // ASCII brackets, two full stops
        {11, true, "0}；(B)int A[7]{"},                             // (B) straight after a full-width semicolon
        {13, true, "\r\n   (D)派生类"},                              // (D) indented on a jump
        {13, false, "\r\n(D)派生类"},
        {14, true, "正确的是( ). \r\n"},
        {15, true, "（\u3000\u3000）。"},                            // two ideographic spaces
        {16, true, "< <″OK″;\r\n"},                                  // double primes, "< <"
        {17, true, "        （B)5和20"},                             // full-width opening bracket
        {17, false, "     (B)5和20"},
        {21, true, "\r\n（A)int    (B)static int"},
        {24, true, "\r\nQ F(Q X){return Q+x;}    (B)template<class Q>\r\n"},
        {24, false, "\r\n   Bool F(t x){return x>1;}"},
        {27, true, "constructor\\n″;}"},                            // a backslash and n, no line break
        {27, true, "(C)2和3  \u3000(D)2和4"},
        {28, true, "\r\n (C)this->ff和ff是同一个变量(D)func"},
        {33, true, "(C)A)和B）都正确    (D)A）和B）都不正确"},
        {35, true, "\r\nStack sl;\r\n"},                              // l, then the digit 1 two lines on
        {35, true, "\r\nStack s2(s1);\r\n"},
        {35, true, "(B)4,3,6,7,2,1 \r\n"},
        {39, true, "称为___【4】___。."},
        {41, true, "\r\nit_【6】_return_【7】_\r\n"},
        {45, true, "返回true,否则"},
        {47, true, "__【15】____\r\n#include"},
    });
    // Question 29 has no full stop after its number, on the paper as in its review.
    EXPECT_EQ(at(29).jump.front(), "29有如下程序：");
}
