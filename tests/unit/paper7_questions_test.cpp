// Paper 7's question texts: the shape both ways of reaching a question keep,
// where stepping lays the options out its own way, and the characters a
// look-alike would hide on screen.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "paper/p07/paper07.h"

using paper::QuestionText;

namespace {

const std::vector<QuestionText>& records() { return paper::p07::questions(); }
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

// Listing lines between the stem and the options, where a question has them.
const std::map<int, size_t> kListingLines = {{18, 8}, {21, 11}, {23, 12}, {25, 15}, {33, 10}, {34, 13}, {35, 9}};

size_t sharedLines(int k) {
    auto l = kListingLines.find(k);
    return 1 + (l == kListingLines.end() ? 0 : l->second);
}

}  // namespace

TEST(Paper7Questions, EveryTextOpensWithItsNumberAndHasNoStrayBreaks) {
    ASSERT_EQ(records().size(), 49u);
    EXPECT_EQ(paper::p07::spec().lastPlace(), 49);
    for (int place = 1; place <= 49; ++place) {
        const std::string number = std::to_string(place <= 35 ? place : place - 35) + ".";
        for (const auto* lines : {&at(place).jump, &at(place).navigation()}) {
            SCOPED_TRACE(describe(place));
            ASSERT_FALSE(lines->empty());
            EXPECT_EQ(lines->front().rfind(number, 0), 0u) << lines->front();
            for (const std::string& line : *lines) {
                EXPECT_FALSE(line.empty());
                EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << line;
            }
        }
    }
}

TEST(Paper7Questions, ChoiceTextsOfferFourOptionsInOrder) {
    for (int k = 1; k <= 35; ++k) {
        for (const auto* lines : {&at(k).jump, &at(k).navigation()}) {
            SCOPED_TRACE(describe(k));
            const std::string text = joined(*lines);
            size_t last = 0;
            for (const char* label : {"(A)", "(B)", "(C)", "(D)"}) {
                const size_t at = text.find(label);
                ASSERT_NE(at, std::string::npos) << label;
                EXPECT_GT(at, last) << label;
                EXPECT_EQ(text.find(label, at + 1), std::string::npos) << label << " twice";
                last = at;
            }
        }
    }
}

// Stepping shows the jump's own text for choice 2, 3, 4 and 10 and every
// fill-in question; the other choice questions keep the stem and listing and
// bring option lines of their own.
TEST(Paper7Questions, SteppingKeepsStemAndListingAndHasItsOwnOptions) {
    const std::set<int> same = {2, 3, 4, 10};
    for (int place = 1; place <= 49; ++place) {
        SCOPED_TRACE(describe(place));
        const QuestionText& q = at(place);
        if (place > 35 || same.count(place)) {
            EXPECT_EQ(q.navigation(), q.jump);
            continue;
        }
        EXPECT_NE(q.navigation(), q.jump);
        const size_t shared = sharedLines(place);
        ASSERT_GT(q.jump.size(), shared);
        ASSERT_GT(q.navigation().size(), shared);
        EXPECT_TRUE(std::equal(q.jump.begin(), q.jump.begin() + static_cast<long>(shared), q.navigation().begin()));
        // The jump's options start right after the shared lines.
        EXPECT_EQ(q.jump[shared].find("(A)"), place == 32 || place == 33 ? 1u : 0u) << q.jump[shared];
    }
}

TEST(Paper7Questions, SteppingPutsOneOptionOrTwoOnALine) {
    const std::set<int> onePerLine = {1, 6, 11, 12, 14, 16, 17, 22, 24, 26, 27, 30, 31, 32};
    const std::set<int> twoPerLine = {5, 7, 8, 9, 13, 18, 19, 20, 21, 23, 25, 28, 29, 33, 34, 35};
    for (int k : onePerLine) {
        const std::vector<std::string>& nav = at(k).navigation();
        ASSERT_EQ(nav.size(), sharedLines(k) + 4) << describe(k);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(nav[sharedLines(k) + static_cast<size_t>(i)].rfind(std::string("(") + char('A' + i) + ")", 0), 0u)
                << describe(k);
    }
    for (int k : twoPerLine) {
        const std::vector<std::string>& nav = at(k).navigation();
        ASSERT_EQ(nav.size(), sharedLines(k) + 2) << describe(k);
        const std::string& first = nav[nav.size() - 2];
        const std::string& second = nav.back();
        EXPECT_EQ(first.rfind("(A)", 0), 0u) << describe(k);
        EXPECT_NE(first.find("   (B)"), std::string::npos) << describe(k);
        EXPECT_EQ(second.rfind("(C)", 0), 0u) << describe(k);
        EXPECT_NE(second.find("   (D)"), std::string::npos) << describe(k);
    }
}

