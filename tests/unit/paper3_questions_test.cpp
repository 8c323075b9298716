// Paper 3's question texts: the question only the captionless number reaches,
// and the characters a look-alike would hide on screen. The table tests hold
// the shape every paper's texts keep.
#include <gtest/gtest.h>

#include <vector>

#include "paper/p03/paper03.h"
#include "support/paper_checks.h"

// The question behind the captionless number repeats the marker of [15].
TEST(Paper3Questions, TheCaptionlessNumbersQuestionRepeatsBlankFifteen) {
    const paper::QuestionText& q = testing_support::recordAt(paper::p03::questions(), 49);
    EXPECT_EQ(testing_support::blankNumbers(testing_support::joined(q.jump)), std::vector<int>{15});
}

TEST(Paper3Questions, CharactersThatLookAlikeStayAsPrinted) {
    testing_support::expectPiecesAsPrinted(paper::p03::questions(), {
        {13, true, "\r\n (D) < ="},                       // a jump puts a blank before (D)
        {13, false, "\r\n(D) < ="},
        {14, true, "(C)\\f    (D) \\b"},                  // backslash and letter, no control character
        {17, true, "cout< <*p< <″，″< <*(p+3);}(A)  1，13"},  // double primes, full-width comma
        {20, true, "（）(A)4　　 (B)3"},                     // two ideographic spaces and a blank
        {21, true, "(B)，  0"},                           // the stray zero after (B)
        {21, false, "(B)，\r\n"},
        {24, true, "初始化　　　(B)"},
        {29, true, "(D) efgn"},                           // the misprint a jump keeps
        {29, false, "(D) efgh"},
        {30, true, "char c='z';”\r\n"},                   // a closing curly quote after the semicolon
        {32, true, "″\\ta\\018bc″"},
        {33, true, "\r\n    {  int x=1,y=2,z=3,sum;\r\n"},
        {34, true, "34.下列程序的运行结果是（） \r\n"},         // the stem ends with a blank
        {35, true, "{   int i, a=0;(\r\n"},
        {43, true, "!='\\0';i++);"},
        {46, true, "{cout< <a< <″″<<b;}}"},
        {48, true, "double A(double A){return ++a;}"},
    });
}
