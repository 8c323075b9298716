// Paper 5's question texts: the lines stepping takes over from the jump and
// those it lays out its own way, and the characters a look-alike would hide
// on screen. The table tests hold the shape every paper's texts keep.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <string>
#include <vector>

#include "paper/p05/paper05.h"
#include "support/paper_checks.h"

using paper::QuestionText;
using testing_support::describePlace;

namespace {

const QuestionText& at(int place) { return testing_support::recordAt(paper::p05::questions(), place); }

}  // namespace

// Stepping shows the first lines of the jump text unchanged (the stem, and the
// listing where there is one), then option lines of its own; every fill-in
// question reads the same both ways.
TEST(Paper5Questions, SteppingKeepsTheOpeningLinesAndLaysTheOptionsOutItsOwnWay) {
    // choice k → (lines taken from the jump, jump lines, stepping lines)
    struct Shape {
        size_t kept, jump, stepping;
    };
    std::map<int, Shape> shapes;
    for (int k = 1; k <= 35; ++k) shapes[k] = {1, 3, 5};
    for (int k : {2, 5, 6, 7, 12, 13, 22, 23, 32}) shapes[k] = {1, 3, 3};
    for (int k : {4, 8, 10}) shapes[k] = {1, 5, 5};
    shapes[3] = {2, 3, 3};
    shapes[14] = {8, 10, 10};
    shapes[15] = {10, 12, 12};
    shapes[16] = {1, 12, 13};
    shapes[18] = {9, 11, 11};
    shapes[20] = {12, 14, 14};
    shapes[21] = {15, 17, 17};
    shapes[24] = {2, 3, 3};
    shapes[29] = {19, 20, 20};  // its (A) and (B) line reads the same both ways
    shapes[34] = {18, 20, 20};
    shapes[35] = {17, 19, 19};
    for (const auto& [k, s] : shapes) {
        SCOPED_TRACE(describePlace(k));
        const QuestionText& q = at(k);
        ASSERT_EQ(q.jump.size(), s.jump);
        ASSERT_EQ(q.navigation().size(), s.stepping);
        EXPECT_NE(q.navigation(), q.jump);
        for (size_t i = 0; i < s.kept; ++i) EXPECT_EQ(q.navigation()[i], q.jump[i]) << "line " << i + 1;
        EXPECT_NE(q.navigation()[s.kept], q.jump[s.kept]) << "the first line of its own";
    }
    for (int place = 36; place <= 49; ++place) {
        EXPECT_EQ(at(place).navigation(), at(place).jump) << describePlace(place);
        EXPECT_EQ(at(place).jump.size(), place == 46 ? 14u : 1u) << describePlace(place);
    }
}

// Question 11's marker stands alone on the 13th of its 14 lines.
TEST(Paper5Questions, FillInElevensMarkerHasALineOfItsOwn) { EXPECT_EQ(at(46).jump.at(12), "___【12】_____"); }

// Option lines stepping shows, as the paper lays them out, trailing blanks included.
TEST(Paper5Questions, SteppingShowsItsOptionLinesToTheCharacter) {
    struct Case {
        int k;
        std::vector<std::string> options;  // the lines after those kept from the jump
    };
    const Case cases[] = {
        {1, {"(A)动态结构和静态结构 ", "(B)线性结构和非线性结构", "(C)树形结构与图状结构 ", "(D)集合结构与非集合结构 "}},
        {2, {"(A)e d c b a      (B)d e c b a  ", "(C)d c e a b      (D)a b c d e  "}},
        {3, {"(C) m:1        (D) 1:1  "}},
        {16, {"(A)for(int a=1;a<=10;a++);", "(B)int a=1;", "       do", "       {", "            a++;",
              "       }while(a<=10)", "(C)int a=1", "       while(a<=10)", "       {", "            a++;", "       }  ",
              "(D)for(int a=1;a<=10;a++) a++;"}},
        {24, {"(C)对象的初始化          (D)删除类创建的对象"}},
        {32, {"(A)*       (B)>=", "(C)：：      (D)/"}},
        {33, {"(A)ios::in", "(B)ios::out", "(C)ios::in|ios::out ", "(D)以上都不对"}},
        {35, {"(A)22      (B)43", "(C)42      (D)32"}},
    };
    for (const Case& c : cases) {
        const std::vector<std::string>& nav = at(c.k).navigation();
        const std::vector<std::string> options(nav.end() - static_cast<long>(c.options.size()), nav.end());
        EXPECT_EQ(options, c.options) << describePlace(c.k);
    }
    // Option (C) of question 12: five digits, then six blanks before (D).
    EXPECT_TRUE(std::regex_match(at(12).navigation().back(), std::regex("\\(C\\) [0-9]{5} {6}\\(D\\) int")))
        << at(12).navigation().back();
}

TEST(Paper5Questions, CharactersThatLookAlikeStayAsPrinted) {
    testing_support::expectPiecesAsPrinted(paper::p05::questions(), {
        {9, true, "系统   \u3000\u3000\u3000(B) 计算机语言  \r\n"},  // three blanks, three ideographic spaces
        {11, true, "原型  \u3000\u3000(D)引进"},
        {16, true, "\r\n(C)int a=1;\r\n"},                         // a jump's (C) compiles
        {16, false, "\r\n(C)int a=1\r\n"},                         // stepping leaves the semicolon off
        {24, true, "作用是（）.\r\n"},                               // an ASCII full stop
        {25, true, "25.下列说法正确的是(  ).\r\n"},
        {27, true, "(A)友无函数"},                                  // the paper's misprint
        {30, true, "二义性  \u3000 (B)"},
        {32, true, "(C) ：："},
        {38, true, "____【3】____  。"},                            // two blanks before the full stop
        {40, true, "______ "},                                     // question 5 ends with a blank
        {44, true, "p=″hello″；，"},                                // double primes, a full-width semicolon
        {45, true, "10. C++语言"},                                  // a blank after the number
    });
    EXPECT_EQ(at(40).jump.back().back(), ' ');
}
