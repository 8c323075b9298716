// Paper 3's review entries: which carry an analysis, and where an entry
// numbers or lays out its question otherwise than the paper window.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "paper/p03/paper03.h"
#include "results/review.h"

namespace {

const paper::PaperSpec& p3() { return paper::p03::spec(); }
const paper::ReviewEntry& entry(int item) { return paper::p03::review().at(static_cast<size_t>(item - 1)); }
std::vector<std::string> lines(int item) { return results::reviewLines(p3(), item); }

}  // namespace

TEST(Paper3Review, AnalysesWhereTheEntriesHaveThem) {
    // Choice 1 to 10 have none; choice 20 explains over three lines; blanks [9]
    // and [13] end with their answer; [12] explains over two lines.
    std::map<int, size_t> analysisLines;
    for (int item = 1; item <= results::ReviewItems; ++item) analysisLines[item] = item <= 10 ? 0 : 1;
    analysisLines[20] = 3;
    analysisLines[35 + 9] = 0;
    analysisLines[35 + 13] = 0;
    analysisLines[35 + 12] = 2;
    for (const auto& [item, count] : analysisLines) {
        const paper::ReviewEntry& e = entry(item);
        ASSERT_EQ(e.analysis.size(), count) << "item " << item;
        // Only the first line opens with "评析："; blank [15]'s explanation has none.
        for (size_t i = 0; i < e.analysis.size(); ++i)
            EXPECT_EQ(e.analysis[i].rfind("评析：", 0) == 0, i == 0 && item != 35 + 15) << "item " << item;
    }
}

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

TEST(Paper3Review, ChoiceEntriesRepeatTheJumpTextBut29) {
    for (int k = 1; k <= 35; ++k) {
        const std::vector<std::string>& jump = p3().questions().at(static_cast<size_t>(k - 1)).jump;
        const std::vector<std::string> l = lines(k);
        const std::vector<std::string> question(l.begin(), l.begin() + static_cast<long>(l.size() - 1 - entry(k).analysis.size()));
        EXPECT_EQ(question == jump, k != 29) << "choice " << k;
    }
    // 29 has one more line, between (A) and (B), and keeps the jump's "efgn".
    const std::vector<std::string> l = lines(29);
    ASSERT_EQ(l.size(), 16u);
    EXPECT_EQ(l[10], " Label1.Borderstyle=0");
    EXPECT_EQ(l[13], "(D) efgn");
}
