// Paper 8's question texts: the stem and macro stepping mends, the line
// counts both ways, the fill-in lines whose length the sheet fixes, and the
// characters a look-alike would hide on screen. The table tests hold the shape
// every paper's texts keep.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "paper/p08/paper08.h"
#include "support/paper_checks.h"

using paper::QuestionText;
using testing_support::describePlace;

namespace {

const QuestionText& at(int place) { return testing_support::recordAt(paper::p08::questions(), place); }

}  // namespace

// Stepping mends the question mark of 30's stem and the blank of 32's macro.
TEST(Paper8Questions, SteppingMendsTheStemOfThirtyAndTheMacroOfThirtyTwo) {
    EXPECT_EQ(at(30).navigation().front(), "30.在C++语言中，封装是借助于什么达到的?（）。");
    EXPECT_EQ(at(32).jump.at(4), "#define NUM2*M+1");
    EXPECT_EQ(at(32).navigation().at(4), "#define NUM 2*M+1");
}

// The lines a click shows and the lines stepping shows, question by question.
TEST(Paper8Questions, LineCountsBothWays) {
    struct Case {
        int place;
        size_t jump, nav;
    };
    const Case cases[] = {
        {1, 3, 5},   {4, 3, 5},   {5, 3, 5},   {6, 6, 6},   {8, 5, 3},   {14, 3, 5},  {15, 13, 13},
        {17, 9, 9},  {18, 6, 8},  {19, 12, 14}, {20, 15, 15}, {21, 10, 10}, {22, 3, 5},  {23, 34, 34},
        {24, 3, 5},  {25, 3, 5},  {27, 4, 6},  {28, 10, 12}, {29, 38, 38}, {32, 12, 12}, {33, 11, 11},
        {35, 10, 10}, {42, 3, 3},  {43, 35, 35}, {44, 13, 13},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(at(c.place).jump.size(), c.jump) << describePlace(c.place);
        EXPECT_EQ(at(c.place).navigation().size(), c.nav) << describePlace(c.place);
    }
}

// Question 9's markers stand in the ninth and tenth lines of its text.
TEST(Paper8Questions, FillInNinesMarkersStandInItsListing) {
    EXPECT_NE(at(44).jump.at(8).find("【9】"), std::string::npos);
    EXPECT_EQ(at(44).jump.at(9), "if(_____【10】______)");
}

TEST(Paper8Questions, OneLineFillInsHaveTheirLength) {
    const std::pair<int, size_t> lengths[] = {{2, 31}, {3, 37}, {4, 35}, {5, 40}, {6, 39}};
    for (const auto& [m, length] : lengths) {
        const std::vector<std::string>& lines = at(35 + m).jump;
        ASSERT_EQ(lines.size(), 1u) << "fill-in " << m;
        EXPECT_EQ(testing_support::codePoints(lines.front()), length) << "fill-in " << m << ": " << lines.front();
    }
}

TEST(Paper8Questions, CharactersThatLookAlikeStayAsPrinted) {
    testing_support::expectPiecesAsPrinted(paper::p08::questions(), {
        {1, true, "(B) 花费的存储空间较顺序存储少 \r\n"},       // a blank after (B) and at the end
        {4, true, "(B)E，A，C，B，D，G，F"},                  // full-width commas
        {6, true, "\r\nⅠ.软件系统中"},                        // the Roman numeral, not the letter I
        {7, true, "不属于其基本结构。 \r\n(A)顺序结构       (B)条件结构 \r\n"},
        {12, true, "(A) ASP  \u3000(B) C"},                   // two blanks and an ideographic space
        {15, true, "(A) x=4  \u3000(B) x=8 \r\n(C)x=6\u3000\u3000(D)x=12"},
        {17, true, "char *s=″ab\\0cd\\0ef″;"},              // double primes, backslash and zero
        {18, true, "char s[]=″hello″;"},
        {21, true, "\r\n\u3000 cout<<n<<endl;}\r\n   (A)0\u3000\u3000\u3000(B)1\r\n"},
        {21, false, "\r\n(A)0\u3000\u3000\u3000(B)1\r\n(C)2\u3000\u3000\u3000(D)3"},
        {23, true, "\r\n (B)Constructing A  \r\nConstructing A\r\n"},
        {23, false, "\r\n(B)Constructing A\r\n   Constructing A\r\n"},
        {24, true, "virtual。(B) 友元函数"},
        {24, false, "必须使用关键字virtual\r\n(B)"},
        {25, true, "(A)（operator++(x)).operator/(y)(B)"},      // a full-width bracket opens (A)
        {25, false, "(A)(operator++(x)).operator/(y)\r\n"},
        {27, true, "（0≤i≤9）。\r\n"},
        {35, true, "(A)2      (B)4 \r\n"},
        {43, true, "_____【8】______ 。\r\n"},
        {46, true, "11. 在类中"},                               // a blank after the number
        {48, true, "XXX应为 ____【15】_______"},                // no full stop after the marker
    });
}
