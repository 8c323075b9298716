// The choice banks against their row metadata: set lengths, keys, line counts,
// analyses and the form of stems and options. Texts are not restated here.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "training/catalogue.h"
#include "training/choice_banks/banks.h"
#include "training/choice_banks/second_banks.h"

using namespace training;

namespace {

// Expected metadata of one choice set. It is matched to a bank set by its exact chapter and
// section names.
struct Row {
    const char* chapter;
    const char* section;
    // The length of this string also fixes how many questions the set must hold.
    const char* keys;               // one letter per question, in order
    std::vector<int> stemLines;     // per question
    std::vector<int> analysisLines; // per question; 1 = one paragraph, 0 = no analysis
    const char* lead;               // the blanks an analysis begins with
    // Maps a question number to the lead its analysis must begin with instead of lead. Most rows
    // leave it empty.
    std::map<int, const char*> leadExceptions = {};
};

// S3, S4 and S5 are runs of three, four and five ASCII spaces used as analysis leads.
const char* const S3 = "   ";
const char* const S4 = "    ";
const char* const S5 = "     ";
// Two ideographic spaces U+3000, six bytes in UTF-8.
const char* const IDEO2 = "\u3000\u3000";

// n entries of 1: one stem line, or one analysis paragraph, per question.
std::vector<int> ones(int n) { return std::vector<int>(static_cast<size_t>(n), 1); }
// The keys of at are 1-based question numbers, so they must lie in 1..n. For example,
// onesExcept(4, {{1, 2}}) yields {2, 1, 1, 1}.
std::vector<int> onesExcept(int n, std::map<int, int> at) {
    auto v = ones(n);
    for (auto [k, lines] : at) v[static_cast<size_t>(k - 1)] = lines;
    return v;
}

// Built once on first call as a function-local static. There is one row for each set, in catalogue
// order, and the last test compares the row count with the set count.
const std::vector<Row>& rows() {
    static const std::vector<Row> r = {
        {"C++语言概述", "C++语言简介", "BDC", ones(3), ones(3), S4},
        {"C++语言概述", "C++语言的基本符号和词汇", "BCACBBA", ones(7), ones(7), S4},
        {"C++语言概述", "C++程序的基本框架", "BB", ones(2), ones(2), S4},
        {"C++语言概述", "C++程序的开发过程", "BCDCDCD", ones(7), ones(7), S4},

        {"数据类型、运算符和表达式", "C++语言的数据类型", "BDDBA", {1, 1, 1, 1, 3}, ones(5), S4},
        {"数据类型、运算符和表达式", "常量与变量", "DBDDAC", ones(6), ones(6), S4},
        {"数据类型、运算符和表达式", "运算符和表达式", "DBCDAAACADAAABBCAB",
         {1, 1, 1, 3, 1, 5, 7, 8, 10, 9, 1, 8, 1, 1, 6, 1, 1, 11},
         onesExcept(18, {{11, 3}, {12, 2}, {16, 2}, {17, 2}, {18, 4}}), S3},

        {"基本控制结构", "C++语句", "CCCA", ones(4), onesExcept(4, {{1, 2}}), S3},
        {"基本控制结构", "顺序结构", "B", {7}, ones(1), S3},
        {"基本控制结构", "选择结构", "DBAB", {12, 9, 15, 9}, ones(4), S3},
        {"基本控制结构", "循环结构", "CAACABBACA", {13, 5, 11, 1, 1, 3, 16, 16, 1, 1}, onesExcept(10, {{1, 2}}), S4},

        {"数组、指针与引用", "数组", "BDCBDBABDDCADA", {1, 1, 1, 3, 1, 1, 1, 3, 4, 1, 1, 1, 1, 15}, ones(14), S3},
        {"数组、指针与引用", "指针", "DBAADBADACACDDAAABDBCCBA",
         {1, 7, 10, 1, 8, 18, 1, 4, 1, 1, 1, 1, 2, 4, 1, 10, 8, 3, 12, 8, 8, 8, 23, 13},
         onesExcept(24, {{3, 5}, {7, 5}}), S3},
        {"数组、指针与引用", "引用", "AB", {1, 6}, {2, 1}, S3},

        {"函数", "函数的定义、调用及其参数传递", "CBBBDBCDDCBCB", {17, 1, 1, 1, 1, 1, 1, 3, 1, 10, 13, 17, 25},
         onesExcept(13, {{2, 4}}), S3},
        {"函数", "函数的重载、内联和递归", "DCACACCB", {1, 1, 1, 1, 10, 25, 13, 1},
         onesExcept(8, {{1, 6}, {3, 2}, {6, 2}}), S3, {{3, " \u3000 "}}},
        {"函数", "变量作用域与生存周期", "CDCDBDCAA", {15, 16, 1, 1, 1, 1, 1, 1, 15},
         onesExcept(9, {{1, 6}, {2, 5}, {3, 5}, {5, 4}}), S3, {{3, " \u3000"}}},

        {"类和对象", "类和对象的定义", "ACCACABCDDBAAA", onesExcept(14, {{6, 9}}), onesExcept(14, {{6, 11}}), S4,
         {{6, S5}, {7, IDEO2}, {13, IDEO2}}},
        {"类和对象", "构造函数和析构函数", "DDDDA", ones(5), ones(5), S4},
        {"类和对象", "静态成员和常成员", "DCB", {1, 20, 16}, ones(3), S4},
        {"类和对象", "this指针", "CC", {1, 22}, ones(2), S4},
        {"类和对象", "友元", "BCDC", {1, 1, 1, 22}, ones(4), S4},
        {"类和对象", "对象数组与成员对象", "D", ones(1), ones(1), S4},

        {"继承或派生", "继承与派生", "DDBBCBCB", {1, 20, 33, 4, 1, 1, 1, 1}, onesExcept(8, {{1, 4}}), S4},
        {"继承或派生", "虚基类", "D", {24}, ones(1), S4},
        {"继承或派生", "虚函数与多态性", "CAADADCADADA", onesExcept(12, {{10, 20}, {11, 22}, {12, 22}}), ones(12), S4},

        {"运算符重载", "运算符函数", "DB", {1, 4}, {3, 1}, S4},
        {"运算符重载", "运算符重载", "AC", ones(2), {4, 1}, S4},
        {"模板", "函数模板", "ADCC", {1, 1, 4, 1}, {1, 3, 1, 1}, S4},
        {"模板", "类模板", "B", ones(1), ones(1), S4},

        {"C++流", "C++流的概念", "ADDACCB", onesExcept(7, {{1, 5}}), ones(7), S4},
        {"C++流", "输入输出的格式控制", "BBCCBC", {2, 8, 1, 1, 9, 9}, ones(6), S4},
        {"C++流", "文件流", "D", ones(1), ones(1), S4},

        {"数据结构与算法", "算法", "CDCD", ones(4), ones(4), S4},
        {"数据结构与算法", "数据结构的基本概念", "BBB", ones(3), ones(3), S4},
        {"数据结构与算法", "线性表及其顺序存储结构", "CD", ones(2), ones(2), S4},
        {"数据结构与算法", "栈和队列", "CCBAC", ones(5), ones(5), S3},
        {"数据结构与算法", "线性链表", "DDB", ones(3), ones(3), S3},
        {"数据结构与算法", "树与二叉树", "DCDA", ones(4), ones(4), S3},
        {"数据结构与算法", "查找技术", "ACA", ones(3), ones(3), S3},
        {"数据结构与算法", "排序技术", "DB", ones(2), ones(2), S3},

        {"程序设计基础", "程序设计方法与风格", "CC", ones(2), ones(2), S3},
        {"程序设计基础", "结构化程序设计", "ABD", ones(3), ones(3), S3},
        {"程序设计基础", "面向对象的程序设计", "DAA", ones(3), ones(3), S3},

        {"软件工程基础", "软件工程基本概念", "DDCCDC", ones(6), ones(6), S3},
        {"软件工程基础", "结构化分析方法", "ABDBD", ones(5), ones(5), S3},
        {"软件工程基础", "结构化设计方法", "BCA", ones(3), ones(3), S3},
        {"软件工程基础", "软件测试", "DACAADA", ones(7), ones(7), S3},
        {"软件工程基础", "程序调试", "B", ones(1), ones(1), S3},

        {"数据库设计基础", "数据库系统的基本概念", "AAABD", ones(5), ones(5), S3},
        {"数据库设计基础", "数据模型", "BADDACC", ones(7), onesExcept(7, {{6, 0}, {7, 0}}), S3},
        {"数据库设计基础", "关系代数", "CBCBA", ones(5), ones(5), S3},
        {"数据库设计基础", "数据库设计与管理", "ABCD", ones(4), ones(4), S3},
    };
    return r;
}

// The run of blanks (ASCII or ideographic) a line begins with.
std::string leadingBlanks(const std::string& s) {
    size_t i = 0;
    while (i < s.size()) {
        if (s[i] == ' ') ++i;
        else if (s.compare(i, 3, "\u3000") == 0) i += 3;
        else break;
    }
    // The prefix comes back as bytes, so it can be compared directly with a row's lead string. A
    // line without blanks yields "".
    return s.substr(0, i);
}

// True when a CR or an LF appears anywhere in the string.
bool hasLineBreak(const char* s) { return std::string(s).find_first_of("\r\n") != std::string::npos; }

// The banks of the first window, then those of the second, each in chooser order.
constexpr ChoiceBank kAllBanks[] = {
    banks::cppOverview,    banks::dataTypes,      banks::controlStructures,   banks::arraysPointers,
    banks::functions,      banks::classesObjects, banks::inheritance,         banks::operatorOverloading,
    banks::templates,      banks::streams,        banks::dataStructures,      banks::programmingBasics,
    banks::softwareEngineering, banks::databaseDesign,
};

// Flattens the banks in kAllBanks order and each bank's sets in their own order.
// SetsFollowTheCatalogue compares exactly this order with the catalogue.
std::vector<const ChoiceSet*> allSets() {
    std::vector<const ChoiceSet*> out;
    for (ChoiceBank bank : kAllBanks)
        for (const ChoiceSet& s : bank()) out.push_back(&s);
    return out;
}

// Linear search over every set by exact byte comparison of both names. The first match wins, and
// nullptr means no such set. The full list is rebuilt on each call.
const ChoiceSet* setOf(const char* chapter, const char* section) {
    for (const ChoiceSet* s : allSets())
        if (std::string(s->chapter) == chapter && std::string(s->section) == section) return s;
    return nullptr;
}

}  // namespace

