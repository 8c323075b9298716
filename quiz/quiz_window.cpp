/*
 * Runs a chapter quiz window. The layout builds a question frame, four option buttons, two
 * stepping buttons and a row of numbered answer cells, and Form_Load fills the chapter list.
 * Choosing a chapter either restarts this window or hands the chapter to the window the kind names
 * as the other one. 上一题 and 下一题 move QuizQuestion and load that question, and an option click
 * writes its letter into the cell of QuizQuestion. 评析 passes the cell letters and the chapter to
 * Form3 and unloads this window; 返回 unloads Form3 and this window and shows Form59.
 */
#include "quiz/quiz_window.h"

#include "app/message_dialogs.h"
#include "app/question_step.h"
#include "forms/application.h"
#include "forms/lines.h"
#include "quiz/cells.h"
#include "quiz/chapter_quiz.h"
#include "quiz/form3.h"
#include "quiz/grading.h"

namespace quiz {

using namespace forms;

namespace {

constexpr const char* kDesignText =
    "注意：开始测验前，必须先选择测验项目，单击上面列表框右侧的下拉箭头即可选择测验项目。";
constexpr const char* kStartHint = "提示：请单击“下一题”按钮开始测验";
constexpr const char* kNoChapter = "请先选择测验章节！";
constexpr const char* kDesignCaptions[] = {"第一个答案", "第二个答案", "第三个答案", "第四个答案"};
constexpr const char* kPlaceholders[] = {"（A）第一个答案", "（B）第二个答案", "（C）第三个答案", "（D）第四个答案"};
constexpr const char* kLetters[] = {"A", "B", "C", "D"};

constexpr Color kNumberColour = 0xC0C0C0;
constexpr Color kAnswerColour = 0xC0E0FF;

}  // namespace

// The handlers that take an int receive the index the layout gives each array member: 0 and 1 for
// the two "cmd" buttons, 0..3 for the options.
QuizWindow::QuizWindow(Application& a, std::string name, const QuizWindowKind& kind)
    : Form(a, std::move(name)), kind_(kind) {
    on("Combo1", Event::Click, &QuizWindow::Combo1_Click);
    on("cmd", Event::Click, &QuizWindow::cmd_Click);
    on("Optbutton", Event::Click, &QuizWindow::Optbutton_Click);
    on("Command1", Event::Click, &QuizWindow::Command1_Click);
    on("Command2", Event::Click, &QuizWindow::Command2_Click);
}

// The kind supplies every size and position where Form4 and Form48 differ; everything else is
// shared.
WindowLayout QuizWindow::layout() const {
    const QuizWindowKind& k = kind_;
    WindowLayout w;
    w.caption = "测验";
    w.clientWidth = k.clientWidth;
    w.clientHeight = k.clientHeight;
    w.border = k.border;
    w.controls = {
        label("Label85").caption("   测验评析：对你的学习训练效果进行全面测试，并给出细致反馈意见，以便加强自己的薄弱环节。")
            .at(120, k.bannerTop, 11295, 735).font_("楷体_GB2312", 14.25, true).foreColor(0xFF0000).backColor(0x80C0FF)
            .border(),
        line("Line1", 120, k.lineY, 11400, k.lineY).foreColor(0x0000FF).thickness(2),
        frame("Frame1").at(120, k.chapterFrameTop, 11295, 735),
        label("Label2").in("Frame1").caption("请选择测验章节：").at(k.chapterLabelLeft, 240, 2535, 375)
            .font_("宋体", 15, true).backColor(0xC0E0FF).alignment(Align::Center),
        combo("Combo1").in("Frame1").at(k.chapterBoxLeft, 240, 3255, 300).tab(0),
        frame("Frame2").at(120, k.questionFrameTop, 11295, 4695),
        textBox(k.questionBox).in("Frame2").caption(kDesignText).at(120, 240, 10935, 1215).font_("宋体", 14.25)
            .multi().readOnly().tab(1),
        option("Optbutton", 0).in("Frame2").caption(kDesignCaptions[0]).at(120, 1560, 10935, 540).tab(2),
        option("Optbutton", 1).in("Frame2").caption(kDesignCaptions[1]).at(120, 2160, 10935, 495).tab(3),
        option("Optbutton", 2).in("Frame2").caption(kDesignCaptions[2]).at(120, 2760, 10935, 495).tab(4),
        option("Optbutton", 3).in("Frame2").caption(kDesignCaptions[3]).at(120, 3360, 10935, 540).tab(5),
        button("cmd", 0).in("Frame2").caption("上一题").at(4560, 4200, 855, 375).tab(6),
        button("cmd", 1).in("Frame2").caption("下一题").at(5880, 4200, 855, 375).tab(7),
        frame("Frame3").at(240, k.answerFrameTop, 10455, 1095),
        label("Label8").in("Frame3").caption("题号").at(240, 360, 375, 255),
        label("Label10").in("Frame3").caption("答案").at(240, 600, 375, 255).alignment(Align::Center),
        button("Command1").caption("评析").at(10800, k.gradeTop, 735, 495).font_("黑体", 10.5).colouredFace(0x0080FF).tab(8),
        button("Command2").caption("返回").at(10920, k.backTop, 615, 375).font_("楷体_GB2312", 10.5).tab(9),
    };
    // Question q's two cells share a left edge of 720 + 240 × (q − 1), so question 3's cells sit
    // at 1200: the number on top, its answer cell below.
    for (int q = 1; q <= kCells; ++q) {
        const int left = 720 + 240 * (q - 1);
        w.controls.push_back(label(quizNumberCell(q)).in("Frame3").caption(std::to_string(q)).at(left, 360, 255, 255)
                                 .backColor(kNumberColour).alignment(Align::Center));
        w.controls.push_back(label(quizAnswerCell(q)).in("Frame3").at(left, 600, 255, 255).backColor(kAnswerColour)
                                 .alignment(Align::Center).border());
    }
    return w;
}

void QuizWindow::Form_Load() {
    Control& chapters = ctl("Combo1");
    for (const ChapterQuiz& q : chapterQuizzes()) chapters.addItem(q.name);
}

// Clearing every answer cell makes a new chapter start with no letters. QuizQuestion is left to
// the caller.
void QuizWindow::startQuiz() {
    ctl(kind_.questionBox).setText(kStartHint);
    for (int i = 0; i < 4; ++i) ctl("Optbutton", i).setCaption(kPlaceholders[i]);
    for (int q = 1; q <= kCells; ++q) ctl(quizAnswerCell(q)).setCaption("");
}

// The combo text is set first because cmd_Click and Command1_Click read the chapter from it.
// QuizQuestion is zeroed so the next 下一题 starts from the first question.
void QuizWindow::takeChapter(const std::string& chapter) {
    ctl("Combo1").setText(chapter);
    startQuiz();
    QuizQuestion = 0;
}

// A chapter of the other group goes to the other window, which takes this one's place.
void QuizWindow::Combo1_Click() {
    // Zeroed even when the name matches no quiz, so no position carries over from the chapter
    // before.
    QuizQuestion = 0;
    const std::string chapter = ctl("Combo1").text();
    const ChapterQuiz* quiz = quizNamed(chapter);
    if (!quiz) return;
    if (quiz->group == kind_.group) return startQuiz();
    // The cast holds because registerQuizWindows registers both names as QuizWindow.
    auto& other = static_cast<QuizWindow&>(app().form(kind_.otherWindow));
    other.takeChapter(chapter);
    other.show();
    hide();
}

void QuizWindow::cmd_Click(int index) {
    const std::string chapter = ctl("Combo1").text();
    // The message does not end the handler; the step below still happens.
    if (chapter.empty()) app::showCentredMessage(app(), "Form19", kNoChapter);
    Control& box = ctl(kind_.questionBox);
    box.setAlignment(Align::Left);
    // Every option is cleared before the step, so the next question shows no choice and the next
    // click records a fresh one.
    for (int i = 0; i < 4; ++i) ctl("Optbutton", i).setValue(false);

    if (index == 0) {
        // A false return from stepBack brings up the kind's first-question tip.
        if (!app::stepBack(QuizQuestion)) app::showCentredMessage(app(), "Form19", kind_.firstQuestionTip);
    } else {
        app::stepOn(QuizQuestion);  // without a chapter it climbs unseen
    }

    const ChapterQuiz* quiz = quizNamed(chapter);
    // Without a quiz of this group nothing is loaded, though QuizQuestion has already moved.
    if (!quiz || quiz->group != kind_.group) return;
    const int n = quiz->length();
    // Past the last question, Form19 is shown and the counter is pinned at n. With n = 10, a step
    // to 11 shows Form19 and sets it back to 10.
    if (QuizQuestion > n) {
        app().form("Form19").show();  // whatever it holds: its own end-of-quiz text once closed
        QuizQuestion = static_cast<std::int16_t>(n);
        return;
    }
    // Below 1, nothing is loaded and the box keeps its text.
    if (QuizQuestion < 1) return;
    const QuizItem item = quiz->item(QuizQuestion);
    box.setText(joinCrLf(item.stem));
    for (int i = 0; i < 4; ++i) ctl("Optbutton", i).setCaption(item.options[static_cast<size_t>(i)]);
}

// The selection decides, not the index: the clicked button is the selected one.
void QuizWindow::Optbutton_Click(int) {
    // Only questions 1..kCells have a cell; at 0 or beyond, a click changes nothing.
    if (QuizQuestion < 1 || QuizQuestion > kCells) return;
    // The first option found selected decides, and its position 0..3 picks the letter A..D.
    for (int i = 0; i < 4; ++i)
        if (ctl("Optbutton", i).value()) return ctl(quizAnswerCell(QuizQuestion)).setCaption(kLetters[i]);
}

void QuizWindow::Command1_Click() {
    const std::string chapter = ctl("Combo1").text();
    // Without a chapter, Form29 is shown and nothing is graded.
    if (chapter.empty()) return app().form("Form29").show();
    Answers chosen;
    // The cell captions are the only record of the choices, so they are what gets graded.
    for (int q = 1; q <= kCells; ++q) chosen[static_cast<size_t>(q - 1)] = ctl(quizAnswerCell(q)).caption();
    const ChapterQuiz* quiz = quizNamed(chapter);
    if (quiz && quiz->group != kind_.group) quiz = nullptr;  // it never showed that chapter's questions

    // The grid receives the chapter, the letters and the quiz, which is null for the other group.
    // This window is unloaded only after the handover.
    hide();
    auto& grid = app().form<Form3>();
    grid.show();
    grid.record(chapter, chosen, quiz);
    unload();
}

void QuizWindow::Command2_Click() {
    // 返回 closes the review grid as well before going back to Form59.
    app().form("Form3").unload();
    hide();
    unload();
    app().form("Form59").show();
}

void QuizWindow::Form_TitleClose() { Command2_Click(); }

}  // namespace quiz
