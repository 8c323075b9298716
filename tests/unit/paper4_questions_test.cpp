// Paper 4's question texts: the lines a number shows, the first line of
// fill-in 8 and the run-on line of choice 30 that stepping shows otherwise,
// and the characters a look-alike would hide on screen. The table tests hold
// the shape every paper's texts keep.
#include <gtest/gtest.h>

#include "paper/p04/paper04.h"
#include "support/paper_checks.h"

using paper::QuestionText;
using testing_support::describePlace;

namespace {

const QuestionText& at(int place) { return testing_support::recordAt(paper::p04::questions(), place); }

}  // namespace

TEST(Paper4Questions, LineCountsOfTheTextsANumberShows) {
    const size_t choiceLines[35] = {3, 3, 3, 5, 3, 3, 3, 5, 3,  3, 3, 3, 3, 7, 3, 16, 3, 8,
                                    3, 14, 3, 3, 25, 3, 3, 3, 9, 3, 31, 11, 9, 7, 7, 8, 11};
    for (int k = 1; k <= 35; ++k) EXPECT_EQ(at(k).jump.size(), choiceLines[k - 1]) << describePlace(k);
    const size_t fillInLines[15] = {1, 1, 1, 1, 1, 1, 2, 7, 5, 8, 1, 1, 1, 1, 1};
    for (int j = 1; j <= 15; ++j) EXPECT_EQ(at(35 + j).jump.size(), fillInLines[j - 1]) << describePlace(35 + j);
}

// Fill-in 8 opens with a blank after "8." on a jump, not when stepping; choice
// 30's jump runs its closing question into (A), stepping gives it a line.
TEST(Paper4Questions, SteppingShowsFillInEightAndChoiceThirtyOtherwise) {
    EXPECT_EQ(at(43).jump.front().rfind("8. 若", 0), 0u);
    EXPECT_EQ(at(43).navigation().front().rfind("8.若", 0), 0u);
    EXPECT_EQ(at(30).navigation().size(), 12u);
    EXPECT_EQ(at(30).navigation().at(9), "程序运行后的输出结果是（）");
}

TEST(Paper4Questions, CharactersThatLookAlikeStayAsPrinted) {
    testing_support::expectPiecesAsPrinted(paper::p04::questions(), {
        {1, true, "(B) 投影       \r\n"},                     // seven trailing blanks
        {1, false, "(D)排序 "},
        {2, true, "多对多联系\u3000\u3000\u3000\u3000\u3000\u3000(D)"},     // six ideographic spaces, no blank
        {2, false, "多对多联系\u3000\u3000\u3000\u3000\u3000\u3000 (D)"},   // and stepping one blank more
        {3, false, "(A)12        (B)6   \r\n"},
        {9, false, "(A)类   \u3000\u3000\u3000 (B)"},
        {9, false, "(C)消息  \u3000\u3000\u3000 (D)"},
        {11, true, "\r\n  (A)dsfa,df4,f$"},
        {13, true, "(A) （x=y=6,x+y,x+1）    (B)"},                // full-width brackets on a jump
        {13, false, "(A)(x=y=6,x+y,x+1)\r\n"},
        {17, true, "第一个位置上） \r\n"},                        // the stem ends with a blank
        {18, true, "(B)字符‘c’\r\n(C)字符 ‘c’的地址"},             // curly quotes on a jump
        {18, false, "(B)字符'c'\r\n(C)字符'c'的地址"},
        {18, true, "{  char *s=″abcde″;"},                        // double primes
        {23, true, "\r\n   (B) Exiting main\r\n"},
        {23, false, "\r\n   Destructor is active\r\n(B)Exiting main"},
        {25, true, "open(″C;\\\\test.txt″);"},                    // two backslashes
        {25, true, "(C)A)和B）"},
        {25, false, "(C)A)和B)\r\n"},
        {29, true, "X=3 Y=4 H=4 W=6    (D)X=3 Y=5"},
        {30, true, "程序运行后的输出结果是（）(A) ABCDDEFEDBD"},
        {35, false, "(C)1       (D)0"},
        {36, true, "___[1]____ 、因果图法"},
        {40, true, "的含义。 "},                                  // fill-in 5 ends with a blank
        {42, true, "c3=1=1.0/c2*c1;"},
        {44, true, "s[3]='\\0';"},
        {45, true, "{ int x=2,y=3;fun(x,y); \r\n"},
        {49, true, "“cin,cout”"},
    });
}
