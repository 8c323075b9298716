// Paper 10's review entries: the question as its number shows it and the
// answer, never an analysis; blanks that share a question share its lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "paper/p10/paper10.h"
#include "results/review.h"
#include "support/paper_checks.h"

namespace {

const paper::PaperSpec& p10() { return paper::p10::spec(); }
std::vector<std::string> lines(int item) { return results::reviewLines(p10(), item); }
const std::vector<std::string>& jumpText(int place) { return p10().questions().at(static_cast<size_t>(place - 1)).jump; }
std::vector<std::string> questionPart(int item) { return testing_support::reviewQuestionLines(p10(), item); }

}  // namespace

// No entry explains, not even in a line of its own question text.
TEST(Paper10Review, NoLineOpensAnAnalysis) {
    for (int item = 1; item <= results::ReviewItems; ++item)
        for (const std::string& l : lines(item)) EXPECT_NE(l.rfind("评析", 0), 0u) << "item " << item;
}

TEST(Paper10Review, ChoiceEntriesRepeatTheJumpText) {
    struct Case {
        int k;
        std::string answer;
        size_t lines;
    };
    const Case cases[] = {
        {1, "正确答案：A", 6}, {11, "正确答案：C", 4},     {24, "正确答案：A", 8},
        {26, "正确答案：B", 29}, {29, "正确答案：A", 20}, {33, "正确答案：A或D", 4},
        {34, "正确答案：D", 23}, {35, "正确答案：C", 35},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(lines(c.k).back(), c.answer) << "choice " << c.k;
        EXPECT_EQ(lines(c.k).size(), c.lines) << "choice " << c.k;
    }
    EXPECT_EQ(lines(29).front(), "29有如下程序：");
}

TEST(Paper10Review, BlankEntriesShowTheQuestionThatHoldsTheBlank) {
    struct Case {
        int blank;
        int fillIn;             // the question that holds it
        std::string firstLine;  // how the entry opens
        std::string answer;
    };
    const Case cases[] = {
        {1, 1, "1.某二叉树", "[1]题正确答案：19"},
        {6, 6, "6.在下面函数", "[6]题正确答案：*str=='\\0'"},
        {7, 6, "6.在下面函数", "[7]题正确答案：0"},
        {8, 7, "7.下列程序", "[8]题正确答案：C"},
        {9, 8, "8.在下面程序", "[9]题正确答案：friend Date"},
        {10, 8, "8.在下面程序", "[10]题正确答案：Date"},
        {11, 9, "9.在下面程序", "[11]题正确答案：virtual public A"},
        {12, 9, "9.在下面程序", "[12]题正确答案：virtual public A"},
        {13, 10, "10.Staff类", "[13]题正确答案：this->ID==s.ID"},
        {14, 11, "11.以下函数模板", "[14]题正确答案：m=a[i]"},
        // The only entry that drops the question's number.
        {15, 12, "下面程序的执行结果是__【15】____", "[15]题正确答案：xxxxxHello"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("[" + std::to_string(c.blank) + "]");
        const std::vector<std::string> question = questionPart(35 + c.blank);
        const std::vector<std::string>& paperText = jumpText(35 + c.fillIn);
        ASSERT_EQ(question.size(), paperText.size());
        EXPECT_EQ(question.front().rfind(c.firstLine, 0), 0u) << question.front();
        EXPECT_TRUE(std::equal(question.begin() + 1, question.end(), paperText.begin() + 1));
        EXPECT_EQ(lines(35 + c.blank).back(), c.answer);
    }
    EXPECT_EQ(questionPart(35 + 9).size(), 27u);
    EXPECT_EQ(questionPart(35 + 11).size(), 20u);
}
