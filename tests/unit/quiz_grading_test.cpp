// Grading on a small chapter of three sections (3, 7 and 10 questions): the
// verdicts, accuracies rounded down, and the conclusions around both pass
// thresholds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "quiz/grading.h"

using namespace quiz;
using training::ChapterGroup;
using training::ChoiceQuestion;
using training::ChoiceSet;

namespace {

// Makes a question whose stem is the single line "n.", made by stringizing n, with fixed options,
// the given key and an empty last field; Q(3, 'C') has stem {"3."}.
#define Q(n, key) {n, {#n "."}, {"(A) a", "(B) b", "(C) c", "(D) d"}, key, {}}

// Sections 甲, 乙 and 丙 of 3, 7 and 10 questions make 20 records numbered 1 to 20 across all three.
constexpr ChoiceQuestion kFirst[] = {Q(1, 'A'), Q(2, 'B'), Q(3, 'C')};
constexpr ChoiceQuestion kSecond[] = {Q(1, 'D'), Q(2, 'C'), Q(3, 'B'), Q(4, 'A'), Q(5, 'D'), Q(6, 'C'), Q(7, 'B')};
constexpr ChoiceQuestion kThird[] = {Q(1, 'A'), Q(2, 'B'), Q(3, 'C'), Q(4, 'D'), Q(5, 'A'),
                                     Q(6, 'B'), Q(7, 'C'), Q(8, 'D'), Q(9, 'A'), Q(10, 'B')};
#undef Q

constexpr ChoiceSet kSets[] = {{"测验", "甲", kFirst}, {"测验", "乙", kSecond}, {"测验", "丙", kThird}};
// The quizzes take the bank as a function that returns the sets as a span.
std::span<const ChoiceSet> bank() { return kSets; }

// The same bank under both pass thresholds.
const ChapterQuiz kAt60{"测验", ChapterGroup::Cpp, bank, {}, 60};
const ChapterQuiz kAt85{"测验", ChapterGroup::Cpp, bank, {}, 85};

// One mark per question: '=' the key, 'x' another letter, '.' nothing.
Answers answered(const ChapterQuiz& quiz, const std::string& marks) {
    Answers a;
    for (size_t i = 0; i < marks.size(); ++i) {
        const char key = quiz.record(static_cast<int>(i) + 1)->key;
        if (marks[i] == '=') a[i] = std::string(1, key);
        if (marks[i] == 'x') a[i] = std::string(1, key == 'A' ? 'B' : 'A');
    }
    return a;
}

constexpr const char* kExcellent = "   你本章的学习已达到优秀水平，向你表示祝贺！";
constexpr const char* kBasic = "   你本章的学习基本过关了，但某些章节未达到优秀水平，希望你继续努力。";
constexpr const char* kPassed = "   你本部分的学习可以过关了，向你表示祝贺！希望你继续努力。";

struct Case {
    const ChapterQuiz& quiz;
    const char* marks;  // 甲 | 乙 | 丙
    std::vector<int> accuracies;
    std::string conclusion;
};

// Accuracy rounds down: 6/7 is 85, 2/3 is 66, 5/7 is 71 and 1/3 is 33. At 85 every section below
// 85 is named, so 90 is left out. At 60, every section at 90 or more is excellent, every section
// at 60 or more is basic, and any section below 60 is named.
const Case kCases[] = {
    {kAt85, "===|=======|==========", {100, 100, 100}, kPassed},
    {kAt85, "===|x======|==========", {100, 85, 100}, kPassed},   // 6 of 7 is 85 and passes
    {kAt85, "==.|=======|==========", {66, 100, 100}, "   你应该加强[甲]的学习和训练"},
    {kAt85, "==x|xx=====|=========.", {66, 71, 90}, "   你应该加强[甲][乙]的学习和训练"},
    {kAt85, "...|.......|..........", {0, 0, 0}, "   你应该加强[甲][乙][丙]的学习和训练"},
    {kAt60, "===|=======|==========", {100, 100, 100}, kExcellent},
    {kAt60, "===|=======|=========x", {100, 100, 90}, kExcellent},  // 90 is excellent
    {kAt60, "===|======x|==========", {100, 85, 100}, kBasic},
    {kAt60, "===|=======|======xx..", {100, 100, 60}, kBasic},      // 60 passes
    {kAt60, "===|=======|=====.xx..", {100, 100, 50}, "   你应该加强[丙]的学习和训练"},
    {kAt60, "=x.|=======|==========", {33, 100, 100}, "   你应该加强[甲]的学习和训练"},
};

TEST(Grading, AccuraciesAndConclusionsAroundTheThresholds) {
    for (const Case& c : kCases) {
        std::string marks = c.marks;
        // The bars only mark section breaks for the reader; without them the 20 marks map to
        // records 1 to 20.
        std::erase(marks, '|');
        SCOPED_TRACE(std::to_string(c.quiz.threshold) + " " + c.marks);
        const Grade g = grade(c.quiz, answered(c.quiz, marks));
        std::vector<int> accuracies;
        for (const SectionGrade& s : g.sections) accuracies.push_back(s.accuracy);
        EXPECT_EQ(accuracies, c.accuracies);
        EXPECT_EQ(g.conclusion, c.conclusion);
    }
}

TEST(Grading, RightWrongAndBlankEachHaveTheirColour) {
    // Repeating "=x." gives right, wrong, blank in turn, so verdict i must be cycle[i % 3].
    const Grade g = grade(kAt85, answered(kAt85, "=x.=x.=x.=x.=x.=x.=x"));
    ASSERT_EQ(g.verdicts.size(), 20u);
    const Verdict cycle[] = {Verdict::Right, Verdict::Wrong, Verdict::Blank};
    for (size_t i = 0; i < g.verdicts.size(); ++i) EXPECT_EQ(g.verdicts[i], cycle[i % 3]) << i + 1;
    EXPECT_EQ(colourOf(Verdict::Right), 0x0000FFu);
    EXPECT_EQ(colourOf(Verdict::Wrong), 0x00FFFFu);
    EXPECT_EQ(colourOf(Verdict::Blank), 0xFF80FFu);
}

// Only the exact letter counts: a lower-case or padded answer is wrong.
TEST(Grading, ComparesTheLetterExactly) {
    // Only the first three marks are set, so the other 17 answers stay blank; with one of 甲's
    // three right, its accuracy is 33.
    Answers a = answered(kAt85, "===");
    a[0] = "a";
    a[1] = "B ";
    const Grade g = grade(kAt85, a);
    EXPECT_EQ(g.verdicts[0], Verdict::Wrong);
    EXPECT_EQ(g.verdicts[1], Verdict::Wrong);
    EXPECT_EQ(g.verdicts[2], Verdict::Right);
    EXPECT_EQ(g.sections[0].name, "甲");
    EXPECT_EQ(g.sections[0].accuracy, 33);
}

}  // namespace
