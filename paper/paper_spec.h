// What one written paper is made of: its window's layout, its answer sheet,
// its key and its question texts. The engine (PaperWindow) runs any paper
// described this way.
#pragma once

#include <array>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "forms/layout.h"

namespace paper {

// The lines of a question as shown on a jump, and by 上一题/下一题 where that differs.
struct QuestionText {
    std::vector<std::string> jump;
    std::vector<std::string> nav;  // empty: the same as the jump text
    const std::vector<std::string>& navigation() const { return nav.empty() ? jump : nav; }
};

// Answer-sheet entry of choice question k (1..35).
struct ChoiceEntry {
    std::string numberLabel;  // the number "(k)": jumps to the question
    std::string bubbles;      // the bubble array [A]..[D], indexes 1..4
    std::string key;          // the letters accepted as right, "B" or now and then "BD"
    bool accepts(char letter) const { return key.find(letter) != std::string::npos; }
    // The key as the review names it: "B", or "B或D" where two letters are right.
    std::string keyNamed() const;
};

// Answer-sheet entry of fill-in question m; CurrentQuestion is 35 + m on it.
struct FillInEntry {
    std::string numberLabel;
    std::vector<int> blanks;  // the blanks it carries, in order
};

// Blank n (1..15): its answer box and the strings accepted as right.
struct Blank {
    std::string box;
    std::vector<std::string> accepted;
    // A box whose answer spans several lines accepts line breaks (as CR LF).
    bool multiLine() const;
};

// A label outside the answer-sheet map that jumps too. It brings its place's
// jump text on screen and paints `paints` green (by default the label itself);
// every other number is repainted, the extra label never.
struct ExtraJump {
    std::string label;
    int place;           // may lie past the last place that 上一题/下一题 reach
    std::string paints;  // empty: the label itself; else the place's own number, as if it were clicked
};

// What the results window shows for one item: the question's text (by
// default its jump text), then the item's answer and analysis lines.
struct ReviewEntry {
    enum class Source { Jump, Navigation, FirstLines, Own };
    Source source = Source::Jump;
    int firstLines = 0;            // Source::FirstLines: how many lines of the jump text
    std::vector<std::string> own;  // Source::Own: the lines shown instead of the question
    // Set where the entry numbers the question otherwise than the paper does: it
    // takes the place of the first line's number and full stop ("1栈" → "1.栈",
    // "12.设置" → "13.设置"). Own lines are shown as they are.
    std::optional<std::string> number;
    // "正确答案：A" or "[n]题正确答案：…"; an answer of several lines goes on in
    // further lines, so that the answer can be checked against the grader.
    std::vector<std::string> answer;
    // An explanation that runs on in the answer's last line, with no "评析：" of its own.
    std::string answerRunOn;
    std::vector<std::string> analysis;  // none, or the "评析：" line and its continuation
};

struct PaperSpec {
    int number = 0;        // 1..10; the paper the results review shows
    std::string formName;  // "Form11"
    forms::WindowLayout (*layout)() = nullptr;
    std::string headingLabel;  // "Label3" or "Label134"
    std::array<ChoiceEntry, 35> choices;
    std::vector<FillInEntry> fillIns;  // 12 to 15
    std::array<Blank, 15> blanks;
    // 上一题 before the first question and 下一题 past the last, as most papers word them.
    std::string startMessage = "请单击“下一题”按钮。";
    std::string endMessage = "考题到此全部完毕！请单击“交卷”按钮查看考试结果。";
    std::vector<ExtraJump> extraJumps;
    forms::Color firstRightColour = 0x0000FF;  // the results mark of question 1 when right
    // 35 + F records in place order, then those only extra jumps reach.
    const std::vector<QuestionText>& (*questions)() = nullptr;
    // The results review: choice questions 1..35, then blanks 1..15; empty until written.
    const std::vector<ReviewEntry>& (*review)() = nullptr;

    int lastPlace() const { return 35 + static_cast<int>(fillIns.size()); }
};

// Section headings and the question box's opening hint, the same on every paper.
inline const std::string ChoiceHeading =
    "一．选择题（每小题2分，共70分）下列各题（A）、（B）、（C）、（D）四个选项中，只有一个选项是正确的。"
    "请将正确选项填涂在答题卡相应位置上，答在试卷上不得分。";
inline const std::string FillInHeading =
    "二`填空题（每空2分，共30分） 请将答案分别写在答题卡中序号为[1]至[15]的横线上，答在试卷上不得分。";
// The heading's layout caption: a comma where the running heading has a full stop.
inline const std::string HeadingDesignCaption =
    "一．选择题（每小题2分，共70分）下列各题（A）、（B）、（C）、（D）四个选项中，只有一个选项是正确的，"
    "请将正确选项填涂在答题卡相应位置上，答在试卷上不得分。";
inline const std::string OpeningHint = "请单击答题卡上的题号（或单击“上一题”、“下一题”按钮）开始做题！\r\n";

// Sheet and mark colours.
inline constexpr forms::Color SheetCurrentColour = 0x00FF00;
inline constexpr forms::Color SheetAnsweredColour = 0xFFFFFF;
inline constexpr forms::Color SheetUnansweredColour = 0xFF80FF;
inline constexpr forms::Color BubbleChosenColour = 0;
inline constexpr forms::Color BubbleClearColour = 0xFF80FF;

// A paper's question records, gathered from the files that hold them in place order.
std::vector<QuestionText> inPlaceOrder(std::initializer_list<std::vector<QuestionText> (*)()> parts);

// Joins a question's lines with CR LF, none after the last.
std::string composeQuestionText(const std::vector<std::string>& lines);

}  // namespace paper
