// Paper 1's question texts: the length of its blank markers, and the
// characters that a look-alike would hide on screen. The table tests hold the
// shape every paper's texts keep.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "paper/p01/paper01.h"
#include "support/paper_checks.h"

using paper::QuestionText;
using testing_support::describePlace;

namespace {

const QuestionText& at(int place) { return testing_support::recordAt(paper::p01::questions(), place); }

}  // namespace

// No more than nine underscores either side of a marker.
TEST(Paper01Questions, BlankMarkersAreShortLines) {
    for (int place = 36; place <= 49; ++place) {
        for (const auto* lines : {&at(place).jump, &at(place).navigation()}) {
            for (const testing_support::BlankMarker& m : testing_support::blankMarkers(testing_support::joined(*lines))) {
                EXPECT_LE(m.underscoresBefore, 9u) << describePlace(place) << ", [" << m.blank << "]";
                EXPECT_LE(m.underscoresAfter, 9u) << describePlace(place) << ", [" << m.blank << "]";
            }
        }
    }
}

TEST(Paper01Questions, CharactersThatLookAlikeStayAsPrinted) {
    struct Case {
        int place;
        bool navigation;
        size_t line;  // 1-based
        std::string text;
    };
    const std::vector<Case> cases = {
        // U+3000 runs between options
        {12, false, 3, "(C) A_B \u3000\u3000\u3000\u3000(D) A25"},
        {28, false, 2, "(A)new\u3000\u3000(B) sizeof"},
        {28, true, 2, "(A)new\u3000\u3000   (B)sizeof"},
        {29, true, 2, "(A) = \u3000\u3000 (B) ++"},
        {32, false, 19, "(C) 程序有错误 \u3000\u3000\u3000(D) 9 9"},
        // ″ (U+2033) on a jump, “ ” when stepping
        {14, false, 2, "#include \u2033iostream.h\u2033"},
        {14, true, 2, "#include \u201Ciostream.h\u201D"},
        {18, true, 2, "#include\u201Ciostream.h\u201D"},
        {33, false, 6, "str=\u2033test\u2033;"},
        // full-width colons on a jump, ASCII when stepping
        {13, false, 2, "(A)\uFF1A\uFF1A++ +||     (B) < * ||\uFF0C"},
        {13, true, 2, "(A)::++ +||"},
        {15, false, 3, "(C) for(int i=1;i>0;++i);      (D)for(\uFF1B\uFF1B)\uFF1B"},
        // a backslash and a letter, not a control character
        {33, true, 10, "(C)'\\0'     (D)为空字符"},
        {35 + 14, false, 1, "14.语句cout< <'\\n'还可表示为_____【15】_____."},
        // the ASCII quote left open in fill-in 9's listing
        {35 + 9, false, 6, "for(i=0;i<5;i++)  cout<<f(i)<<\";"},
        // leading and trailing blanks
        {19, false, 10, " ⑧}"},
        {24, false, 1, "24.关于构造函数A（）拷贝构造函数正确的是。 "},
        {27, true, 2, " (A)以任何方式调用一个虚数 "},
        {34, true, 23, "   CLASS B"},
    };
    for (const Case& c : cases) {
        const std::vector<std::string>& lines = c.navigation ? at(c.place).navigation() : at(c.place).jump;
        ASSERT_LE(c.line, lines.size()) << describePlace(c.place);
        EXPECT_EQ(lines[c.line - 1], c.text) << describePlace(c.place) << (c.navigation ? " stepping" : " jump");
    }
    EXPECT_EQ(testing_support::codePoints(at(35 + 14).jump.front()), 36u);
}