// Walks the row table and checks each matching set question by question. The walk also sums the
// question counts for the total at the end.
TEST(ChoiceBanks, EverySetMatchesItsRow) {
    int total = 0;
    for (const Row& row : rows()) {
        SCOPED_TRACE(std::string(row.chapter) + " / " + row.section);
        const ChoiceSet* set = setOf(row.chapter, row.section);
        ASSERT_NE(set, nullptr);
        const std::string keys = row.keys;
        // These are assertions rather than expectations because the loop below indexes keys and
        // both line vectors by question number.
        ASSERT_EQ(set->length(), static_cast<int>(keys.size()));
        ASSERT_EQ(row.stemLines.size(), keys.size());
        ASSERT_EQ(row.analysisLines.size(), keys.size());
        total += set->length();
        for (int k = 1; k <= set->length(); ++k) {
            SCOPED_TRACE("No. " + std::to_string(k));
            // question() is 1-based. Its null result outside 1..length is checked in
            // LookupComparesBothNamesExactly.
            const ChoiceQuestion& q = *set->question(k);
            const size_t i = static_cast<size_t>(k - 1);
            EXPECT_EQ(q.number, k);
            EXPECT_EQ(q.key, keys[i]);
            EXPECT_EQ(static_cast<int>(q.stem.size()), row.stemLines[i]);
            EXPECT_EQ(static_cast<int>(q.analysis.size()), row.analysisLines[i]);
            // A question with no analysis, such as 数据模型 questions 6 and 7, has no lead to check.
            if (q.analysis.size() == 0) continue;
            const auto exception = row.leadExceptions.find(k);
            // For 类和对象的定义, question 6 must lead with S5, questions 7 and 13 with IDEO2, and all
            // the others with the row's S4.
            const std::string lead = exception != row.leadExceptions.end() ? exception->second : row.lead;
            EXPECT_EQ(leadingBlanks(*q.analysis.begin()), lead);
        }
    }
    // The five chapters trained in Form6 hold 19+29+19+40+30 = 137 questions. The chapters trained
    // in Form47 hold 150.
    EXPECT_EQ(total, 137 + 150);
}

