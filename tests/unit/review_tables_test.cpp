// The review tables against the papers: every table present answers as its
// paper's grader counts right, where each paper's entries explain, and paper 1's
// entries read as written.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "paper/p01/paper01.h"
#include "paper/papers.h"
#include "results/review.h"
#include "support/paper_checks.h"

using paper::PaperSpec;
using paper::ReviewEntry;

namespace {

const std::string AnswerMark = "正确答案：";

// The answer an entry names: what follows "正确答案：", further answer lines joined by CR LF.
std::string namedAnswer(const ReviewEntry& e) {
    if (e.answer.empty()) return {};
    const size_t at = e.answer.front().find(AnswerMark);
    if (at == std::string::npos) return {};
    std::string a = e.answer.front().substr(at + AnswerMark.size());
    for (size_t i = 1; i < e.answer.size(); ++i) a += "\r\n" + e.answer[i];
    return a;
}

// The key, half-width or full-width ("Ｃ" stands for the same option as "C");
// several accepted letters are named all, joined by "或" ("B或D").
bool namesKey(const std::string& named, const paper::ChoiceEntry& c) {
    if (named == c.keyNamed()) return true;
    if (c.key.size() != 1) return false;
    const std::string fullWidth = {'\xEF', '\xBC', static_cast<char>('\xA1' + (c.key[0] - 'A'))};
    return named == fullWidth;
}

bool accepted(const std::string& s, const std::vector<std::string>& list) {
    for (const std::string& a : list)
        if (s == a) return true;
    return false;
}

// Full-width forms of ASCII characters (U+FF01 to U+FF5E) read as those
// characters, as "1：N" names the "1:N" a grader accepts.
std::string halfWidth(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size();) {
        if (static_cast<unsigned char>(s[i]) == 0xEF && i + 2 < s.size()) {
            const unsigned cp = (0xFu << 12) | ((static_cast<unsigned char>(s[i + 1]) & 0x3Fu) << 6) |
                                (static_cast<unsigned char>(s[i + 2]) & 0x3Fu);
            if (cp >= 0xFF01 && cp <= 0xFF5E) {
                out += static_cast<char>(cp - 0xFEE0);
                i += 3;
                continue;
            }
        }
        out += s[i++];
    }
    return out;
}

// An accepted string, or several joined by "或", as in "x+y++或x+(y++)" or
// "成员访问运算符（或″->″）": each of them accepted, full-width or not.
bool namesAccepted(const std::string& answer, const std::vector<std::string>& list) {
    if (accepted(answer, list)) return true;
    const std::string Or = "或";
    std::vector<std::string> parts;
    for (size_t from = 0;;) {
        const size_t at = answer.find(Or, from);
        parts.push_back(answer.substr(from, at - from));
        if (at == std::string::npos) break;
        from = at + Or.size();
    }
    if (parts.size() < 2) return false;
    for (std::string p : parts) {
        for (bool trimmed = true; trimmed;) {
            trimmed = false;
            for (const std::string t : {"（", "）", "″"}) {
                if (p.starts_with(t)) p.erase(0, t.size()), trimmed = true;
                if (p.ends_with(t)) p.erase(p.size() - t.size()), trimmed = true;
            }
        }
        if (!accepted(p, list) && !accepted(halfWidth(p), list)) return false;
    }
    return true;
}

}  // namespace

TEST(ReviewTables, EveryAnswerNamesTheKeyOrAStringTheGraderAccepts) {
    for (const PaperSpec* p : paper::allPapers()) {
        if (!p->review || p->review().empty()) continue;  // not written yet
        const std::vector<ReviewEntry>& table = p->review();
        ASSERT_EQ(table.size(), 50u) << "paper " << p->number;
        for (int k = 1; k <= 35; ++k) {
            const ReviewEntry& e = table[static_cast<size_t>(k - 1)];
            const paper::ChoiceEntry& c = p->choices[static_cast<size_t>(k - 1)];
            EXPECT_EQ(e.answer.size(), 1u) << "paper " << p->number << ", choice " << k;
            EXPECT_TRUE(namesKey(namedAnswer(e), c))
                << "paper " << p->number << ", choice " << k << ": \"" << namedAnswer(e) << "\", key " << c.key;
        }
        for (int n = 1; n <= 15; ++n) {
            const ReviewEntry& e = table[static_cast<size_t>(35 + n - 1)];
            const std::vector<std::string>& list = p->blanks[static_cast<size_t>(n - 1)].accepted;
            EXPECT_TRUE(namesAccepted(namedAnswer(e), list))
                << "paper " << p->number << ", blank [" << n << "]: \"" << namedAnswer(e) << "\", grader accepts \""
                << (list.empty() ? std::string() : list.front()) << "\"" << (list.size() > 1 ? " and more" : "");
        }
    }
}

