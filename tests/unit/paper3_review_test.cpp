// Paper 3's review entries where an entry numbers or lays out its question
// otherwise than the paper window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "paper/p03/paper03.h"
#include "results/review.h"

namespace {

const paper::PaperSpec& p3() { return paper::p03::spec(); }
const paper::ReviewEntry& entry(int item) { return paper::p03::review().at(static_cast<size_t>(item - 1)); }
std::vector<std::string> lines(int item) { return results::reviewLines(p3(), item); }

}  // namespace

TEST(Paper3Review, EntriesThatNumberTheirQuestionOtherwise) {
    struct Case {
        int item;
        std::string opening;  // how the entry's first line starts
        size_t questionLines;
    };
    const Case cases[] = {
        {35 + 6, "5.C++语言标识符", 1},   // question 6
        {35 + 9, "8.以下函数", 11},       // question 9
        {35 + 10, "10.以下函数", 11},     // question 9
        {35 + 12, "12..请在mian", 21},    // question 11
        {35 + 13, "12.C++在重载", 1},     // question 12, as the paper has it
        {35 + 14, "13.C++在重载", 1},     // question 12
        {35 + 15, "14.已知double", 1},    // question 13
    };
    for (const Case& c : cases) {
        const std::vector<std::string> l = lines(c.item);
        ASSERT_FALSE(l.empty()) << "item " << c.item;
        EXPECT_EQ(l.front().rfind(c.opening, 0), 0u) << "item " << c.item << ": " << l.front();
        const size_t tail = entry(c.item).answer.size() + entry(c.item).analysis.size();
        EXPECT_EQ(l.size() - tail, c.questionLines) << "item " << c.item;
    }
}

// Choice 29's entry has one more line than its jump text, between (A) and
// (B), and keeps the jump's "efgn".
TEST(Paper3Review, ChoiceTwentyNineShowsItsOwnLines) {
    const std::vector<std::string> l = lines(29);
    ASSERT_EQ(l.size(), 16u);
    EXPECT_EQ(l[10], " Label1.Borderstyle=0");
    EXPECT_EQ(l[13], "(D) efgn");
}