TEST(ChoiceBanks, StemsAndOptionsHaveTheirShape) {
    for (const ChoiceSet* set : allSets()) {
        for (const ChoiceQuestion& q : set->questions) {
            SCOPED_TRACE(std::string(set->section) + " No. " + std::to_string(q.number));
            // The stem opens with its own number and a point (in one section after a blank).
            const std::string first = *q.stem.begin();
            const std::string number = std::to_string(q.number) + ".";
            // Question 3, for example, must open with "3." or with " 3.".
            EXPECT_TRUE(first.rfind(number, 0) == 0 || first.rfind(" " + number, 0) == 0) << first;
            for (const char* line : q.stem) {
                EXPECT_FALSE(std::string(line).empty());
                EXPECT_FALSE(hasLineBreak(line));  // lines are joined when shown
            }
            // Analysis lines are also joined when they are shown, so none may carry its own break.
            for (const char* line : q.analysis) EXPECT_FALSE(hasLineBreak(line));
            std::set<std::string> distinct;
            // There are four options, labelled "(A)" to "(D)" in order. Each must have text after
            // its label.
            for (int i = 0; i < 4; ++i) {
                const std::string option = q.options[static_cast<size_t>(i)];
                const std::string prefix = std::string("(") + static_cast<char>('A' + i) + ")";
                EXPECT_EQ(option.rfind(prefix, 0), 0u) << option;
                EXPECT_GT(option.size(), prefix.size());
                // The label is stripped before the texts are compared, so two options that differ
                // only in their letter count as the same.
                distinct.insert(option.substr(prefix.size()));
            }
            EXPECT_EQ(distinct.size(), 4u) << "two options read the same";
        }
    }
}