TEST(ReviewTables, EveryEntryIsLinesWithoutBreaksAndWithoutEmptyLines) {
    for (const PaperSpec* p : paper::allPapers()) {
        if (!p->review || p->review().empty()) continue;  // not written yet
        for (int item = 1; item <= results::ReviewItems; ++item) {
            const std::vector<std::string> lines = results::reviewLines(*p, item);
            const size_t answerLines = p->review()[static_cast<size_t>(item - 1)].answer.size();
            EXPECT_GT(lines.size(), answerLines) << "paper " << p->number << ", item " << item << ": no question lines";
            for (const std::string& l : lines) {
                EXPECT_FALSE(l.empty()) << "paper " << p->number << ", item " << item;
                EXPECT_EQ(l.find_first_of("\r\n"), std::string::npos) << "paper " << p->number << ", item " << item;
            }
        }
    }
}

namespace {

// Where each paper's entries explain and how: choice 1 to 10 end with their
// answer and every other entry explains in one line that opens with "评析：",
// but for a paper's departures.
struct ReviewShape {
    int paper;
    bool explains = true;                      // false: no entry has an analysis
    std::map<int, size_t> analysisLines = {};  // items that explain in other than one line, or not at all
    std::map<int, std::string> openings = {};  // analyses that open otherwise than with "评析："
    std::map<int, size_t> answerLines = {};    // blank entries whose answer runs over several lines
    std::set<int> choicesOtherwise = {};       // choice entries whose question lines are not the jump text
};

const ReviewShape kReviews[] = {
    {.paper = 1, .analysisLines = {{35 + 12, 0}}, .choicesOtherwise = {16, 27, 33, 34}},
    {.paper = 2,
     .analysisLines = {{19, 2}, {34, 10}, {35 + 7, 6}, {35 + 12, 0}, {35 + 13, 0}},
     .answerLines = {{35 + 8, 3}}},
    {.paper = 3,
     .analysisLines = {{20, 3}, {35 + 9, 0}, {35 + 12, 2}, {35 + 13, 0}},
     .openings = {{35 + 15, "通过两个"}},
     .answerLines = {{35 + 15, 2}},
     .choicesOtherwise = {29}},
    {.paper = 4, .analysisLines = {{20, 2}}, .openings = {{35 + 5, "评析本题"}}, .choicesOtherwise = {31}},
    {.paper = 5,
     .analysisLines = {{35 + 6, 0}},
     .openings = {{35 + 4, "[4]评析："}, {35 + 5, " 评析："}, {35 + 11, " 评析："}}},
    {.paper = 6, .analysisLines = {{30, 2}, {35 + 11, 0}, {35 + 13, 0}}},
    {.paper = 7, .analysisLines = {{35 + 11, 0}}},
    {.paper = 8, .analysisLines = {{35 + 4, 0}, {35 + 9, 0}, {35 + 11, 0}}, .answerLines = {{35 + 8, 6}}},
    {.paper = 9, .analysisLines = {{13, 2}, {16, 7}, {35, 2}, {35 + 5, 0}, {35 + 7, 4}, {35 + 12, 0}, {35 + 13, 0}}},
    {.paper = 10, .explains = false},
};

}  // namespace

TEST(ReviewTables, AnalysesWhereTheEntriesHaveThem) {
    std::set<int> shaped;
    for (const ReviewShape& s : kReviews) {
        shaped.insert(s.paper);
        const std::vector<ReviewEntry>& table = paper::paperNumbered(s.paper)->review();
        for (int item = 1; item <= results::ReviewItems; ++item) {
            SCOPED_TRACE("paper " + std::to_string(s.paper) + ", item " + std::to_string(item));
            const ReviewEntry& e = table[static_cast<size_t>(item - 1)];
            const auto lines = s.analysisLines.find(item);
            const size_t want = !s.explains || item <= 10 ? 0 : lines != s.analysisLines.end() ? lines->second : 1;
            ASSERT_EQ(e.analysis.size(), want);
            if (!want) continue;
            const auto opening = s.openings.find(item);
            const std::string opens = opening != s.openings.end() ? opening->second : "评析：";
            EXPECT_EQ(e.analysis.front().rfind(opens, 0), 0u) << e.analysis.front();
            for (size_t i = 1; i < want; ++i) EXPECT_NE(e.analysis[i].rfind("评析", 0), 0u) << "line " << i + 1;
        }
    }
    for (const PaperSpec* p : paper::allPapers()) EXPECT_TRUE(shaped.contains(p->number)) << p->formName;
}

// An answer takes one line; only an output of several lines goes on over more.
TEST(ReviewTables, AnswersTakeOneLineButOutputsOfSeveral) {
    for (const ReviewShape& s : kReviews) {
        const std::vector<ReviewEntry>& table = paper::paperNumbered(s.paper)->review();
        for (int item = 1; item <= results::ReviewItems; ++item) {
            const auto lines = s.answerLines.find(item);
            EXPECT_EQ(table[static_cast<size_t>(item - 1)].answer.size(), lines != s.answerLines.end() ? lines->second : 1u)
                << "paper " << s.paper << ", item " << item;
        }
    }
}

