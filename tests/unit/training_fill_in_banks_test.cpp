// The fill-in banks against their row metadata: set lengths, line counts,
// where each stem carries its blank, the form of listings and the shape of
// every analysis row. Only the texts quoted as they must appear are restated.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "training/catalogue.h"
#include "training/fill_in_bank.h"

using namespace training;

namespace {

// Where a stem carries its blank: 'o' a one-line stem, 'h' line 1 of a listing,
// 'c' the closing line after it, 'p' a program line.
struct Row {
    const char* chapter;
    const char* section;
    const char* blanks;            // one letter per question
    std::vector<int> lines;        // per question
    Break first;                   // first break of every analysis row of the section
    std::vector<const char*> notes;  // per question: "p" one paragraph, "b" one blank, "e" empty,
                                     // otherwise the breaks before each note, L = LF LF, C = CR LF
};

const char* const P = "p";
const char* const B = "b";

const std::vector<Row>& rows() {
    static const std::vector<Row> r = {
        {"C++语言概述", "C++语言简介", "oo", {1, 1}, Break::CrLf, {B, B}},
        {"C++语言概述", "C++语言的基本符号和词汇", "oo", {1, 1}, Break::CrLf, {P, P}},
        {"C++语言概述", "C++程序的基本框架", "oo", {1, 1}, Break::CrLf, {P, B}},
        {"C++语言概述", "C++程序的开发过程", "oo", {1, 1}, Break::CrLf, {B, B}},
        {"数据类型、运算符和表达式", "C++语言的数据类型", "oo", {1, 1}, Break::CrLf, {B, B}},
        {"数据类型、运算符和表达式", "常量与变量", "ooo", {1, 1, 1}, Break::LfLf, {P, P, P}},
        {"数据类型、运算符和表达式", "运算符和表达式", "ooccccc", {1, 1, 3, 8, 8, 7, 7}, Break::LfLf,
         {"e", P, P, P, P, P, P}},
        {"基本控制结构", "C++语句", "hh", {7, 3}, Break::LfLf, {P, P}},
        {"基本控制结构", "顺序结构", "h", {13}, Break::LfLf, {B}},
        {"基本控制结构", "选择结构", "hc", {10, 18}, Break::LfLf, {P, P}},
        {"基本控制结构", "循环结构", "hpc", {10, 15, 12}, Break::LfLf, {P, P, P}},
        {"数组、指针与引用", "数组", "hcc", {2, 15, 9}, Break::LfLf, {P, "LCCCCCCC", "LLCCC"}},
        {"数组、指针与引用", "指针", "cpp", {10, 12, 20}, Break::LfLf, {P, P, P}},
        {"数组、指针与引用", "引用", "o", {1}, Break::LfLf, {P}},
        {"函数", "函数的定义、调用及其参数传递", "ohohchc", {1, 11, 1, 8, 11, 11, 23}, Break::LfLf, {P, P, P, P, P, P, P}},
        {"函数", "函数的重载、内联和递归", "ohc", {1, 13, 14}, Break::LfLf, {P, P, P}},
        {"函数", "变量作用域与生存周期", "hhch", {13, 15, 15, 16}, Break::LfLf, {P, P, P, "LCCCCCC"}},
    };
    return r;
}

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

int count(const std::string& s, const std::string& what) {
    int n = 0;
    for (size_t p = s.find(what); p != std::string::npos; p = s.find(what, p + what.size())) ++n;
    return n;
}

// "（）" or ASCII parentheses around nothing but spaces.
int blanks(const std::string& line) {
    static const std::regex spaced(R"(\( +\))");
    return count(line, "（）") + static_cast<int>(std::distance(
        std::sregex_iterator(line.begin(), line.end(), spaced), std::sregex_iterator()));
}

std::vector<std::string> linesOf(const FillInQuestion& q) { return {q.stem.begin(), q.stem.end()}; }

// Program lines are ASCII but for the string delimiter ″ and the elision mark ┆.
bool programText(std::string s) {
    for (const char* allowed : {"″", "┆"})
        for (size_t p; (p = s.find(allowed)) != std::string::npos;) s.erase(p, std::string(allowed).size());
    for (unsigned char c : s)
        if (c < 0x20 || c > 0x7E) return false;
    return true;
}

TEST(FillInBanks, HoldTheSectionsOfTheFirstFiveChaptersInCatalogueOrder) {
    std::vector<std::pair<std::string, std::string>> held;
    for (FillInBank bank : fillInBanks())
        for (const FillInSet& set : bank()) {
            held.emplace_back(set.chapter, set.section);
            const Chapter* c = chapterNamed(set.chapter);
            ASSERT_NE(c, nullptr) << set.chapter;
            EXPECT_TRUE(c->hasSection(set.section)) << set.section;
            EXPECT_TRUE(set.analysed) << set.section;
        }
    std::vector<std::pair<std::string, std::string>> want;
    for (const Row& r : rows()) want.emplace_back(r.chapter, r.section);
    EXPECT_EQ(held, want);
    EXPECT_EQ(findFillInSet(fillInBanks(), "数组、指针与引用", "动态存储分配"), nullptr);
    EXPECT_EQ(findFillInSet(fillInBanks(), "数组、指针与引用", "指针 "), nullptr);
    EXPECT_EQ(findFillInSet(fillInBanks(), "函数", "指针"), nullptr);
}

TEST(FillInBanks, StemsHaveTheirNumberLinesAndOneBlankInItsPlace) {
    for (const Row& r : rows()) {
        const FillInSet* set = findFillInSet(fillInBanks(), r.chapter, r.section);
        ASSERT_NE(set, nullptr) << r.section;
        ASSERT_EQ(set->length(), static_cast<int>(r.lines.size())) << r.section;
        for (int k = 1; k <= set->length(); ++k) {
            SCOPED_TRACE(std::string(r.section) + " " + std::to_string(k));
            const FillInQuestion& q = *set->question(k);
            const std::vector<std::string> lines = linesOf(q);
            const char place = r.blanks[k - 1];
            EXPECT_EQ(q.number, k);
            ASSERT_EQ(static_cast<int>(lines.size()), r.lines[static_cast<size_t>(k - 1)]);
            const std::string number = std::to_string(k) + ".";
            EXPECT_EQ(lines[0].compare(0, number.size(), number), 0);
            EXPECT_NE(lines[0].substr(number.size(), 1), " ");
            for (const std::string& l : lines) {
                EXPECT_FALSE(l.empty());
                EXPECT_EQ(l.find_first_of("\r\n\t"), std::string::npos) << l;
            }
            EXPECT_FALSE(endsWith(lines.back(), " "));

            int total = 0;
            for (const std::string& l : lines) total += blanks(l);
            EXPECT_EQ(total, 1);
            const size_t last = lines.size() - 1;
            switch (place) {
            case 'o': break;
            case 'h':
                EXPECT_TRUE(endsWith(lines[0], "（）") || endsWith(lines[0], "（）。")) << lines[0];
                break;
            case 'c':
                EXPECT_TRUE(endsWith(lines[last], "（）。")) << lines[last];
                EXPECT_FALSE(programText(lines[last]));
                break;
            case 'p':
                EXPECT_EQ(blanks(lines[0]) + blanks(lines[last]), 0);
                break;
            default: ADD_FAILURE() << "place " << place;
            }
            const size_t programEnd = place == 'c' ? last : lines.size();
            for (size_t i = 1; i < programEnd; ++i) {
                EXPECT_TRUE(programText(lines[i])) << lines[i];
                EXPECT_TRUE(!endsWith(lines[i], " ") || lines[i] == "void main() ") << lines[i];
            }
        }
    }
}

// The counts over the whole of the first five chapters, as the question set has them.
TEST(FillInBanks, FollowTheFormatOfTheQuestionSet) {
    int oneLine = 0, fullStop = 0, blankFullStop = 0, withEnd1 = 0, withPrime = 0;
    std::map<std::string, int> headers, firstLineEnds;
    std::set<std::string> trailing;
    const char* const ends[] = {"（）。", "（）", "：", "。"};
    for (FillInBank bank : fillInBanks())
        for (const FillInSet& set : bank())
            for (const FillInQuestion& q : set.questions) {
                const std::vector<std::string> lines = linesOf(q);
                const std::string text = joinLines(q.stem);
                if (lines.size() == 1) {
                    ++oneLine;
                    fullStop += endsWith(text, "。");
                    blankFullStop += endsWith(text, "（）.");
                } else {
                    std::string end = "none";
                    for (const char* e : ends)
                        if (endsWith(lines[0], e)) {
                            end = e;
                            break;
                        }
                    ++firstLineEnds[end];
                }
                withEnd1 += text.find("end1") != std::string::npos;
                withPrime += text.find("″") != std::string::npos;
                for (size_t i = 0; i < lines.size(); ++i) {
                    if (lines[i].rfind("#include", 0) == 0) ++headers[lines[i]];
                    if (lines[i] == "void main() ")
                        trailing.insert(std::string(set.section) + " " + std::to_string(q.number) + ":" + std::to_string(i + 1));
                }
            }
    EXPECT_EQ(oneLine, 19);
    EXPECT_EQ(fullStop, 15);
    EXPECT_EQ(blankFullStop, 4);
    EXPECT_EQ(firstLineEnds, (std::map<std::string, int>{{"（）。", 8}, {"（）", 5}, {"：", 15}, {"。", 1}, {"none", 1}}));
    EXPECT_EQ(withEnd1, 23);
    EXPECT_EQ(withPrime, 14);
    EXPECT_EQ(headers, (std::map<std::string, int>{
                           {"#include <iostream.h>", 23}, {"#include <stdio.h>", 2}, {"#include <string.h>", 1}}));
    EXPECT_EQ(trailing, (std::set<std::string>{"选择结构 2:3", "数组 2:3", "数组 3:4", "指针 1:3"}));
}

TEST(FillInBanks, QuotedStemsAreHeldCharacterForCharacter) {
    struct Quoted {
        const char* section;
        int number;
        const char* text;
    };
    const Quoted quoted[] = {
        {"C++语言简介", 1, "1.C++程序起源于C语言，它是一种面向（）的程序设计语言。"},
        {"C++程序的开发过程", 2, "2.C++程序的头文件和源文件扩展名分别为.h和（）."},
        {"常量与变量", 1, "1.在C++中，字符串常量“It's a piece of cake.\\n”的长度是（）。"},
        {"运算符和表达式", 3, "3.设有以下变量定义，并已赋确定的值\r\nchar w;int x;float y;double z;\r\n则表达式：w*x+z-y所求得的数据类型为（）。"},
        {"数组", 1, "1.若有如下定义，则数组元素a[2][2]的值是（）\r\nint a[][3]={{1},{2,3},{4,5,6},{7}};"},
        {"运算符和表达式", 5, "5.有如下程序：\r\n#include <iostream.h>\r\nvoid main() {\r\n   char a;\r\n   a='H'-'A'+'0';\r\n"
                             "   cout<<a<<end1;\r\n}\r\n该程序运行后的输出结果是（）。"},
        {"指针", 2, "2.以下程序调用findmax函数返回数组中的最大值，请填空完成此函数：\r\n#include <iostream.h>\r\n"
                   "int findmax(int *a,int n){\r\n    int *p,*s;\r\n    for(p=a,s=a;p-a<n;p++)\r\n        if(      ) *s=*p;\r\n"
                   "    return(*s);\r\n}\r\nvoid main() {\r\n    int x[5]={12,21,14,16};\r\n    cout<<findmax(x,5)<<end1;\r\n}"},
        {"函数的定义、调用及其参数传递", 4, "4.设在主函数中有以下定义和函数调用语句，且fun函数为void类型，请写出fun()函数的首部（）。\r\n"
                                         "void main() {\r\n   double s[10][22];\r\n    int n;\r\n    ┆\r\n   fun(s);\r\n   ┆\r\n}"},
        {"变量作用域与生存周期", 1, "1.以下程序的输出结果是（）。\r\n#include <iostream.h>\r\nvoid fun() {\r\n    static int a=0;\r\n"
                                 "    a+=2;\r\n    cout<<a;\r\n}\r\nvoid main(){\r\n   int cc;\r\n   for(cc=1;cc<4;cc++)\r\n"
                                 "      fun();\r\n   cout<<end1;\r\n}"},
    };
    for (const Quoted& q : quoted) {
        const FillInSet* set = nullptr;
        for (const Row& r : rows())
            if (std::string(r.section) == q.section) set = findFillInSet(fillInBanks(), r.chapter, r.section);
        ASSERT_NE(set, nullptr) << q.section;
        EXPECT_EQ(joinLines(set->question(q.number)->stem), q.text) << q.section << " " << q.number;
    }
    // 循环结构 2 and 指针 3 keep their blanks inside a program line.
    EXPECT_EQ(linesOf(*findFillInSet(fillInBanks(), "基本控制结构", "循环结构")->question(2))[9], "        if(        )  count++;");
    EXPECT_EQ(linesOf(*findFillInSet(fillInBanks(), "数组、指针与引用", "指针")->question(3))[11], "    *n=(       );");
}

TEST(FillInBanks, AnalysisRowsHaveTheirBreaksAndNotes) {
    for (const Row& r : rows()) {
        const FillInSet* set = findFillInSet(fillInBanks(), r.chapter, r.section);
        ASSERT_NE(set, nullptr);
        for (int k = 1; k <= set->length(); ++k) {
            SCOPED_TRACE(std::string(r.section) + " " + std::to_string(k));
            const FillInQuestion& q = *set->question(k);
            EXPECT_EQ(q.first, r.first);
            EXPECT_STRNE(q.answer, "");
            const std::string shape = r.notes[static_cast<size_t>(k - 1)];
            std::vector<Note> notes(q.notes.begin(), q.notes.end());
            if (shape == "p" || shape == "b" || shape == "e") {
                ASSERT_EQ(notes.size(), 1u);
                EXPECT_EQ(notes[0].before, Break::LfLf);
                const std::string text = notes[0].text;
                if (shape == "b") {
                    EXPECT_EQ(text, " ");
                } else if (shape == "e") {
                    EXPECT_EQ(text, "");
                } else {
                    EXPECT_TRUE(text.size() > 1 && text.find_first_of("\r\n") == std::string::npos) << text;
                }
                continue;
            }
            ASSERT_EQ(notes.size(), shape.size());
            for (size_t i = 0; i < shape.size(); ++i) {
                EXPECT_EQ(notes[i].before, shape[i] == 'L' ? Break::LfLf : Break::CrLf) << i;
                EXPECT_GT(std::string(notes[i].text).size(), 1u) << i;
            }
        }
    }
}

// The rows quoted whole, composed as the retry gate shows them (LF LF first).
TEST(FillInBanks, QuotedRowsComposeCharacterForCharacter) {
    struct Quoted {
        const char* chapter;
        const char* section;
        int number;
        const char* text;
    };
    const Quoted quoted[] = {
        {"数据类型、运算符和表达式", "C++语言的数据类型", 1, "你输入的答案是：abc\n\n正确答案是：无值型\n\n "},
        {"数据类型、运算符和表达式", "运算符和表达式", 1, "你输入的答案是：abc\n\n正确答案是：?:（或条件运算符）\n\n"},
        {"函数", "函数的重载、内联和递归", 1, "你输入的答案是：abc\n\n正确答案是：inline\n\n内联函数的定义是在一般函数定义前加inline关键字。 "},
        {"数组、指针与引用", "数组", 1, "你输入的答案是：abc\n\n正确答案是：6\n\n数组元素a[2][2]即为数组中第3行第3列处的值，其值为6。 "},
    };
    for (const Quoted& q : quoted) {
        const FillInSet* set = findFillInSet(fillInBanks(), q.chapter, q.section);
        ASSERT_NE(set, nullptr) << q.section;
        EXPECT_EQ(composeAnalysis(*set->question(q.number), "abc", Break::LfLf), q.text) << q.section;
    }
}

}  // namespace