// The expected list is the catalogue with 动态存储分配 left out. Comparing whole vectors checks order,
// completeness and the absence of extra sets at once.
TEST(ChoiceBanks, SetsFollowTheCatalogueAndLeaveDynamicStorageWithout) {
    std::vector<std::string> expected;
    for (const Chapter& c : chapters()) {
        for (const Section& s : c.sections)
            if (std::string(s.name) != "动态存储分配") expected.push_back(std::string(c.name) + "/" + s.name);
    }
    std::vector<std::string> actual;
    for (const ChoiceSet* s : allSets()) actual.push_back(std::string(s->chapter) + "/" + s->section);
    EXPECT_EQ(actual, expected);
    // This ties the row table to the banks as well: one row per set, 53 in all.
    EXPECT_EQ(actual.size(), rows().size());
}

// findChoiceSet searches only the banks it is given. Both names must match byte for byte, so a
// trailing blank, an ASCII comma for 、 or a chapter that does not own the section all miss.
TEST(ChoiceBanks, LookupComparesBothNamesExactly) {
    const ChoiceBank first[] = {banks::functions};
    EXPECT_NE(findChoiceSet(first, "函数", "函数的重载、内联和递归"), nullptr);
    EXPECT_EQ(findChoiceSet(first, "函数 ", "函数的重载、内联和递归"), nullptr);
    EXPECT_EQ(findChoiceSet(first, "函数", "函数的重载,内联和递归"), nullptr);
    EXPECT_EQ(findChoiceSet(first, "数组、指针与引用", "函数的重载、内联和递归"), nullptr);
    const ChoiceSet* set = findChoiceSet(first, "函数", "变量作用域与生存周期");
    ASSERT_NE(set, nullptr);
    // Numbers outside 1..length give nullptr, not the nearest question.
    EXPECT_EQ(set->question(0), nullptr);
    EXPECT_EQ(set->question(set->length() + 1), nullptr);
}

