// Paper 2's question texts: the line counts both ways of reaching a question
// show, and characters a look-alike would silently replace. The table tests
// hold the shape every paper's texts keep.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "paper/p02/paper02.h"

using paper::QuestionText;

namespace {

// Choices take places 1 to 35 and fill-ins follow, so choice(k) reads index k-1 and fillIn(m)
// reads index 35+m-1; fillIn(8), for example, is index 42, the record at place 43. Both use at(),
// so a number past the list throws std::out_of_range.
const std::vector<QuestionText>& q() { return paper::p02::questions(); }
const QuestionText& choice(int k) { return q().at(static_cast<size_t>(k - 1)); }
const QuestionText& fillIn(int m) { return q().at(static_cast<size_t>(35 + m - 1)); }

}  // namespace

// Counts are plain ints and are cast to size_t when compared. A jump and stepping can differ:
// place 1 shows 3 lines on a jump but 5 when stepping.
TEST(Paper2Questions, LineCountsOfEachText) {
    struct Case {
        int place, jump, nav;
    };
    const Case cases[] = {
        {1, 3, 5},   {2, 3, 3},   {7, 3, 3},   {9, 5, 5},   {10, 3, 3},  {11, 3, 5},  {13, 3, 3},
        {14, 3, 5},  {15, 14, 17}, {16, 11, 14}, {20, 12, 12}, {21, 11, 12}, {31, 3, 4},  {33, 14, 14},
        {34, 12, 13}, {35, 16, 18}, {36, 1, 1},  {42, 8, 8},  {43, 39, 39}, {47, 1, 1},  {48, 1, 1},
    };
    for (const Case& c : cases) {
        // The record is read with [], so every place in the table must lie within the paper's
        // question list.
        const QuestionText& t = q()[static_cast<size_t>(c.place - 1)];
        EXPECT_EQ(t.jump.size(), static_cast<size_t>(c.jump)) << "place " << c.place;
        EXPECT_EQ(t.navigation().size(), static_cast<size_t>(c.nav)) << "place " << c.place;
    }
}

TEST(Paper2Questions, CharactersThatLookAlikeStayAsPrinted) {
    struct Case {
        // Points at one record's jump or nav lines, so a single table can check either text of a
        // question.
        const std::vector<std::string>* lines;
        size_t line;  // 1-based
        const char* holds;
        const char* why;
    };
    const Case cases[] = {
        {&choice(15).jump, 2, "#include″iostream.h″", "double primes U+2033 on a jump"},
        {&choice(15).nav, 2, "#include“iostream.h”", "curly quotes U+201C/U+201D when stepping"},
        {&choice(15).jump, 7, "case 0:b++:", "a colon where C++ wants a semicolon"},
        {&choice(15).jump, 11, "< < ″a=″", "a blank inside the shift operator"},
        {&choice(16).jump, 10, "(A) 1，1，2", "full-width commas in the options"},
        {&choice(14).jump, 3, "int 18.5%3\u3000(D)", "an ideographic space before (D)"},
        {&choice(2).jump, 3, "(C)6      \u3000\u3000(D)5", "six blanks and two ideographic spaces"},
        {&choice(8).jump, 3, "(C) 等于\u3000\u3000\u3000\u3000\u3000(D)", "five ideographic spaces"},
        {&choice(7).jump, 3, "N\uFF0DS", "the full-width hyphen-minus"},
        {&choice(11).nav, 4, "extem", "stepping's misprint of extern"},
        {&choice(11).jump, 3, "extern", "a jump's own spelling"},
        {&choice(25).nav, 2, "(A).，.*,- > *", "stepping's full-width comma and spaced ->*"},
        {&choice(34).jump, 12, "0。5", "ideographic full stops in the decimals"},
        {&choice(34).nav, 13, "0.5", "ASCII points when stepping"},
        {&choice(35).jump, 15, " A) 8,6,4,1   (B) 8,6,3,2", "a blank in place of the bracket of (A) on a jump"},
        {&choice(35).nav, 15, "(A) 8,6,4,1", "the label whole when stepping"},
        {&fillIn(5).jump, 1, "运算。.", "an ideographic and an ASCII full stop"},
        {&fillIn(8).jump, 12, "class derivel:public base", "the class name with the letter l"},
        {&fillIn(8).jump, 31, "derives obj2;", "the listing's misprint"},
    };
    for (const Case& c : cases) {
        // Stops this test before indexing a text that is too short; line is 1-based, hence line-1
        // below.
        ASSERT_GE(c.lines->size(), c.line) << c.why;
        // A substring search, not whole-line equality, so text around the piece may change; the
        // message prints the whole line to show what is actually there.
        EXPECT_NE((*c.lines)[c.line - 1].find(c.holds), std::string::npos) << c.why << ": " << (*c.lines)[c.line - 1];
    }
}
