// How a review entry becomes the review box's text, on a small paper made
// for the purpose: each way an entry can take its question's lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "paper/paper_spec.h"
#include "results/review.h"

using paper::PaperSpec;
using paper::QuestionText;
using paper::ReviewEntry;
using Source = ReviewEntry::Source;

namespace {

// Choice 1..35, then fill-in questions 1..3; fill-in 2 holds blanks [2] and [3],
// fill-in 3 holds [4] to [15].
const std::vector<QuestionText>& questions() {
    // Built once on first call. Indices 0 to 34 are the choices and 35 to 37 the fill-ins.
    // paperForTest's fillIns reach a fill-in by blank number, so blank 4 (item 39) reads index 37.
    static const std::vector<QuestionText> q = [] {
        std::vector<QuestionText> v;
        for (int k = 1; k <= 35; ++k) v.push_back({{std::to_string(k) + ".问", "(A)甲  (B)乙", "(C)丙  (D)丁"}, {}});
        // Index 1 is choice 2. Its entry is Navigation, so case 2 expects these five lines, not
        // the three pushed above.
        v[1].nav = {"2.问", "(A)甲", "(B)乙", "(C)丙", "(D)丁"};
        // Item 4 keeps one line through FirstLines, so neither the code line nor this empty last
        // line reaches the box.
        v[3] = {{"4.问", "int a;", "(A)甲  (B)乙", ""}, {}};  // ends with a line break
        // Item 36 gives number "1." and shows "1.栈": an entry's number takes the place of the
        // question's leading number even when the question lacks the full stop.
        v.push_back({{"1栈"}, {}});                            // no full stop after the number
        // Holds blanks 2 and 3, so items 37 and 38 both show it. The empty last line is dropped,
        // since case 37 expects no extra CR LF before the answer.
        v.push_back({{"2.设置【2】和【3】", "x", ""}, {}});
        // Blanks 4 and 5 (items 39 and 40) show this question, once with its number removed and
        // once under "12..".
        v.push_back({{"12.程序", "y"}, {}});
        return v;
    }();
    return q;
}

ReviewEntry entry(Source s, std::vector<std::string> answer, std::vector<std::string> analysis = {}) {
    ReviewEntry e;
    e.source = s;
    e.answer = std::move(answer);
    e.analysis = std::move(analysis);
    return e;
}

const std::vector<ReviewEntry>& review() {
    static const std::vector<ReviewEntry> r = [] {
        // All 50 items (35 choices, then blanks 1 to 15) start as a one-line Jump entry. Only the
        // ones replaced below are checked.
        std::vector<ReviewEntry> v(50, entry(Source::Jump, {"正确答案：A"}));
        v[0] = entry(Source::Jump, {"正确答案：A"}, {"评析：第一行", "第二行"});
        v[1] = entry(Source::Navigation, {"正确答案：B"});
        v[2] = entry(Source::Own, {"正确答案：Ｃ"});
        // Own lines reach the box unchanged: the "9." number below is not applied, and the leading
        // space stays.
        v[2].own = {"3.另排", " (A)甲"};
        v[2].number = "9.";  // own lines are shown as they are
        v[3] = entry(Source::FirstLines, {"正确答案：D"});
        v[3].firstLines = 1;
        v[4] = entry(Source::Jump, {"正确答案：A"});
        // Replaces the "5." of "5.问", giving "5.5.问", so a doubled number is kept as given.
        v[4].number = "5.5.";
        v[35] = entry(Source::Jump, {"[1]题正确答案：链式"}, {"评析：一"});
        v[35].number = "1.";
        v[36] = entry(Source::Jump, {"[2]题正确答案：甲"});
        v[37] = entry(Source::Jump, {"[3]题正确答案：乙"}, {"评析：二"});
        v[37].number = "13.";
        v[38] = entry(Source::Jump, {"[4]题正确答案：第一行", "第二行"}, {"评析：三"});
        // An empty number removes "12." and leaves "程序".
        v[38].number = "";
        v[39] = entry(Source::Jump, {"[5]题正确答案：丙"});
        v[39].number = "12..";
        return v;
    }();
    return r;
}

PaperSpec paperForTest() {
    PaperSpec p;
    p.number = 7;
    p.fillIns = {{"L1", {1}}, {"L2", {2, 3}}, {"L3", {4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}}};
    p.questions = &questions;
    // The paper holds functions that return the tables. A null review stands for a paper without
    // its table, as the last test shows.
    p.review = &review;
    return p;
}

}  // namespace

TEST(ReviewText, EachWayOfTakingTheQuestionThenAnswerAndAnalysisJoinedByCrLf) {
    const PaperSpec p = paperForTest();
    struct Case {
        int item;
        const char* why;
        std::string text;
    };
    const Case cases[] = {
        {1, "jump text; an analysis over two lines; nothing after the last line",
         "1.问\r\n(A)甲  (B)乙\r\n(C)丙  (D)丁\r\n正确答案：A\r\n评析：第一行\r\n第二行"},
        {2, "the 上一题/下一题 text", "2.问\r\n(A)甲\r\n(B)乙\r\n(C)丙\r\n(D)丁\r\n正确答案：B"},
        {3, "own lines, not renumbered", "3.另排\r\n (A)甲\r\n正确答案：Ｃ"},
        {4, "first lines only", "4.问\r\n正确答案：D"},
        {5, "a doubled number", "5.5.问\r\n(A)甲  (B)乙\r\n(C)丙  (D)丁\r\n正确答案：A"},
        {36, "a full stop the paper leaves out", "1.栈\r\n[1]题正确答案：链式\r\n评析：一"},
        {37, "the question holding the blank; its final line break not repeated", "2.设置【2】和【3】\r\nx\r\n[2]题正确答案：甲"},
        {38, "the same question under another number", "13.设置【2】和【3】\r\nx\r\n[3]题正确答案：乙\r\n评析：二"},
        {39, "no number; an answer over two lines", "程序\r\ny\r\n[4]题正确答案：第一行\r\n第二行\r\n评析：三"},
        {40, "a number with two full stops", "12..程序\r\ny\r\n[5]题正确答案：丙"},
    };
    for (const Case& c : cases) EXPECT_EQ(results::reviewText(p, c.item), c.text) << "item " << c.item << ": " << c.why;
}

TEST(ReviewText, NothingForAPaperWithoutItsTable) {
    PaperSpec p = paperForTest();
    p.review = nullptr;
    EXPECT_TRUE(results::reviewLines(p, 1).empty());
}
