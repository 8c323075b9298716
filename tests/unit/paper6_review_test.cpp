// Paper 6's review entries: where an entry numbers or ends its question
// otherwise than the paper window, and the answer lines of the blanks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "paper/p06/paper06.h"
#include "results/review.h"
#include "support/paper_checks.h"

namespace {

const paper::PaperSpec& p6() { return paper::p06::spec(); }
// Converts the 1-based item to a 0-based index; at() throws std::out_of_range for an item past the
// review's end.
const paper::ReviewEntry& entry(int item) { return paper::p06::review().at(static_cast<size_t>(item - 1)); }
std::vector<std::string> questionLines(int item) { return testing_support::reviewQuestionLines(p6(), item); }

}  // namespace

TEST(Paper6Review, EntriesThatNumberTheirQuestionOtherwise) {
    struct Case {
        int item;
        std::string opening;  // how the entry's first line starts
        size_t questionLines;
    };
    // Items are 35 plus the blank number, so 35 + 8 is blank [8], the 43rd review entry.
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
        // rfind with position 0 can only match at the start, so a result of 0 means the line
        // begins with the opening.
        EXPECT_EQ(q.front().rfind(c.opening, 0), 0u) << "item " << c.item << ": " << q.front();
        EXPECT_EQ(q.size(), c.questionLines) << "item " << c.item;
    }
}

TEST(Paper6Review, Blanks11And12ShareTheirQuestionButEndItEachItsOwnWay) {
    // [11] and [12] share question 11; both drop its closing line break.
    const std::vector<std::string>& paperText = p6().questions().at(35 + 11 - 1).jump;
    const std::vector<std::string> eleven = questionLines(35 + 11);
    const std::vector<std::string> twelve = questionLines(35 + 12);
    // Blank [11] shows every line of the paper's text except its last.
    EXPECT_EQ(eleven, std::vector<std::string>(paperText.begin(), paperText.end() - 1));
    // The two entries may differ only in their first and last lines, so only the lines between
    // them are compared.
    EXPECT_EQ(std::vector<std::string>(eleven.begin() + 1, eleven.end() - 1),
              std::vector<std::string>(twelve.begin() + 1, twelve.end() - 1));
    EXPECT_EQ(eleven.back(), "_____【12】____;");
    EXPECT_EQ(twelve.back(), "_____【12】___.");
    // [14] shows question 12 as [13] does.
    EXPECT_EQ(questionLines(35 + 14), questionLines(35 + 13));
}

TEST(Paper6Review, EveryBlankAnswerLineIsLabelledWithItsBlank) {
    // Blanks 1 to 15 are items 36 to 50.
    for (int n = 1; n <= 15; ++n) {
        const std::vector<std::string>& a = entry(35 + n).answer;
        // ASSERT ends the test at the first blank without exactly one answer line, so front()
        // below is never read from an empty vector.
        ASSERT_EQ(a.size(), 1u) << "[" << n << "]";
        EXPECT_EQ(a.front().rfind("[" + std::to_string(n) + "]题正确答案：", 0), 0u) << a.front();
    }
    EXPECT_EQ(entry(35 + 8).answer.front(), "[8]题正确答案：2 4 6或246");
    EXPECT_EQ(entry(35 + 9).answer.front(), "[9]题正确答案：malloc(11)或malloc(sizeof(char)*11)");
}
