// Paper 4's review entries: the entries quoted in full, where an entry shows
// its question otherwise than the paper, and the answers it names.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "paper/p04/paper04.h"
#include "results/review.h"
#include "support/paper_checks.h"

namespace {

const paper::PaperSpec& p4() { return paper::p04::spec(); }
// Items are 1-based: item n reads review()[n - 1], and at() throws std::out_of_range past the end.
const paper::ReviewEntry& entry(int item) { return paper::p04::review().at(static_cast<size_t>(item - 1)); }
std::vector<std::string> lines(int item) { return results::reviewLines(p4(), item); }
std::vector<std::string> questionLines(int item) { return testing_support::reviewQuestionLines(p4(), item); }
// Places are 1-based in the same way, so place 23 is choice 23 and place 35 + j is fill-in j, as
// jump(41) below uses it for fill-in 6.
const std::vector<std::string>& jump(int place) { return p4().questions().at(static_cast<size_t>(place - 1)).jump; }

}  // namespace

// Entry 23 must be its 25-line jump text followed by one answer line and one analysis line. The
// size is asserted as 25 + 2 = 27 before the full comparison.
TEST(Paper4Review, EntriesQuotedInFull) {
    std::vector<std::string> q23 = jump(23);
    q23.push_back("正确答案：A");
    q23.push_back("评析：C++语言中析构函数是在程序退出不用该类的对象时进行调用。");
    ASSERT_EQ(q23.size(), 27u);
    EXPECT_EQ(lines(23), q23);
    // Fill-in 13's entry is its question line, an answer naming both accepted spellings joined by
    // "或", and the analysis.
    EXPECT_EQ(lines(35 + 13), (std::vector<std::string>{
                                  "13.表达式x.operator+(y.operator++(0))还可以写成___【13】____。",
                                  "[13]题正确答案：x+y++或x+(y++)",
                                  "评析：因为y.operator++(0)是对成员y重载运算符，所以是成员重载，在参数表中又有一个参数，"
                                  "所以是重载后缀++，所以是x+(y++).",
                              }));
}

// Blank [j] shows fill-in question j; choice 31 and three blanks show their question otherwise.
TEST(Paper4Review, QuestionLinesAreTheJumpTextsButFour) {
    // Items 41, 43 and 50 (fill-ins 6, 8 and 15) are skipped here and checked line by line in the
    // cases below.
    for (int item = 36; item <= results::ReviewItems; ++item) {
        if (item == 35 + 6 || item == 35 + 8 || item == 35 + 15) continue;
        EXPECT_EQ(questionLines(item), jump(item)) << "item " << item;
    }
    // The four: each line that differs from the jump text, with why.
    struct Case {
        int item;
        std::map<size_t, std::string> shown;  // line (1-based) → the entry's line
        const char* why;
    };
    // Lines missing from a case's map must equal the jump line. For fill-in 6, substr(2) drops the
    // two ASCII bytes "6." and puts "5." in front.
    const Case cases[] = {
        {31, {{1, "31.31.有以下程序。"}}, "the number doubled"},
        {35 + 6, {{1, "5." + jump(41).front().substr(2)}}, "fill-in 6 numbered 5"},
        {35 + 8, {{7, "if(a>30)cout< <a;}。"}}, "a full stop after the brace; the blank after \"8.\" kept"},
        {35 + 15, {{1, "15.构造函数是和___【15】____同名的函数。 "}}, "a blank at the end"},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> q = questionLines(c.item);
        // Equal sizes are asserted first, so jump(c.item)[i] in the loop stays in range.
        ASSERT_EQ(q.size(), jump(c.item).size()) << "item " << c.item;
        for (size_t i = 0; i < q.size(); ++i) {
            // shown is keyed 1-based, hence i + 1.
            const auto differs = c.shown.find(i + 1);
            EXPECT_EQ(q[i], differs == c.shown.end() ? jump(c.item)[i] : differs->second)
                << "item " << c.item << ", line " << i + 1 << ": " << c.why;
        }
    }
}

// Each entry's answer must be exactly one line. Two-letter keys are named as "A或B". Blank [10]
// names only "3,2,2,3", though the grader also takes "-3,8,2,3".
TEST(Paper4Review, AnswerLinesNameWhatTheGraderAccepts) {
    struct Case {
        int item;
        std::string answer;
    };
    const Case cases[] = {
        {12, "正确答案：A或B"},  {17, "正确答案：D"},       {18, "正确答案：C或D"},
        {32, "正确答案：A或B"},  {35 + 10, "[10]题正确答案：3,2,2,3"},
        {35 + 5, "[5]题正确答案：升序排列和降序排列"},
    };
    for (const Case& c : cases) EXPECT_EQ(entry(c.item).answer, std::vector<std::string>{c.answer}) << "item " << c.item;
}