// CR LF goes only between lines. An empty line still yields its own empty segment, and an empty
// list yields "".
TEST(ChoiceBanks, JoinedLinesUseCrLfWithNothingAfterTheLast) {
    EXPECT_EQ(joinLines({"a", "", "b "}), "a\r\n\r\nb ");
    EXPECT_EQ(joinLines({"{", "{"}), "{\r\n{");
    EXPECT_EQ(joinLines({}), "");
}

namespace {

// Byte-wise suffix test. It is false when the tail is longer than s.
bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Counts occurrences that do not overlap, since each search resumes after the last match. For
// example, "（）（）" contains "（）" twice.
size_t count(const std::string& s, const std::string& what) {
    size_t n = 0;
    for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + what.size())) ++n;
    return n;
}

// Like allSets, but limited to the listed banks, in the order they are given.
std::vector<const ChoiceSet*> setsOf(std::initializer_list<ChoiceBank> list) {
    std::vector<const ChoiceSet*> out;
    for (ChoiceBank bank : list)
        for (const ChoiceSet& s : bank()) out.push_back(&s);
    return out;
}

}  // namespace

// The chapter quiz shows these questions as they are, so they keep its shape:
// one answer gap, no trailing blank, the caption prefix of their chapter.
TEST(ChoiceBanks, LaterCppQuestionsKeepTheShapeTheQuizShows) {
    // Section/number ids of the two stems that end in a colon and have no （） gap.
    const std::set<std::string> colonEnded = {"静态成员和常成员/2", "静态成员和常成员/3"};
    // Section/number/letter ids of the only options that may end with a blank.
    const std::set<std::string> blankEndedCaptions = {"类和对象的定义/2/C", "类和对象的定义/3/A"};
    for (const ChoiceSet* set : setsOf({banks::classesObjects, banks::inheritance, banks::operatorOverloading,
                                        banks::templates, banks::streams})) {
        // Options in the 模板 chapter have no blank after their "(A)" label. Every other chapter
        // here has one.
        const bool noBlankAfterLetter = std::string(set->chapter) == "模板";
        for (const ChoiceQuestion& q : set->questions) {
            const std::string id = std::string(set->section) + "/" + std::to_string(q.number);
            SCOPED_TRACE(id);
            // The gaps are counted over the joined stem, so it does not matter which line holds
            // the gap.
            const std::string stem = joinLines(q.stem);
            if (colonEnded.count(id)) {
                EXPECT_EQ(count(stem, "（）"), 0u);
                EXPECT_TRUE(endsWith(stem, "：")) << stem;
            } else {
                EXPECT_EQ(count(stem, "（）"), 1u) << stem;
            }
            for (const char* line : q.stem) {
                EXPECT_FALSE(endsWith(line, " ")) << line;
            }
            for (int i = 0; i < 4; ++i) {
                const std::string option = q.options[static_cast<size_t>(i)];
                const char letter = static_cast<char>('A' + i);
                // option[3] is the byte right after the three-byte "(A)" label.
                EXPECT_EQ(option[3] == ' ', !noBlankAfterLetter) << option;
                EXPECT_EQ(endsWith(option, " "), blankEndedCaptions.count(id + "/" + letter) == 1) << option;
            }
        }
    }
}

