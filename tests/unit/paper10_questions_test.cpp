// Paper 10's question texts: the shape both ways of reaching a question keep,
// where stepping lays the options out its own way, and the characters a
// look-alike would hide on screen.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

#include "paper/p10/paper10.h"

using paper::QuestionText;

namespace {

const std::vector<QuestionText>& records() { return paper::p10::questions(); }
const QuestionText& at(int place) { return records().at(static_cast<size_t>(place - 1)); }

std::string describe(int place) {
    return place <= 35 ? "choice " + std::to_string(place) : "fill-in " + std::to_string(place - 35);
}

std::string joined(const std::vector<std::string>& lines) { return paper::composeQuestionText(lines); }

// Blank numbers of the markers in a text: underscores, 【n】, underscores.
std::vector<int> markers(const std::string& text) {
    static const std::regex marker("_+【([0-9]+)】_+");
    std::vector<int> out;
    for (std::sregex_iterator i(text.begin(), text.end(), marker), end; i != end; ++i)
        out.push_back(std::stoi((*i)[1].str()));
    return out;
}

// Code points, not bytes: the Parts count characters.
size_t characters(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

}  // namespace

TEST(Paper10Questions, EveryTextOpensWithItsNumberAndHasNoStrayBreaks) {
    ASSERT_EQ(records().size(), 47u);
    for (int place = 1; place <= 47; ++place) {
        // Question 29 has no full stop after its number, on the paper as in its review.
        const std::string number = std::to_string(place <= 35 ? place : place - 35) + (place == 29 ? "" : ".");
        for (const auto* lines : {&at(place).jump, &at(place).navigation()}) {
            SCOPED_TRACE(describe(place));
            ASSERT_FALSE(lines->empty());
            EXPECT_EQ(lines->front().substr(0, number.size()), number);
            for (const std::string& line : *lines) {
                EXPECT_FALSE(line.empty());
                EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << line;
            }
        }
    }
    EXPECT_EQ(at(29).jump.front(), "29有如下程序：");
}

TEST(Paper10Questions, ChoiceTextsOfferFourOptionsInOrder) {
    for (int k = 1; k <= 35; ++k) {
        for (const auto* lines : {&at(k).jump, &at(k).navigation()}) {
            SCOPED_TRACE(describe(k));
            const std::string text = joined(*lines);
            size_t last = 0;
            for (const char letter : {'A', 'B', 'C', 'D'}) {
                // A label opens with an ASCII bracket, now and then a full-width one.
                const std::regex label("(\\(|（)" + std::string(1, letter) + "\\)");
                std::smatch m;
                const std::string rest = text.substr(last);
                ASSERT_TRUE(std::regex_search(rest, m, label)) << letter;
                last += static_cast<size_t>(m.position(0)) + 1;
            }
        }
    }
}

// Stepping shows the same stem, listing and question lines; it differs in the
// option lines except for choice 1, 2, 14 and 18 and every fill-in question.
TEST(Paper10Questions, SteppingHasItsOwnOptionLinesExceptWhereBothAgree) {
    std::set<int> same = {1, 2, 14, 18};
    for (int place = 36; place <= 47; ++place) same.insert(place);
    for (int place = 1; place <= 47; ++place) {
        const QuestionText& q = at(place);
        EXPECT_EQ(q.navigation() == q.jump, same.count(place) == 1) << describe(place);
        if (place > 35) continue;
        // Everything before the first option line is common to both.
        auto firstOption = [](const std::vector<std::string>& l) {
            size_t i = 0;
            while (i < l.size() && l[i].rfind("(A)", 0) != 0 && l[i].rfind("  (A)", 0) != 0 && l[i].rfind("（A)", 0) != 0) ++i;
            return i;
        };
        const size_t common = firstOption(q.jump);
        ASSERT_LT(common, q.jump.size()) << describe(place);
        ASSERT_EQ(firstOption(q.navigation()), common) << describe(place);
        EXPECT_TRUE(std::equal(q.jump.begin(), q.jump.begin() + static_cast<long>(common), q.navigation().begin()))
            << describe(place);
    }
}

// Where stepping puts two options on a line, (B) and (D) start at one character position.
TEST(Paper10Questions, SteppingLinesUpTheSecondOptionOfTwoALine) {
    for (int k = 1; k <= 35; ++k) {
        const std::vector<std::string>& l = at(k).navigation();
        for (size_t i = 0; i + 1 < l.size(); ++i) {
            const size_t b = l[i].find("(B)");
            if (l[i].rfind("(A)", 0) != 0 || b == std::string::npos) continue;
            const size_t d = l[i + 1].find("(D)");
            ASSERT_NE(d, std::string::npos) << describe(k);
            EXPECT_EQ(characters(l[i].substr(0, b)), characters(l[i + 1].substr(0, d))) << describe(k);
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
        EXPECT_EQ(at(c.place).jump.size(), c.jump) << describe(c.place);
        EXPECT_EQ(at(c.place).navigation().size(), c.nav) << describe(c.place);
    }
}

TEST(Paper10Questions, FillInMarkersAreTheBlanksOfTheirQuestion) {
    const paper::PaperSpec& p = paper::p10::spec();
    ASSERT_EQ(p.fillIns.size(), 12u);
    for (size_t m = 0; m < p.fillIns.size(); ++m)
        EXPECT_EQ(markers(joined(at(36 + static_cast<int>(m)).jump)), p.fillIns[m].blanks) << "fill-in " << m + 1;
}

TEST(Paper10Questions, FillInTextsHaveTheirLengthInCharacters) {
    const size_t lengths[12] = {36, 28, 31, 39, 26, 139, 227, 536, 310, 175, 159, 162};
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(characters(joined(at(35 + m).jump)), lengths[m - 1]) << "fill-in " << m;
}

TEST(Paper10Questions, CharactersThatLookAlikeStayAsPrinted) {
    struct Case {
        int place;
        bool jump;
        std::string piece;
    };
    const Case cases[] = {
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
    };
    for (const Case& c : cases) {
        const QuestionText& q = at(c.place);
        const std::string text = joined(c.jump ? q.jump : q.navigation());
        EXPECT_NE(text.find(c.piece), std::string::npos) << describe(c.place) << (c.jump ? " jump" : " stepping")
                                                         << " lacks \"" << c.piece << "\"";
    }
}
