// The choice banks against their row metadata: set lengths, keys, line counts,
// analyses and the form of stems and options. Texts are not restated here.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "training/catalogue.h"
#include "training/choice_banks/banks.h"

using namespace training;

namespace {

struct Row {
    const char* chapter;
    const char* section;
    const char* keys;               // one letter per question, in order
    std::vector<int> stemLines;     // per question
    std::vector<int> analysisLines; // per question; 1 = one paragraph
    const char* lead;               // the blanks an analysis begins with
    std::map<int, const char*> leadExceptions = {};
};

const char* const S3 = "   ";
const char* const S4 = "    ";

std::vector<int> ones(int n) { return std::vector<int>(static_cast<size_t>(n), 1); }
std::vector<int> onesExcept(int n, std::map<int, int> at) {
    auto v = ones(n);
    for (auto [k, lines] : at) v[static_cast<size_t>(k - 1)] = lines;
    return v;
}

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
    return s.substr(0, i);
}

bool hasLineBreak(const char* s) { return std::string(s).find_first_of("\r\n") != std::string::npos; }

std::vector<const ChoiceSet*> allSets() {
    std::vector<const ChoiceSet*> out;
    for (ChoiceBank bank : {banks::cppOverview, banks::dataTypes, banks::controlStructures, banks::arraysPointers,
                            banks::functions})
        for (const ChoiceSet& s : bank()) out.push_back(&s);
    return out;
}

const ChoiceSet* setOf(const char* chapter, const char* section) {
    for (const ChoiceSet* s : allSets())
        if (std::string(s->chapter) == chapter && std::string(s->section) == section) return s;
    return nullptr;
}

}  // namespace

TEST(ChoiceBanks, EverySetMatchesItsRow) {
    int total = 0;
    for (const Row& row : rows()) {
        SCOPED_TRACE(std::string(row.chapter) + " / " + row.section);
        const ChoiceSet* set = setOf(row.chapter, row.section);
        ASSERT_NE(set, nullptr);
        const std::string keys = row.keys;
        ASSERT_EQ(set->length(), static_cast<int>(keys.size()));
        ASSERT_EQ(row.stemLines.size(), keys.size());
        ASSERT_EQ(row.analysisLines.size(), keys.size());
        total += set->length();
        for (int k = 1; k <= set->length(); ++k) {
            SCOPED_TRACE("No. " + std::to_string(k));
            const ChoiceQuestion& q = *set->question(k);
            const size_t i = static_cast<size_t>(k - 1);
            EXPECT_EQ(q.number, k);
            EXPECT_EQ(q.key, keys[i]);
            EXPECT_EQ(static_cast<int>(q.stem.size()), row.stemLines[i]);
            EXPECT_EQ(static_cast<int>(q.analysis.size()), row.analysisLines[i]);
            const auto exception = row.leadExceptions.find(k);
            const std::string lead = exception != row.leadExceptions.end() ? exception->second : row.lead;
            ASSERT_GT(q.analysis.size(), 0u);
            EXPECT_EQ(leadingBlanks(*q.analysis.begin()), lead);
        }
    }
    EXPECT_EQ(total, 137);
}

TEST(ChoiceBanks, StemsAndOptionsHaveTheirShape) {
    for (const ChoiceSet* set : allSets()) {
        for (const ChoiceQuestion& q : set->questions) {
            SCOPED_TRACE(std::string(set->section) + " No. " + std::to_string(q.number));
            // The stem opens with its own number and a point (in one section after a blank).
            const std::string first = *q.stem.begin();
            const std::string number = std::to_string(q.number) + ".";
            EXPECT_TRUE(first.rfind(number, 0) == 0 || first.rfind(" " + number, 0) == 0) << first;
            for (const char* line : q.stem) {
                EXPECT_FALSE(std::string(line).empty());
                EXPECT_FALSE(hasLineBreak(line));  // lines are joined when shown
            }
            for (const char* line : q.analysis) EXPECT_FALSE(hasLineBreak(line));
            std::set<std::string> distinct;
            for (int i = 0; i < 4; ++i) {
                const std::string option = q.options[static_cast<size_t>(i)];
                const std::string prefix = std::string("(") + static_cast<char>('A' + i) + ")";
                EXPECT_EQ(option.rfind(prefix, 0), 0u) << option;
                EXPECT_GT(option.size(), prefix.size());
                distinct.insert(option.substr(prefix.size()));
            }
            EXPECT_EQ(distinct.size(), 4u) << "two options read the same";
        }
    }
}

TEST(ChoiceBanks, SetsFollowTheCatalogueAndLeaveDynamicStorageWithout) {
    std::vector<std::string> expected;
    for (const Chapter& c : chapters()) {
        if (c.option > 4) continue;
        for (const Section& s : c.sections)
            if (std::string(s.name) != "动态存储分配") expected.push_back(std::string(c.name) + "/" + s.name);
    }
    std::vector<std::string> actual;
    for (const ChoiceSet* s : allSets()) actual.push_back(std::string(s->chapter) + "/" + s->section);
    EXPECT_EQ(actual, expected);
    EXPECT_EQ(actual.size(), rows().size());
}

TEST(ChoiceBanks, LookupComparesBothNamesExactly) {
    const ChoiceBank first[] = {banks::functions};
    EXPECT_NE(findChoiceSet(first, "函数", "函数的重载、内联和递归"), nullptr);
    EXPECT_EQ(findChoiceSet(first, "函数 ", "函数的重载、内联和递归"), nullptr);
    EXPECT_EQ(findChoiceSet(first, "函数", "函数的重载,内联和递归"), nullptr);
    EXPECT_EQ(findChoiceSet(first, "数组、指针与引用", "函数的重载、内联和递归"), nullptr);
    const ChoiceSet* set = findChoiceSet(first, "函数", "变量作用域与生存周期");
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->question(0), nullptr);
    EXPECT_EQ(set->question(set->length() + 1), nullptr);
}

TEST(ChoiceBanks, JoinedLinesUseCrLfWithNothingAfterTheLast) {
    EXPECT_EQ(joinLines({"a", "", "b "}), "a\r\n\r\nb ");
    EXPECT_EQ(joinLines({"{", "{"}), "{\r\n{");
    EXPECT_EQ(joinLines({}), "");
}
