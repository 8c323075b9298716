/*
 * Review window for a graded chapter quiz. The constructor wires 返回 and a click on each of the 40
 * number cells to showQuestion. layout builds the fixed controls, then the four-slot section table
 * and the 40-column grid. record fills the window and writes the chapter into Label2; showQuestion
 * and Command5_Click both find the quiz again from that caption, so they rely on record having run
 * first.
 */
#include "quiz/form3.h"

#include "forms/application.h"
#include "quiz/cells.h"
#include "quiz/review_entry.h"

namespace quiz {

using namespace forms;

namespace {

constexpr Color kNumberColour = 0xFF00FF;
constexpr Color kAnswerColour = 0xC0E0FF;
constexpr int kSlots = 4;
const char* const kSectionNames[kSlots] = {"Label153", "Label154", "Label155", "Label156"};
const char* const kAccuracies[kSlots] = {"Label157", "Label158", "Label159", "Label160"};

// Builds n full-width spaces (U+3000), used to pad the question box's hint and opening text.
std::string ideographicSpaces(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += "\u3000";
    return s;
}

}  // namespace

Form3::Form3(Application& a, std::string name) : Form(a, std::move(name)) {
    on("Command5", Event::Click, &Form3::Command5_Click);
    // k is captured by value, so each cell shows its own question; the event's int argument is
    // ignored.
    for (int k = 1; k <= kCells; ++k) onEvent(gridNumberCell(k), Event::Click, [this, k](int) { showQuestion(k); });
}

WindowLayout Form3::layout() const {
    const std::string kai = "楷体_GB2312";
    WindowLayout w;
    w.caption = " 评析";
    w.clientWidth = 11565;
    w.clientHeight = 7470;
    w.border = Border::FixedSingle;
    w.controls = {
        frame("Frame1").at(240, 0, 11175, 735),
        label("Label1").in("Frame1").caption("本次测验评析章节：").at(2160, 240, 2775, 375).font_("黑体", 14.25)
            .alignment(Align::Right).backColor(0xFFFFFF),
        label("Label2").in("Frame1").at(4920, 240, 4335, 375).font_(kai, 14.25, true).border().backColor(0x80000009),
        frame("Frame3").at(240, 720, 11175, 4215),
        label("Label8").in("Frame3").caption("题号").at(240, 360, 1095, 255).alignment(Align::Right),
        label("Label10").in("Frame3").caption("你选择的答案").at(240, 600, 1095, 255).alignment(Align::Right),
        label("Label104").in("Frame3").caption("本题正确答案").at(240, 840, 1095, 255).alignment(Align::Right),
        label("Label105").in("Frame3")
            .caption("说明：题号底纹为红色----表示做对的题；黄色----表示做错的题；粉色----表示未做的题或无题")
            .at(360, 1200, 7815, 255).backColor(0xFFFF00).foreColor(0x0000C0),
        line("Line1", 360, 1680, 11280, 1680).in("Frame3").foreColor(0x00FF00).thickness(2),
        line("Line2", 120, 3000, 11040, 3000).in("Frame3").foreColor(0x00FF00).thickness(2),
        label("Label150").in("Frame3").caption("测验结果").at(360, 2040, 855, 735).font_(kai, 14.25).border()
            .alignment(Align::Center),
        label("Label151").in("Frame3").caption("章节").at(2280, 1680, 2295, 255).alignment(Align::Center),
        label("Label181").in("Frame3").caption("章节").at(6360, 1680, 2295, 255).alignment(Align::Center),
        label("Label152").in("Frame3").caption("正确率（%）").at(4680, 1680, 1095, 255).alignment(Align::Center),
        label("Label182").in("Frame3").caption("正确率（%）").at(8760, 1680, 1095, 255).alignment(Align::Center),
        label("Label139").in("Frame3").caption("结论").at(360, 3480, 855, 375).font_(kai, 14.25).border()
            .alignment(Align::Center),
        textBox("Text1").in("Frame3").at(2040, 3240, 7935, 855).font_(kai, 14.25, true).multi().tab(1),
        frame("Frame2").at(240, 4920, 11175, 2055),
        label("Label108").in("Frame2").caption("说明：单击上面的题号可在下面查看该题的原题内容及答案.")
            .at(2880, 240, 5175, 255).font_("宋体", 9, true).foreColor(0xFF0000),
        label("Label140").in("Frame2").caption("试题").at(360, 960, 855, 375).font_(kai, 14.25).border()
            .alignment(Align::Center),
        textBox("Text2").in("Frame2").caption(ideographicSpaces(27) + "\r\n\u3000\r\n").at(2040, 480, 7935, 1455)
            .font_(kai, 15.75).multi().readOnly().tab(2),
        button("Command5").caption("返回").at(10680, 7080, 615, 375).font_(kai, 10.5).tab(0),
    };
    // The section table: names left of their accuracies, two rows, two columns.
    for (int s = 0; s < kSlots; ++s) {
        // Slots 0 and 1 fill the left column at 2280 and slots 2 and 3 the right column at 6360,
        // with even slots on the upper row. Each accuracy sits 2400 right of its name; for example
        // slot 2 gives 8760, under the second 正确率 heading.
        const int left = s < 2 ? 2280 : 6360, top = s % 2 == 0 ? 1920 : 2400;
        w.controls.push_back(label(kSectionNames[s]).in("Frame3").at(left, top, 2295, 375).border().alignment(Align::Center));
        w.controls.push_back(label(kAccuracies[s]).in("Frame3").at(left + 2400, top, 1095, 375).font_(kai, 12, true)
                                 .foreColor(0x0000FF).border().alignment(Align::Center));
    }
    // Column k starts at 1440+240(k-1), so column 40 starts at 10800.
    for (int k = 1; k <= kCells; ++k) {
        const int left = 1440 + 240 * (k - 1);
        w.controls.push_back(label(gridNumberCell(k)).in("Frame3").caption(std::to_string(k)).at(left, 360, 255, 255)
                                 .backColor(kNumberColour).alignment(Align::Center));
        w.controls.push_back(label(gridChosenCell(k)).in("Frame3").at(left, 600, 255, 255).backColor(kAnswerColour)
                                 .border().alignment(Align::Center));
        w.controls.push_back(label(gridKeyCell(k)).in("Frame3").at(left, 840, 255, 255).backColor(kAnswerColour)
                                 .border().alignment(Align::Center));
    }
    return w;
}

// Keys, section names and accuracies are cleared first so nothing from an earlier review remains.
// Without a quiz they stay empty and the number colours are left as they were.
void Form3::record(const std::string& chapter, const Answers& chosen, const ChapterQuiz* quiz) {
    // The question box starts each review with the hint, not a question of an earlier one.
    Control& box = ctl("Text2");
    box.setAlignment(Align::Center);
    box.setFontName("隶书");
    box.setFontSize(20);
    box.setText(ideographicSpaces(22) + "说明：单击题号可查看该题的试题评析！");

    ctl("Label2").setCaption(chapter);
    for (int k = 1; k <= kCells; ++k) ctl(gridChosenCell(k)).setCaption(chosen[static_cast<size_t>(k - 1)]);
    for (int k = 1; k <= kCells; ++k) ctl(gridKeyCell(k)).setCaption("");
    for (const char* name : kSectionNames) ctl(name).setCaption("");
    for (const char* name : kAccuracies) ctl(name).setCaption("");
    if (!quiz) return;

    const Grade g = grade(*quiz, chosen);
    // At most four sections are shown; further sections in the grade are not displayed.
    for (size_t s = 0; s < g.sections.size() && s < kSlots; ++s) ctl(kSectionNames[s]).setCaption(g.sections[s].name);
    for (int k = 1; k <= kCells; ++k) {
        // Columns up to the quiz length get a key and a verdict colour; later columns stay pink.
        // Only the first 40 questions of a longer quiz appear.
        const bool asked = k <= static_cast<int>(g.verdicts.size());
        if (asked) ctl(gridKeyCell(k)).setCaption(std::string(1, quiz->record(k)->key));
        // Pink stands for unanswered and for no question alike, as the legend says.
        ctl(gridNumberCell(k)).setBackColor(asked ? colourOf(g.verdicts[static_cast<size_t>(k - 1)]) : MarkBlankColour);
    }
    for (size_t s = 0; s < g.sections.size() && s < kSlots; ++s)
        ctl(kAccuracies[s]).setCaption(std::to_string(g.sections[s].accuracy));
    ctl("Text1").setText(g.conclusion);
}

// The box switches to 10 pt left-aligned 宋体 even when no entry is found; the earlier text then
// stays in the new font.
void Form3::showQuestion(int k) {
    Control& box = ctl("Text2");
    box.setAlignment(Align::Left);
    box.setFontSize(10);
    box.setFontName("宋体");
    const ChapterQuiz* quiz = quizNamed(ctl("Label2").caption());
    const std::string entry = quiz ? reviewEntry(*quiz, k) : std::string();
    if (!entry.empty()) box.setText(entry);
}

// Number cells are reset to pink so the next review starts uncoloured. Foundation chapters return
// to Form48; every other chapter, and a caption that names no quiz, returns to Form4.
void Form3::Command5_Click() {
    hide();
    for (int k = 1; k <= kCells; ++k) ctl(gridNumberCell(k)).setBackColor(MarkBlankColour);
    const ChapterQuiz* quiz = quizNamed(ctl("Label2").caption());
    const bool foundation = quiz && quiz->group == training::ChapterGroup::Foundation;
    app().form(foundation ? "Form48" : "Form4").show();
}

void Form3::Form_TitleClose() { Command5_Click(); }

}  // namespace quiz
