// Paper 9's review entries: where an entry numbers, ends or labels its
// question otherwise than the paper window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "paper/p09/paper09.h"
#include "results/review.h"

namespace {

const paper::PaperSpec& p9() { return paper::p09::spec(); }
const paper::ReviewEntry& entry(int item) { return paper::p09::review().at(static_cast<size_t>(item - 1)); }
std::vector<std::string> lines(int item) { return results::reviewLines(p9(), item); }

}  // namespace

// Choice 35 explains over two lines, the second of which opens with ②.
TEST(Paper9Review, ChoiceThirtyFivesAnalysisGoesOnInASecondPoint) {
    EXPECT_EQ(entry(35).analysis.back().rfind("②", 0), 0u);
}

// The longest choice entry: 29 question lines, the key, one analysis line.
TEST(Paper9Review, ChoiceTwentyTwoIsTheLongest) { EXPECT_EQ(lines(22).size(), 31u); }

TEST(Paper9Review, BlankEntriesThatDepartFromThePaper) {
    struct Case {
        int blank;
        std::string first;   // the entry's first line
        std::string answer;  // its answer line, up to any run-on
        size_t lines;
    };
    const Case cases[] = {
        {1, "1.在树形结构中，树根结点没有___【1】___ ", "[1]题正确答案：前件", 3},  // three underscores and a blank
        {2, "1. Jackson结构化程序设计方法是英国的M.Jackson提出的，它是一种面向___【2】_____的设计方法。",
         "[2]题正确答案：数据结构", 3},
        {3, "2.面向对象模型中，除对象外最基本的概念是___【3】____。", "[3]题正确答案：类", 3},
        {5, "5.数据模型按不同应用层次分成3种类型它们是概念数据模型、__【5】__和物理数据模型。",
         "[5]题正确答案：逻辑数据模型是现实世界符号的抽象，", 2},
        {6, "6.派生类的成员包括两部分，一部分是__【6】__，另一部分是派生类自己定义的成员。",
         "[4]题正确答案：从基类继承的成员", 3},  // labelled as blank [4]
        {12, "12.已知程序的结果为1 2 3，请填空", "[12]题正确答案：al.x=1;", 18},
        {13, "12.已知程序的结果为1 2 3，请填空", "[13]题正确答案：al.y=2;", 18},
        {14, "12.已知程序的结果为1 2 3，请填空", "[14]题正确答案：al.z=3;", 19},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> l = lines(35 + c.blank);
        ASSERT_EQ(l.size(), c.lines) << "[" << c.blank << "]";
        EXPECT_EQ(l.front(), c.first) << "[" << c.blank << "]";
        EXPECT_EQ(l[l.size() - 1 - entry(35 + c.blank).analysis.size()].rfind(c.answer, 0), 0u) << "[" << c.blank << "]";
    }
    // [5]'s explanation ends its answer line; the grader still takes the model's name alone.
    EXPECT_TRUE(lines(35 + 5).back().ends_with("物理数据模型（physical data model）。"));
}
