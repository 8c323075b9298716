// Paper 5's review entries: the answer lines that depart from the common
// form, and the entries that number or close their question otherwise than
// the paper window.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "paper/p05/paper05.h"
#include "results/review.h"
#include "support/paper_checks.h"

namespace {

const paper::PaperSpec& p5() { return paper::p05::spec(); }
const paper::ReviewEntry& entry(int item) { return paper::p05::review().at(static_cast<size_t>(item - 1)); }
std::vector<std::string> questionLines(int item) { return testing_support::reviewQuestionLines(p5(), item); }

}  // namespace

TEST(Paper5Review, AnswerLinesAsTheEntriesWriteThem) {
    const std::map<int, std::string> answers = {
        {1, "正确答案：B"},
        {16, "正确答案：B或C"},
        {33, "正确答案：C或D"},
        {35, "正确答案：C"},
        {35 + 1, "[1]题正确答案：有穷性"},
        {35 + 3, "正确答案：对象"},  // no blank label
        {35 + 5, " [5]题正确答案：关系模型"},
        {35 + 6, "[6]题正确答案：函数"},
        {35 + 7, "[7]题正确答案：类"},
        {35 + 11, " [11]题正确答案：传地址"},
        {35 + 12, "[12]题正确答案：ptr->SetNum(50);"},
        {35 + 15, "[15]题正确答案：类"},
    };
    for (const auto& [item, answer] : answers) EXPECT_EQ(entry(item).answer, std::vector<std::string>{answer}) << "item " << item;
}

TEST(Paper5Review, QuestionLinesAreTheJumpTextsButForTwoBlanks) {
    const std::vector<paper::QuestionText>& q = p5().questions();
    // Blank n's question: n up to 6, n - 1 from [8] on; [6] and [7] share question 6.
    for (int n = 1; n <= 15; ++n) {
        if (n == 12 || n == 14) continue;
        const int question = n <= 6 ? n : n - 1;
        EXPECT_EQ(questionLines(35 + n), q.at(static_cast<size_t>(35 + question - 1)).jump) << "[" << n << "]";
    }
    // [12]: question 11's fourteen lines under the number "11.11.".
    const std::vector<std::string> twelve = questionLines(35 + 12);
    ASSERT_EQ(twelve.size(), 14u);
    EXPECT_EQ(twelve.front().rfind("11.11.下面是一个类的定义", 0), 0u) << twelve.front();
    EXPECT_EQ(std::vector<std::string>(twelve.begin() + 1, twelve.end()),
              std::vector<std::string>(q.at(45).jump.begin() + 1, q.at(45).jump.end()));
    // [14]: question 13 numbered "13.." and closed with a full stop the paper does not show.
    EXPECT_EQ(questionLines(35 + 14), std::vector<std::string>{"13..表达式operator+(x,y)还可以表示为___【14】_____。"});
    EXPECT_EQ(q.at(47).jump, std::vector<std::string>{"13.表达式operator+(x,y)还可以表示为___【14】_____"});
}

TEST(Paper5Review, Blank11AsTheEntryIsQuoted) {
    EXPECT_EQ(results::reviewText(p5(), 35 + 11),
              paper::composeQuestionText({
                  "10. C++语言的参数传递机制包括传值和传地址两种，如果调用函数时，需要改变实以或者返回多个值，应该采取___【11】_____方式。",
                  " [11]题正确答案：传地址",
                  " 评析：本题主要考查的是传值调用和传址调用的区别--传值调用只是进行值的简单复制，返回之后不会改变原来的值；"
                  "而传址调用是把参数的地址传入，会改变原来的值。",
              }));
}
