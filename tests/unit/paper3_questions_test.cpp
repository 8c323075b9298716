// Paper 3's question texts: the shape both ways of reaching a question keep,
// and the characters a look-alike would hide on screen.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

#include "paper/p03/paper03.h"

using paper::QuestionText;

namespace {

const std::vector<QuestionText>& records() { return paper::p03::questions(); }
const QuestionText& at(int place) { return records().at(static_cast<size_t>(place - 1)); }

std::string describe(int place) {
    return place <= 35 ? "choice " + std::to_string(place) : "fill-in " + std::to_string(place - 35);
}

std::string joined(const std::vector<std::string>& lines) { return paper::composeQuestionText(lines); }

// Blank numbers of the markers in a text: underscores, [n] or 【n】, underscores.
std::vector<int> markers(const std::string& text) {
    static const std::regex marker("_+(\\[([0-9]+)\\]|【([0-9]+)】)_+");
    std::vector<int> out;
    for (std::sregex_iterator i(text.begin(), text.end(), marker), end; i != end; ++i)
        out.push_back(std::stoi((*i)[2].matched ? (*i)[2].str() : (*i)[3].str()));
    return out;
}

}  // namespace

TEST(Paper3Questions, EveryTextOpensWithItsNumberAndHasNoStrayBreaks) {
    ASSERT_EQ(records().size(), 49u);
    for (int place = 1; place <= 49; ++place) {
        const std::string number = std::to_string(place <= 35 ? place : place - 35) + ".";
        for (const auto* lines : {&at(place).jump, &at(place).navigation()}) {
            SCOPED_TRACE(describe(place));
            ASSERT_FALSE(lines->empty());
            EXPECT_EQ(lines->front().substr(0, number.size()), number);
            EXPECT_EQ(lines->front(), at(place).jump.front()) << "both texts share the first line";
            for (const std::string& line : *lines) {
                EXPECT_FALSE(line.empty());
                EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << line;
            }
        }
    }
}

TEST(Paper3Questions, SteppingHasItsOwnTextExceptWhereBothAgree) {
    // Choice 15 and 31 and every fill-in question read the same both ways.
    std::set<int> same = {15, 31};
    for (int place = 36; place <= 49; ++place) same.insert(place);
    for (int place = 1; place <= 49; ++place)
        EXPECT_EQ(at(place).navigation() == at(place).jump, same.count(place) == 1) << describe(place);
}

TEST(Paper3Questions, FillInMarkersAreTheBlanksOfTheirQuestion) {
    const paper::PaperSpec& p = paper::p03::spec();
    for (size_t m = 0; m < p.fillIns.size(); ++m)
        EXPECT_EQ(markers(joined(at(36 + static_cast<int>(m)).jump)), p.fillIns[m].blanks) << "fill-in " << m + 1;
    // The question behind the captionless number repeats the marker of [15].
    EXPECT_EQ(markers(joined(at(49).jump)), std::vector<int>{15});
}

TEST(Paper3Questions, CharactersThatLookAlikeStayAsPrinted) {
    struct Case {
        int place;
        bool jump;
        std::string piece;
    };
    const Case cases[] = {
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
    };
    for (const Case& c : cases) {
        const QuestionText& q = at(c.place);
        const std::string text = joined(c.jump ? q.jump : q.navigation());
        EXPECT_NE(text.find(c.piece), std::string::npos) << describe(c.place) << (c.jump ? " jump" : " stepping")
                                                         << " lacks \"" << c.piece << "\"";
    }
}