TEST(Paper7Questions, FillInMarkersAreTheBlanksOfTheirQuestion) {
    const paper::PaperSpec& p = paper::p07::spec();
    ASSERT_EQ(p.fillIns.size(), 14u);
    for (size_t m = 0; m < p.fillIns.size(); ++m)
        EXPECT_EQ(markers(joined(at(36 + static_cast<int>(m)).jump)), p.fillIns[m].blanks) << "fill-in " << m + 1;
    // Only the two programs run over several lines.
    for (int place = 36; place <= 49; ++place)
        EXPECT_EQ(at(place).jump.size(), place == 43 ? 11u : place == 45 ? 10u : 1u) << describe(place);
}

TEST(Paper7Questions, CharactersThatLookAlikeStayAsPrinted) {
    struct Case {
        int place;
        bool jump;
        std::string piece;
    };
    const Case cases[] = {
        {1, true, "部分地址必须是连续的 \r\n"},                 // a trailing blank
        {7, true, "（）。 \r\n(A)变换流和事物流"},              // blank after the stem, "事物流"
        {11, true, "的类 \u3000\u3000(D)"},                     // a blank and two ideographic spaces
        {11, true, "类就是C 语言中"},
        {12, true, "this  \u3000(B) shod"},
        {12, true, "(C)it while> =\u3000\u3000(D) puivate"},
        {13, true, "b= =c"},
        {15, true, "\r\n\u3000\u3000(B)for(int i=1;i<10;i++)\r\n"},
        {15, false, "\r\n       }while(i> =0);\r\n (D)int i=1;"},
        {17, true, "在Ｃ＋＋语言中"},                           // full-width on a jump
        {17, false, "在C++语言中"},                             // ASCII when stepping
        {18, true, "⑤p=9\r\n⑥cout< <*p< <endl;"},
        {22, true, "(B) 便于数据转换 \r\n"},
        {23, true, "(5)  int n=2;\r\n(6)~A(int val)"},
        {25, true, "\r\n A(A &a){num=a.num++;}\r\n"},
        {30, true, "虚函数\u3000\u3000(B) 基类"},
        {31, false, "任意的数据类型 \r\n"},
        {32, true, "f(″SALARY.DAT″,ios::app||ios::binary);的功能是建立流对象f，试图打开文件SALARY。DAT"},
        {32, true, "（）。\r\n (A)若文件存在"},
        {32, true, "建立一个新文件 "},
        {34, true, "cout<<*a<<*b<<″″;"},
        {35, true, "\r\n A a,b[3],*c;\r\n  c=b;\r\n  cout<<i<<endl;\r\n"},
        {36 + 3, true, "实体“项目主管”与实体“项目”"},
        {36 + 4, true, "需求分析阶段、__【5】____逻辑设计阶段"},
        {36 + 5, true, "编辑、 ____【6】______、链接、运行和调试"},
        {36 + 7, true, "\r\n }while(--i)\r\n  cout< <num< <endl;\r\n }"},
        {36 + 9, true, "\r\n fun(5)\r\n}"},
        {36 + 13, true, "14.cout.put('A');，还可以"},
    };
    for (const Case& c : cases) {
        const QuestionText& q = at(c.place);
        const std::string text = joined(c.jump ? q.jump : q.navigation());
        EXPECT_NE(text.find(c.piece), std::string::npos) << describe(c.place) << (c.jump ? " jump" : " stepping")
                                                         << " lacks \"" << c.piece << "\"";
    }
    // Every fill-in text but 6 closes with a full stop.
    for (int place = 36; place <= 49; ++place)
        EXPECT_EQ(at(place).jump.front().ends_with("。"), place != 41) << describe(place);
}