// A choice entry shows its question as the question's number does, but where a paper's entry is its own.
TEST(ReviewTables, ChoiceEntriesRepeatTheJumpText) {
    for (const ReviewShape& s : kReviews) {
        const PaperSpec& p = *paper::paperNumbered(s.paper);
        for (int k = 1; k <= 35; ++k) {
            EXPECT_EQ(testing_support::reviewQuestionLines(p, k) == p.questions()[static_cast<size_t>(k - 1)].jump,
                      !s.choicesOtherwise.contains(k))
                << "paper " << s.paper << ", choice " << k;
        }
    }
}

// The entries written out in full whose question lines come from the
// paper's own records: jump texts, the 上一题/下一题 text of (34), and the
// listing of fill-in 9 without its final line break.
TEST(ReviewTables, Paper1EntriesQuotedInFull) {
    struct Case {
        int item;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {23, {
             "23.C++语言中关于构造函数的说法正确的是（）",
             "(A)构造函数的函数名不必和类名相同    (B) 构造函数只能有一个",
             "(C) 每个类必定有构造函数       (D)构造函数必有返回值",
             "正确答案：Ｃ",
             "评析：本题主要考查构造函数的概念。构造函数的函数名必须和类名相同；构造函数可以有一个，也可以有多个；构造函数没有返回值。构造函数可以被重载。",
        }},
        {26, {
             "26.虚函数必须是类的（）",
             "(A) 成员函数    (B)友元函数",
             "(C)构造函数      (D)析构函数",
             "正确答案：A",
             "评析：本题主要考查虚函数的基本概念。虚函数只能是类的成员函数，不能是构造函数或析构函数。虚函数可以是另一个类的友元函数。",
        }},
        {31, {
             "31.语句cout< < sitprecision(2)< < 1024.4567;的输出结果为（）",
             "(A) 1024.4567    (B)1024",
             "(C)1024.45      (D) le+003",
             "正确答案：Ｄ",
             "评析：本题主要考查setprecision()函数的考查。setprecision()函数为设置小数位数。Ｃ＋＋中Ｉ／Ｏ流各种函数的使用例如：stew(),setfill().",
        }},
        {34, {
             "34.下面程序输出的结果为（）。",
             "#include″iostream.h″",
             "class A",
             "  {",
             "  public:",
             " A( ){cout< <″ CLASS A″< <endl;}",
             "~A( ){ }",
             "};",
             "class B:public A",
             "{",
             "public:",
             "B( ){cout< < ″ CLASS B″< < endl;}",
             "~B( ){}",
             "};",
             "void main( )",
             "{",
             "A*P;",
             "P=new B;",
             "B*q;",
             "q=new B;",
             "}",
             "(A)CLASS A ",
             "   CLASS B",
             "(B)CLASS A",
             "   CLASS B",
             "   CLASS B",
             "(C)CLASS A",
             "   CLASS B",
             "   CLASS A",
             "   CLASS B",
             "(D)CLASS A ",
             "   CLASS B",
             "   CLASS B",
             "   CLASS B",
             "正确答案：C",
             "评析：本题主要考查类的继承和实例化。每实例比一个类就要调用其构造函数，结束运行该实例后调用析构函数。类的实例化和构造函数、析构函数的调用方式和何时调用。",
        }},
        {35, {
             "35.C++语言函数中不能由系统自动生成的是（）。",
             "(A)析构函数     (B) 构造函数",
             "(C) 内联函数    (D) 拷贝构造函数",
             "正确答案：Ｃ",
             "评析：本题主要考查一个类中由系统自动生成的函数。一个类中由系统自动生成的函数有构造函数，析构函数，拷贝构造函数。内联函数只能由用户自己定义。类能自动生成的函数，尤其注意构造函数和析构函数，还有拷贝构造函数。",
        }},
        {44, {
             "9.语句int *i;i=new int[10];,释放指针i的语句是___【9】_____ 。",
             "#include <iostream.h>",
             "int f(int);",
             "int main(){",
             "int i;",
             "for(i=0;i<5;i++)  cout<<f(i)<<\";",
             "return 0;",
             "}",
             "int f(int i){",
             "static int k=1;",
             "for(;i>0;i--)  k+=i;",
             "return k;",
             "}",
             "[9]题正确答案：delete[]i",
             "评析：本题主要考查new和delete 的用法。申请内存空间时用new，释放内存空间用delete.new和delete的运用和malloc,free的运用。",
        }},
    };
    const PaperSpec& p = paper::p01::spec();
    for (const Case& c : cases)
        EXPECT_EQ(results::reviewText(p, c.item), paper::composeQuestionText(c.lines)) << "item " << c.item;
}
