// Paper 9's question texts: the line and character counts its texts must
// keep, and the characters a look-alike would silently replace. The table
// tests hold the shape every paper's texts keep.
#include <gtest/gtest.h>

#include "paper/p09/paper09.h"
#include "support/paper_checks.h"

using paper::QuestionText;
using testing_support::describePlace;

namespace {

const QuestionText& at(int place) { return testing_support::recordAt(paper::p09::questions(), place); }

}  // namespace

// Lines of the jump and of the stepping text, and the jump text's length in
// characters, CR and LF counted, where the texts give it.
TEST(Paper9Questions, LineAndCharacterCounts) {
    struct Case {
        int place;
        size_t jumpLines, stepLines, characters;  // 0: no length given
    };
    const Case cases[] = {
        {1, 3, 3, 0},     {2, 6, 6, 0},     {4, 5, 5, 0},     {8, 3, 5, 0},     {9, 5, 5, 0},
        {10, 3, 5, 0},    {11, 3, 5, 0},    {12, 3, 3, 0},    {13, 5, 5, 104},  {14, 8, 8, 105},
        {15, 15, 15, 285}, {16, 11, 11, 235}, {17, 3, 3, 90},  {18, 5, 5, 128},  {19, 12, 12, 220},
        {20, 10, 12, 203}, {21, 10, 10, 181}, {22, 29, 29, 405}, {23, 4, 5, 142}, {24, 5, 5, 97},
        {25, 5, 5, 85},   {26, 3, 5, 100},  {27, 3, 5, 105},  {28, 3, 5, 134},  {29, 11, 11, 175},
        {30, 16, 16, 266}, {31, 3, 3, 94},  {32, 3, 3, 75},   {33, 7, 7, 184},  {34, 3, 3, 59},
        {35, 15, 14, 261}, {36, 1, 1, 25},  {37, 1, 1, 59},   {38, 1, 1, 32},   {39, 1, 1, 23},
        {40, 1, 1, 44},   {41, 1, 1, 42},   {42, 8, 8, 112},  {43, 1, 1, 0},    {44, 1, 1, 0},
        {45, 1, 1, 43},   {46, 1, 1, 35},   {47, 17, 17, 227}, {48, 2, 2, 65},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(describePlace(c.place));
        EXPECT_EQ(at(c.place).jump.size(), c.jumpLines);
        EXPECT_EQ(at(c.place).navigation().size(), c.stepLines);
        if (c.characters) {
            EXPECT_EQ(testing_support::codePoints(testing_support::joined(at(c.place).jump)), c.characters);
        }
    }
}

TEST(Paper9Questions, CharactersThatLookAlikeStayAsPrinted) {
    testing_support::expectPiecesAsPrinted(paper::p09::questions(), {
        {1, true, "(A)6        (B)7 \r\n"},                 // a blank before the break
        {3, true, "(A)E－R图"},                              // full-width hyphen
        {6, true, "(A)DFD图   \u3000\u3000(B)PAD图"},        // three blanks, two ideographic spaces
        {7, true, "3，…，n，"},                              // one-character ellipsis
        {9, true, "(C) σf（R）\r\n(D)πf（R）"},              // a jump writes (D) without its blank
        {9, false, "(D) πf（R）"},
        {12, true, "(C)//    （D）}"},
        {14, true, "14.已知有定义 \r\nconst int D=5\r\n"},  // no semicolon after the constant
        {15, true, "（\u3000\u3000）。"},
        {16, true, "while(______);"},
        {16, true, "(D)k%11==0 "},
        {17, true, "char array[]=″China″;,则"},
        {18, true, "其中0≦i≦9则对a数组元素不正确的引用是(  )。"},
        {18, true, "(A) A[P-A]"},
        {19, true, "(A) 1,6,3,1,3,    (B)"},                // the comma stepping leaves off
        {19, false, "(A) 1,6,3,1,3    (B)"},
        {20, true, "while(* (a+num)!='\\0')num++;"},         // a backslash and a zero
        {22, true, "\r\n  Private:\r\nint a\r\n"},
        {22, true, "void setb(){b++;}。\r\n"},
        {22, true, "A al,a2;\r\nal.seta();"},               // letter l, digit 2
        {22, true, "al.setc()'\r\n"},
        {22, true, "void display(){cout< <a< < ″″ < <b< < ″″< <c;}"},
        {23, true, "\r\n    (B)类A"},
        {24, true, "\r\n   (B)构造函数可以省略不写 \r\n  (C)"},
        {25, true, "（C）选项A）和选项B）都可能"},
        {26, true, "26. 在重载"},
        {28, true, "bad ()"},
        {29, true, "cout< <a< <a< <″,″< <b< <″,″< <c;"},
        {30, true, "\r\n_____//显示基类的成员函数fun\r\n"},
        {33, true, "(A) a.next=q;(B) p.next=&b;"},
        {35, true, "\r\n   #include<string.h>\r\n void main()\r\n {\r\n char pl[10],p2[10];"},
        {36, true, "没有___【1】____"},
        {37, true, "2. Jackson"},
        {42, true, "\r\n   void main()\r\n{\r\n"},
        {47, true, "\r\ninclude<iostream.h>\r\n"},
        {47, true, "A<int>al;\r\n____【12】____\r\n____【13】____\r\n____【14】____\r\nal.display();"},
        {48, true, "____【15】_____\r\ncout< <fixed< <509.123456789< <endl;"},
    });
}
