// Paper 8's review entries: which number their question otherwise, and the
// entries of several answer lines.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "paper/p08/paper08.h"
#include "results/review.h"
#include "support/paper_checks.h"

namespace {

const paper::PaperSpec& p8() { return paper::p08::spec(); }
const paper::ReviewEntry& entry(int item) { return paper::p08::review().at(static_cast<size_t>(item - 1)); }
std::vector<std::string> lines(int item) { return results::reviewLines(p8(), item); }
size_t questionLines(int item) { return testing_support::reviewQuestionLines(p8(), item).size(); }

}  // namespace

// The longest choice entry: 38 question lines, the answer, the analysis.
TEST(Paper8Review, ChoiceTwentyNineIsTheLongest) {
    const std::vector<std::string> l = lines(29);
    ASSERT_EQ(l.size(), 40u);
    EXPECT_EQ(l[38], "正确答案：A");
}

TEST(Paper8Review, BlankEntriesThatNumberOrEndTheirQuestionOtherwise) {
    struct Case {
        int blank;
        std::string opening;  // how the entry's first line starts
        size_t questionLines;
    };
    const Case cases[] = {
        {7, "6.用条件运算符", 3},      // question 7
        {9, "9.以下程序", 13},         // question 9, as the paper has it
        {10, "9.以下程序", 13},
        {11, "10.静态成员函数", 1},    // question 10, as the paper has it
        {12, "11.静态成员函数", 1},
        {13, "12. 在类中", 1},         // question 11 keeps the blank after its number
        {14, "13.表达式", 1},          // question 12
        {15, "13.程序中", 1},
    };
    for (const Case& c : cases) {
        const int item = 35 + c.blank;
        const std::vector<std::string> l = lines(item);
        ASSERT_FALSE(l.empty()) << "[" << c.blank << "]";
        EXPECT_EQ(l.front().rfind(c.opening, 0), 0u) << "[" << c.blank << "]: " << l.front();
        EXPECT_EQ(questionLines(item), c.questionLines) << "[" << c.blank << "]";
    }
    // [9] and [10] show the same question; [15] ends it with a full stop the paper lacks.
    const std::vector<std::string> nine = lines(35 + 9), ten = lines(35 + 10);
    EXPECT_EQ(std::vector<std::string>(nine.begin(), nine.begin() + 13), std::vector<std::string>(ten.begin(), ten.begin() + 13));
    EXPECT_EQ(lines(50).front(), p8().questions().at(47).jump.front() + "。");
}

TEST(Paper8Review, AnswersAsTheEntriesName) {
    const std::map<int, std::string> answers = {
        {2, "[2]题正确答案：O(nlog2n)"},
        {10, "[10]题正确答案：a[i]>=a[j]或a[i]>a[j]"},
        {13, "[13]题正确答案：virtual int A()=0;"},
        {14, "[14]题正确答案：x+y++或x+(y++)"},
    };
    for (const auto& [blank, line] : answers) EXPECT_EQ(entry(35 + blank).answer, std::vector<std::string>{line});

    // The output of [8], one line of it a line, after the program's 35.
    const std::vector<std::string> l = lines(35 + 8);
    ASSERT_EQ(l.size(), 42u);
    EXPECT_EQ(l[35], "[8]题正确答案：Constructor for object6");
    EXPECT_EQ(l[40], "Destructor for object6");
}
