// Paper 1's question texts: the shape every record keeps, and the characters
// that a look-alike would hide on screen.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

#include "paper/p01/paper01.h"

using paper::composeQuestionText;
using paper::QuestionText;

namespace {

const std::vector<QuestionText>& records() { return paper::p01::questions(); }

const QuestionText& at(int place) { return records().at(static_cast<size_t>(place - 1)); }

// The number a record's first line starts with: k for choice k, m for fill-in m.
int numberOf(int place) { return place <= 35 ? place : place - 35; }

std::string describe(int place) {
    return place <= 35 ? "choice " + std::to_string(place) : "fill-in " + std::to_string(place - 35);
}

// Both texts of a record, named for the failure message.
std::vector<std::pair<std::string, const std::vector<std::string>*>> bothTexts(int place) {
    return {{"jump", &at(place).jump}, {"navigation", &at(place).navigation()}};
}

size_t codePoints(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

// Blank numbers of the markers in a text: underscores, [n] or 【n】, underscores.
std::vector<int> markers(const std::string& text) {
    static const std::regex marker("(_+)(\\[([0-9]+)\\]|【([0-9]+)】)(_+)");
    std::vector<int> out;
    for (std::sregex_iterator i(text.begin(), text.end(), marker), end; i != end; ++i) {
        const std::smatch& m = *i;
        EXPECT_LE(m[1].length(), 9) << text;
        EXPECT_LE(m[5].length(), 9) << text;
        out.push_back(std::stoi(m[3].matched ? m[3].str() : m[4].str()));
    }
    return out;
}

}  // namespace

TEST(Paper01Questions, OneRecordForEveryPlaceOfTheSheet) {
    EXPECT_EQ(records().size(), 49u);
    EXPECT_EQ(static_cast<int>(records().size()), paper::p01::spec().lastPlace());
}

TEST(Paper01Questions, EveryTextKeepsTheLineShape) {
    // Fill-in 6 and 9 end with a line break: their last line is empty.
    const std::set<int> endsWithBreak = {35 + 6, 35 + 9};
    for (int place = 1; place <= 49; ++place) {
        for (const auto& [name, lines] : bothTexts(place)) {
            SCOPED_TRACE(describe(place) + ", " + name);
            ASSERT_FALSE(lines->empty());
            const std::string number = std::to_string(numberOf(place));
            const std::string& first = lines->front();
            ASSERT_EQ(first.substr(0, number.size()), number);
            // Fill-in 1 is printed without the point: "1栈和队列…".
            if (place == 36) {
                EXPECT_EQ(first.substr(0, 4), "1栈");
            } else {
                EXPECT_EQ(first.substr(number.size(), 1), ".");
            }
            EXPECT_EQ(first, at(place).jump.front()) << "both texts share the stem line";

            for (size_t i = 0; i < lines->size(); ++i) {
                const std::string& line = (*lines)[i];
                EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << "line " << i + 1;
                if (i + 1 < lines->size()) {
                    EXPECT_FALSE(line.empty()) << "line " << i + 1;
                }
            }
            EXPECT_EQ(lines->back().empty(), endsWithBreak.contains(place));

            const std::string text = composeQuestionText(*lines);
            size_t breaks = 0;
            for (size_t pos = text.find("\r\n"); pos != std::string::npos; pos = text.find("\r\n", pos + 2)) ++breaks;
            EXPECT_EQ(breaks, lines->size() - 1);
            EXPECT_EQ(text.ends_with("\r\n"), endsWithBreak.contains(place));
        }
    }
}

TEST(Paper01Questions, FillInMarkersAreTheBlanksOfTheirQuestion) {
    const auto& fillIns = paper::p01::spec().fillIns;
    ASSERT_EQ(fillIns.size(), 14u);
    for (int m = 1; m <= 14; ++m) {
        for (const auto& [name, lines] : bothTexts(35 + m)) {
            SCOPED_TRACE(describe(35 + m) + ", " + name);
            EXPECT_EQ(markers(composeQuestionText(*lines)), fillIns[static_cast<size_t>(m - 1)].blanks);
        }
    }
    for (int k = 1; k <= 35; ++k) EXPECT_TRUE(markers(composeQuestionText(at(k).jump)).empty()) << describe(k);
}

TEST(Paper01Questions, SteppingShowsItsOwnTextExceptWhereThePaperHasOne) {
    // Choice 8 and 9 and every fill-in question look the same both ways.
    for (int place = 1; place <= 49; ++place) {
        const bool same = place == 8 || place == 9 || place >= 36;
        EXPECT_EQ(at(place).navigation() == at(place).jump, same) << describe(place);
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
        ASSERT_LE(c.line, lines.size()) << describe(c.place);
        EXPECT_EQ(lines[c.line - 1], c.text) << describe(c.place) << (c.navigation ? " stepping" : " jump");
    }
    EXPECT_EQ(codePoints(at(35 + 14).jump.front()), 36u);
}
