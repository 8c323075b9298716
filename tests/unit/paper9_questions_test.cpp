// Paper 9's question texts: a record for every place with the line and
// character counts its texts must keep, both ways of reaching a question, and
// the characters a look-alike would silently replace.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "paper/p09/paper09.h"

using paper::QuestionText;

namespace {

const std::vector<QuestionText>& records() { return paper::p09::questions(); }
const QuestionText& at(int place) { return records().at(static_cast<size_t>(place - 1)); }
std::string joined(const std::vector<std::string>& lines) { return paper::composeQuestionText(lines); }

std::string describe(int place) {
    return place <= 35 ? "choice " + std::to_string(place) : "fill-in " + std::to_string(place - 35);
}

// Code points of a UTF-8 text: a trimmed or doubled blank, or a look-alike, changes the count.
size_t codePoints(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

// Blank numbers of the markers in a text: underscores, 【n】, underscores.
std::vector<int> markers(const std::string& text) {
    static const std::regex marker("_+【([0-9]+)】_+");
    std::vector<int> out;
    for (std::sregex_iterator i(text.begin(), text.end(), marker), end; i != end; ++i) out.push_back(std::stoi((*i)[1]));
    return out;
}

}  // namespace

TEST(Paper9Questions, EveryTextOpensWithItsNumberAndHasNoStrayBreaks) {
    ASSERT_EQ(records().size(), 48u);
    for (int place = 1; place <= 48; ++place) {
        const std::string number = std::to_string(place <= 35 ? place : place - 35) + ".";
        for (const auto* lines : {&at(place).jump, &at(place).navigation()}) {
            SCOPED_TRACE(describe(place));
            ASSERT_FALSE(lines->empty());
            EXPECT_EQ(lines->front().rfind(number, 0), 0u) << lines->front();
            EXPECT_EQ(lines->front(), at(place).jump.front()) << "both texts share the first line";
            for (const std::string& line : *lines) {
                EXPECT_FALSE(line.empty());
                EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << line;
            }
        }
    }
}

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
        SCOPED_TRACE(describe(c.place));
        EXPECT_EQ(at(c.place).jump.size(), c.jumpLines);
        EXPECT_EQ(at(c.place).navigation().size(), c.stepLines);
        if (c.characters) {
            EXPECT_EQ(codePoints(joined(at(c.place).jump)), c.characters);
        }
    }
}

TEST(Paper9Questions, ChoiceTextsOfferFourOptionsInOrder) {
    for (int k = 1; k <= 35; ++k) {
        for (const auto* lines : {&at(k).jump, &at(k).navigation()}) {
            SCOPED_TRACE(describe(k));
            const std::string text = joined(*lines);
            size_t last = 0;
            for (const char* letter : {"A", "B", "C", "D"}) {
                // "(A)", or a full-width "（A）" as in 25 and in (D) of 12.
                size_t at = text.find(std::string("(") + letter + ")");
                if (at == std::string::npos) at = text.find(std::string("（") + letter + "）");
                ASSERT_NE(at, std::string::npos) << letter;
                EXPECT_GT(at, last) << letter;
                last = at;
            }
        }
    }
}

TEST(Paper9Questions, SteppingHasItsOwnTextExceptWhereBothAgree) {
    // Choice 4, 6, 13 and 25 and every fill-in question read the same both ways.
    std::set<int> same = {4, 6, 13, 25};
    for (int place = 36; place <= 48; ++place) same.insert(place);
    for (int place = 1; place <= 48; ++place) {
        EXPECT_EQ(at(place).navigation() == at(place).jump, same.count(place) == 1) << describe(place);
        // Only the option lines differ: stepping keeps the stem and listing.
        const size_t stem = std::min(at(place).jump.size(), at(place).navigation().size());
        for (size_t i = 0; i < stem && at(place).jump[i].find("(A)") == std::string::npos; ++i)
            EXPECT_EQ(at(place).jump[i], at(place).navigation()[i]) << describe(place) << ", line " << i + 1;
    }
}

TEST(Paper9Questions, FillInMarkersAreTheBlanksOfTheirQuestion) {
    const paper::PaperSpec& p = paper::p09::spec();
    for (size_t m = 0; m < p.fillIns.size(); ++m)
        EXPECT_EQ(markers(joined(at(36 + static_cast<int>(m)).jump)), p.fillIns[m].blanks) << "fill-in " << m + 1;
}

TEST(Paper9Questions, CharactersThatLookAlikeStayAsPrinted) {
    struct Case {
        int place;
        bool jump;
        std::string piece;
    };
    const Case cases[] = {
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
    };
    for (const Case& c : cases) {
        const QuestionText& q = at(c.place);
        const std::string text = joined(c.jump ? q.jump : q.navigation());
        EXPECT_NE(text.find(c.piece), std::string::npos)
            << describe(c.place) << (c.jump ? " jump" : " stepping") << " lacks \"" << c.piece << "\"";
    }
}