// Foundation stems are one sentence with one gap: full-width parentheses
// around up to three blanks, or ASCII ones around two.
TEST(ChoiceBanks, FoundationStemsAreOneLineWithOneGap) {
    // Covers only the four Foundation banks, whose stems are all checked to be single lines.
    for (const ChoiceSet* set : setsOf({banks::dataStructures, banks::programmingBasics, banks::softwareEngineering,
                                        banks::databaseDesign})) {
        for (const ChoiceQuestion& q : set->questions) {
            SCOPED_TRACE(std::string(set->section) + " No. " + std::to_string(q.number));
            // An assertion, because the next line reads only the first line.
            ASSERT_EQ(q.stem.size(), 1u);
            const std::string stem = *q.stem.begin();
            // ASCII parentheses count only with exactly two spaces inside. Full-width ones count
            // with zero to three ASCII spaces. Each pattern is counted on its own, and the sum
            // must be 1.
            size_t gaps = count(stem, "(  )");
            for (const char* blanks : {"", " ", "  ", "   "}) gaps += count(stem, std::string("（") + blanks + "）");
            EXPECT_EQ(gaps, 1u) << stem;
        }
    }
}

// A copied analysis is the usual slip when questions are written in a row.
TEST(ChoiceBanks, NoTwoQuestionsOfAChapterShareAnAnalysis) {
    // The five chapters trained in Form6 are left out of this check.
    for (ChoiceBank bank : {banks::classesObjects, banks::inheritance, banks::operatorOverloading, banks::templates,
                            banks::streams, banks::dataStructures, banks::programmingBasics, banks::softwareEngineering,
                            banks::databaseDesign}) {
        // seen is rebuilt for each bank, so the same analysis in two different chapters is
        // allowed.
        std::map<std::string, std::string> seen;
        for (const ChoiceSet& set : bank()) {
            for (const ChoiceQuestion& q : set.questions) {
                if (q.analysis.size() == 0) continue;
                const std::string where = std::string(set.section) + " No. " + std::to_string(q.number);
                // emplace keeps an existing entry, so when fresh is false, it->second names the
                // earlier question that holds the same text.
                const auto [it, fresh] = seen.emplace(joinLines(q.analysis), where);
                EXPECT_TRUE(fresh) << where << " repeats " << it->second;
            }
        }
    }
}

// "运算符重载" names both a chapter and one of its sections.
TEST(ChoiceBanks, TheSectionNamedLikeItsChapterIsFoundByBothNames) {
    // The search is limited to these two banks, so chapter names from any other bank miss.
    const ChoiceBank second[] = {banks::operatorOverloading, banks::templates};
    struct Case {
        const char* chapter;
        const char* section;
        const char* firstStemBegins;  // empty: no set
    };
    const Case cases[] = {
        {"运算符重载", "运算符函数", "1.在C++的下列函数中"},
        {"运算符重载", "运算符重载", "1.下列运算符中，（）在C++中不能重载"},
        {"模板", "运算符重载", ""},
        {"运算符函数", "运算符重载", ""},
        {"模板", "类模板", "1.关于类模板"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.chapter) + " / " + c.section);
        const ChoiceSet* set = findChoiceSet(second, c.chapter, c.section);
        // An empty firstStemBegins marks a pair that must not resolve.
        if (*c.firstStemBegins == '\0') {
            EXPECT_EQ(set, nullptr);
            continue;
        }
        ASSERT_NE(set, nullptr);
        // Prefix test on the first line of question 1, which tells the two sets apart.
        EXPECT_EQ(std::string(*set->question(1)->stem.begin()).rfind(c.firstStemBegins, 0), 0u);
    }
}
