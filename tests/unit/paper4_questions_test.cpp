// Paper 4's question texts: the shape both ways of reaching a question keep,
// where stepping shows its own text, and the characters a look-alike would
// hide on screen. The table tests check the four options of every paper.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

#include "paper/p04/paper04.h"

using paper::QuestionText;

namespace {

const std::vector<QuestionText>& records() { return paper::p04::questions(); }
const QuestionText& at(int place) { return records().at(static_cast<size_t>(place - 1)); }

std::string describe(int place) {
    return place <= 35 ? "choice " + std::to_string(place) : "fill-in " + std::to_string(place - 35);
}

std::string joined(const std::vector<std::string>& lines) { return paper::composeQuestionText(lines); }

// Blank markers of a text: underscores, [n] or 【n】, underscores; `full` tells which brackets.
struct Marker {
    int blank;
    bool fullWidth;
    bool operator==(const Marker&) const = default;
};
std::vector<Marker> markers(const std::string& text) {
    static const std::regex marker("_+ ?(\\[([0-9]+)\\]|【([0-9]+)】)_+");
    std::vector<Marker> out;
    for (std::sregex_iterator i(text.begin(), text.end(), marker), end; i != end; ++i) {
        const bool full = (*i)[3].matched;
        out.push_back({std::stoi(full ? (*i)[3].str() : (*i)[2].str()), full});
    }
    return out;
}

}  // namespace

TEST(Paper4Questions, EveryTextOpensWithItsNumberAndHasNoStrayBreaks) {
    ASSERT_EQ(records().size(), 50u);
    for (int place = 1; place <= 50; ++place) {
        const std::string number = std::to_string(place <= 35 ? place : place - 35) + ".";
        for (const auto* lines : {&at(place).jump, &at(place).navigation()}) {
            SCOPED_TRACE(describe(place));
            ASSERT_FALSE(lines->empty());
            EXPECT_EQ(lines->front().substr(0, number.size()), number);
            for (const std::string& line : *lines) {
                EXPECT_FALSE(line.empty());
                EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << line;
            }
        }
        // Both ways show the same first line, but fill-in 8, which a jump shows with a blank after "8.".
        if (place != 43) {
            EXPECT_EQ(at(place).navigation().front(), at(place).jump.front()) << describe(place);
        }
    }
    EXPECT_EQ(at(43).jump.front().rfind("8. 若", 0), 0u);
    EXPECT_EQ(at(43).navigation().front().rfind("8.若", 0), 0u);
    EXPECT_EQ(std::vector<std::string>(at(43).jump.begin() + 1, at(43).jump.end()),
              std::vector<std::string>(at(43).navigation().begin() + 1, at(43).navigation().end()));
}

TEST(Paper4Questions, LineCountsOfTheTextsANumberShows) {
    const size_t choiceLines[35] = {3, 3, 3, 5, 3, 3, 3, 5, 3,  3, 3, 3, 3, 7, 3, 16, 3, 8,
                                    3, 14, 3, 3, 25, 3, 3, 3, 9, 3, 31, 11, 9, 7, 7, 8, 11};
    for (int k = 1; k <= 35; ++k) EXPECT_EQ(at(k).jump.size(), choiceLines[k - 1]) << describe(k);
    const size_t fillInLines[15] = {1, 1, 1, 1, 1, 1, 2, 7, 5, 8, 1, 1, 1, 1, 1};
    for (int j = 1; j <= 15; ++j) EXPECT_EQ(at(35 + j).jump.size(), fillInLines[j - 1]) << describe(35 + j);
}

TEST(Paper4Questions, SteppingHasItsOwnTextWhereTheOptionsAreLaidOutOtherwise) {
    // Choice 4 and 8 and every fill-in question but 8 read the same both ways.
    std::set<int> same = {4, 8};
    for (int place = 36; place <= 50; ++place)
        if (place != 43) same.insert(place);
    for (int place = 1; place <= 50; ++place)
        EXPECT_EQ(at(place).navigation() == at(place).jump, same.count(place) == 1) << describe(place);
    // Stepping keeps the stem and listing: everything before the first option line
    // (choice 30 joins its closing question to that line on a jump).
    for (int k = 1; k <= 35; ++k) {
        const std::vector<std::string>& jump = at(k).jump;
        size_t lead = 0;
        while (lead < jump.size() && jump[lead].find("(A)") == std::string::npos) ++lead;
        ASSERT_LE(lead, at(k).navigation().size()) << describe(k);
        EXPECT_TRUE(std::equal(jump.begin(), jump.begin() + static_cast<long>(lead), at(k).navigation().begin()))
            << describe(k);
    }
    EXPECT_EQ(at(30).navigation().size(), 12u);
    EXPECT_EQ(at(30).navigation().at(9), "程序运行后的输出结果是（）");
}

TEST(Paper4Questions, FillInJHoldsBlankJAlone) {
    for (int j = 1; j <= 15; ++j) {
        const std::vector<Marker> want = {{j, j >= 7}};
        EXPECT_EQ(markers(joined(at(35 + j).jump)), want) << describe(35 + j);
        EXPECT_EQ(markers(joined(at(35 + j).navigation())), want) << describe(35 + j);
    }
    const paper::PaperSpec& p = paper::p04::spec();
    ASSERT_EQ(p.fillIns.size(), 15u);
    for (size_t m = 0; m < p.fillIns.size(); ++m) EXPECT_EQ(p.fillIns[m].blanks, std::vector<int>{static_cast<int>(m) + 1});
}

TEST(Paper4Questions, CharactersThatLookAlikeStayAsPrinted) {
    struct Case {
        int place;
        bool jump;
        std::string piece;
    };
    const Case cases[] = {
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
    };
    for (const Case& c : cases) {
        const QuestionText& q = at(c.place);
        const std::string text = joined(c.jump ? q.jump : q.navigation());
        EXPECT_NE(text.find(c.piece), std::string::npos) << describe(c.place) << (c.jump ? " jump" : " stepping")
                                                         << " lacks \"" << c.piece << "\"";
    }
    // No text ends with a line break.
    for (int place = 1; place <= 50; ++place) EXPECT_NE(joined(at(place).navigation()).back(), '\n') << describe(place);
}
