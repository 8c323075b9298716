// Paper 7's review entries: how their analyses open, the entries that number
// their question otherwise than the paper window, and the answer lines that
// name the right answer in a form of their own.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "paper/p07/paper07.h"
#include "results/review.h"
#include "support/paper_checks.h"

namespace {

const paper::PaperSpec& p7() { return paper::p07::spec(); }
const paper::ReviewEntry& entry(int item) { return paper::p07::review().at(static_cast<size_t>(item - 1)); }
std::vector<std::string> lines(int item) { return results::reviewLines(p7(), item); }

std::vector<std::string> questionPart(int item) { return testing_support::reviewQuestionLines(p7(), item); }

}  // namespace

// Every analysis of this paper opens by naming what the question tests.
TEST(Paper7Review, AnalysesOpenByNamingWhatTheQuestionTests) {
    for (int item = 1; item <= results::ReviewItems; ++item)
        for (const std::string& a : entry(item).analysis)
            EXPECT_EQ(a.rfind("评析：本题主要考查", 0), 0u) << "item " << item;
}

// Blanks [8] and [9] show their questions as 7, [10] as 9 and [14] as 10;
// every other blank shows its question as the paper does, [11] and [12] the
// same question 11.
TEST(Paper7Review, BlankEntriesShowTheQuestionThatHoldsThem) {
    const std::map<int, std::string> renumbered = {{8, "7."}, {9, "7."}, {10, "9."}, {14, "10."}};
    const std::map<int, int> questionOf = {{11, 11}, {12, 11}, {13, 12}, {14, 13}, {15, 14}};
    for (int n = 1; n <= 15; ++n) {
        SCOPED_TRACE("[" + std::to_string(n) + "]");
        const auto q = questionOf.find(n);
        const int m = q == questionOf.end() ? n : q->second;
        std::vector<std::string> expected = p7().questions()[static_cast<size_t>(35 + m - 1)].jump;
        const auto r = renumbered.find(n);
        if (r != renumbered.end()) expected.front() = r->second + expected.front().substr(std::to_string(m).size() + 1);
        EXPECT_EQ(questionPart(35 + n), expected);
    }
    EXPECT_EQ(lines(35 + 8).front(), "7.以下程序的输出结果是____【8】______。");
    EXPECT_EQ(lines(35 + 10).size(), 12u);
}

TEST(Paper7Review, AnswerLines) {
    const std::map<int, std::string> answers = {
        {3, "正确答案：A"},
        {20, "正确答案：C或D"},
        {23, "正确答案：A或B或D"},
        {27, "正确答案：D"},
        {30, "正确答案：B或D"},
        {35 + 4, "[4]题正确答案：一对多（或1：N）"},
        {35 + 11, "[11]题正确答案：成员选择运算符（或″.″）"},
        {35 + 12, "[12]题正确答案：成员访问运算符（或″->″）"},
        {35 + 14, "[14]题正确答案：操作数个数"},
        {35 + 15, "[15]题正确答案：cout<<'A';"},
    };
    for (const auto& [item, line] : answers) EXPECT_EQ(entry(item).answer, std::vector<std::string>{line}) << "item " << item;
    // Mark (27): the stem, two option lines, the answer and the analysis.
    const std::vector<std::string> l = lines(27);
    ASSERT_EQ(l.size(), 5u);
    EXPECT_EQ(l[3], "正确答案：D");
    // Blank [11] ends with its answer.
    EXPECT_EQ(lines(35 + 11).back(), "[11]题正确答案：成员选择运算符（或″.″）");
}
