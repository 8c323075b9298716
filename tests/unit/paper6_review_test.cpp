// Paper 6's review entries: which carry an analysis, and where an entry
// numbers or ends its question otherwise than the paper window.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "paper/p06/paper06.h"
#include "results/review.h"

namespace {

const paper::PaperSpec& p6() { return paper::p06::spec(); }
const paper::ReviewEntry& entry(int item) { return paper::p06::review().at(static_cast<size_t>(item - 1)); }
std::vector<std::string> lines(int item) { return results::reviewLines(p6(), item); }
std::vector<std::string> questionLines(int item) {
    std::vector<std::string> l = lines(item);
    l.resize(l.size() - entry(item).answer.size() - entry(item).analysis.size());
    return l;
}

}  // namespace

TEST(Paper6Review, AnalysesWhereTheEntriesHaveThem) {
    // Choice 1 to 10 have none; choice 30 explains over two lines; blanks [11]
    // and [13] end with their answer.
    std::map<int, size_t> analysisLines;
    for (int item = 1; item <= results::ReviewItems; ++item) analysisLines[item] = item <= 10 ? 0 : 1;
    analysisLines[30] = 2;
    analysisLines[35 + 11] = 0;
    analysisLines[35 + 13] = 0;
    for (const auto& [item, count] : analysisLines) {
        const paper::ReviewEntry& e = entry(item);
        ASSERT_EQ(e.analysis.size(), count) << "item " << item;
        for (size_t i = 0; i < e.analysis.size(); ++i)
            EXPECT_EQ(e.analysis[i].rfind("评析：", 0) == 0, i == 0) << "item " << item;
    }
}

TEST(Paper6Review, EntriesThatNumberTheirQuestionOtherwise) {
    struct Case {
        int item;
        std::string opening;  // how the entry's first line starts
        size_t questionLines;
    };
    const Case cases[] = {
        {35 + 8, "8.以下程序", 11},
        {35 + 9, "9.用以下语句", 2},
        {35 + 10, "7.以下程序", 11},  // question 10
        {35 + 11, "11.下面的类", 16},
        {35 + 12, "8.下面的类", 16},  // question 11
        {35 + 13, "12.C++中", 1},
        {35 + 14, "12.C++中", 1},
        {35 + 15, "10.若运算符", 1},  // question 13
    };
    for (const Case& c : cases) {
        const std::vector<std::string> q = questionLines(c.item);
        ASSERT_FALSE(q.empty()) << "item " << c.item;
        EXPECT_EQ(q.front().rfind(c.opening, 0), 0u) << "item " << c.item << ": " << q.front();
        EXPECT_EQ(q.size(), c.questionLines) << "item " << c.item;
    }
}

TEST(Paper6Review, EntriesRepeatThePaperTextButBlank12EndsItsOwnWay) {
    for (int k = 1; k <= 35; ++k) EXPECT_EQ(questionLines(k), p6().questions().at(static_cast<size_t>(k - 1)).jump) << "choice " << k;
    // [11] and [12] share question 11; both drop its closing line break.
    const std::vector<std::string>& paperText = p6().questions().at(35 + 11 - 1).jump;
    const std::vector<std::string> eleven = questionLines(35 + 11);
    const std::vector<std::string> twelve = questionLines(35 + 12);
    EXPECT_EQ(eleven, std::vector<std::string>(paperText.begin(), paperText.end() - 1));
    EXPECT_EQ(std::vector<std::string>(eleven.begin() + 1, eleven.end() - 1),
              std::vector<std::string>(twelve.begin() + 1, twelve.end() - 1));
    EXPECT_EQ(eleven.back(), "_____【12】____;");
    EXPECT_EQ(twelve.back(), "_____【12】___.");
    // [14] shows question 12 as [13] does.
    EXPECT_EQ(questionLines(35 + 14), questionLines(35 + 13));
}

TEST(Paper6Review, EveryBlankAnswerLineIsLabelledWithItsBlank) {
    for (int n = 1; n <= 15; ++n) {
        const std::vector<std::string>& a = entry(35 + n).answer;
        ASSERT_EQ(a.size(), 1u) << "[" << n << "]";
        EXPECT_EQ(a.front().rfind("[" + std::to_string(n) + "]题正确答案：", 0), 0u) << a.front();
    }
    EXPECT_EQ(entry(35 + 8).answer.front(), "[8]题正确答案：2 4 6或246");
    EXPECT_EQ(entry(35 + 9).answer.front(), "[9]题正确答案：malloc(11)或malloc(sizeof(char)*11)");
}
