// Paper 7's question texts: the listings between stem and options, where
// stepping lays the options out its own way, and the characters a look-alike
// would hide on screen. The table tests hold the shape every paper's texts keep.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "paper/p07/paper07.h"
#include "support/paper_checks.h"

using paper::QuestionText;
using testing_support::describePlace;

namespace {

const QuestionText& at(int place) { return testing_support::recordAt(paper::p07::questions(), place); }

// Listing lines between the stem and the options, where a question has them.
const std::map<int, size_t> kListingLines = {{18, 8}, {21, 11}, {23, 12}, {25, 15}, {33, 10}, {34, 13}, {35, 9}};

size_t sharedLines(int k) {
    auto l = kListingLines.find(k);
    return 1 + (l == kListingLines.end() ? 0 : l->second);
}

}  // namespace

// A jump's options start right after the stem and the listing, at the start
// of the line but in 32 and 33, which put a blank before (A).
TEST(Paper7Questions, TheOptionsFollowTheStemAndListing) {
    for (int k = 1; k <= 35; ++k) {
        const std::vector<std::string>& jump = at(k).jump;
        ASSERT_GT(jump.size(), sharedLines(k)) << describePlace(k);
        EXPECT_EQ(jump[sharedLines(k)].find("(A)"), k == 32 || k == 33 ? 1u : 0u) << describePlace(k);
    }
}

TEST(Paper7Questions, SteppingPutsOneOptionOrTwoOnALine) {
    const std::set<int> onePerLine = {1, 6, 11, 12, 14, 16, 17, 22, 24, 26, 27, 30, 31, 32};
    const std::set<int> twoPerLine = {5, 7, 8, 9, 13, 18, 19, 20, 21, 23, 25, 28, 29, 33, 34, 35};
    for (int k : onePerLine) {
        const std::vector<std::string>& nav = at(k).navigation();
        ASSERT_EQ(nav.size(), sharedLines(k) + 4) << describePlace(k);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(nav[sharedLines(k) + static_cast<size_t>(i)].rfind(std::string("(") + char('A' + i) + ")", 0), 0u)
                << describePlace(k);
    }
    for (int k : twoPerLine) {
        const std::vector<std::string>& nav = at(k).navigation();
        ASSERT_EQ(nav.size(), sharedLines(k) + 2) << describePlace(k);
        const std::string& first = nav[nav.size() - 2];
        const std::string& second = nav.back();
        EXPECT_EQ(first.rfind("(A)", 0), 0u) << describePlace(k);
        EXPECT_NE(first.find("   (B)"), std::string::npos) << describePlace(k);
        EXPECT_EQ(second.rfind("(C)", 0), 0u) << describePlace(k);
        EXPECT_NE(second.find("   (D)"), std::string::npos) << describePlace(k);
    }
}

// Only the two programs run over several lines.
TEST(Paper7Questions, FillInTextsTakeOneLineButTheTwoPrograms) {
    for (int place = 36; place <= 49; ++place)
        EXPECT_EQ(at(place).jump.size(), place == 43 ? 11u : place == 45 ? 10u : 1u) << describePlace(place);
}

TEST(Paper7Questions, CharactersThatLookAlikeStayAsPrinted) {
    testing_support::expectPiecesAsPrinted(paper::p07::questions(), {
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
    });
    // Every fill-in text but 6 closes with a full stop.
    for (int place = 36; place <= 49; ++place)
        EXPECT_EQ(at(place).jump.front().ends_with("。"), place != 41) << describePlace(place);
}
