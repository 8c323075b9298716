/*
 * Drives the fill-in training window, which shows the stem of the question numbered by the
 * application-wide CurrentQuestion. The question is looked up in the banks by the chapter and
 * section captions that an opener writes into Label6 and Label3. 上一题 and 下一题 move that shared
 * counter, reset FillInAttempts and close any open analysis, and 评析 fills the analysis window from
 * the same lookup. Loading fills the exercise-type list from the chooser window's chapter and
 * section. The type list, the list box and 返回 hand over to other windows.
 */
#include "training/form5.h"

#include "app/message_dialogs.h"
#include "app/question_step.h"
#include "forms/application.h"
#include "training/exercise_switch.h"
#include "training/fill_in_kinds.h"
#include "training/form2.h"

namespace training {

using namespace forms;

namespace {

constexpr const char* kRedoTip =
    "如果想重做本套“填空题”，请单击“下一题”按钮。单击“习题类型”旁的下拉三角按钮可选择其它类型习题进行训练。本软件提供了选择题、填空题、操作题、应用题四种习题类型。";
constexpr const char* kEndOfSetTip =
    "本套填空题已做完！，如果想重做，请单击“上一题”按钮。单击“习题类型”下拉三角按钮选择“选择题”可切换到“选择题”训练界面。单击“返回”按钮，可选择其它章节进行训练。";

}  // namespace

// banks_ is a non-owning span, so the banks passed in must outlive the window; the default comes
// from fillInBanks().
Form5::Form5(Application& a, std::string name, std::span<const FillInBank> banks)
    : Form(a, std::move(name)), banks_(banks) {
    on("Command1", Event::Click, &Form5::Command1_Click);
    on("Command2", Event::Click, &Form5::Command2_Click);
    on("Combo3", Event::Click, &Form5::Combo3_Click);
    on("Command3", Event::Click, &Form5::Command3_Click);
    on("List1", Event::DblClick, &Form5::List1_DblClick);
}

WindowLayout Form5::layout() const {
    WindowLayout w;
    w.caption = "填空题";
    w.clientWidth = 10140;
    w.clientHeight = 6600;
    w.border = Border::FixedSingle;
    // The chapter and section labels show nothing until an opener writes them.
    w.controls = {
        frame("Frame1").at(120, 120, 8535, 1455),
        label("Label6").in("Frame1").at(120, 480, 3735, 855).font_("楷体_GB2312", 18).alignment(Align::Center),
        line("Line1", 3960, 720, 5040, 720).in("Frame1").foreColor(sys::WindowText),
        label("Label3").in("Frame1").at(5160, 480, 3135, 855).font_("楷体_GB2312", 18).alignment(Align::Center),
        label("Label1").caption("习题类型").at(8880, 240, 1095, 255).font_("黑体", 12, true),
        combo("Combo3").at(8760, 600, 1215, 300).tab(5),
        listBox("List1").at(8760, 960, 1215, 600).tab(6),
        frame("Frame2").at(120, 1680, 9855, 3855),
        label("Label4").in("Frame2").caption("  请仔细阅读填空题题目，然后将答案写在题后的答案处：").at(120, 240, 8055, 375)
            .font_("楷体_GB2312", 12).backColor(0xE0E0E0),
        textBox("Text2").in("Frame2").at(120, 600, 8055, 3015).multi().font_("宋体", 18, true).foreColor(0xFF0000).tab(7),
        label("Label5").in("Frame2").caption("答案：").at(8400, 240, 1335, 375).font_("宋体", 14.25, true)
            .alignment(Align::Center).foreColor(0xFF0000),
        textBox("Text1").in("Frame2").at(8400, 600, 1335, 585).font_("宋体", 14.25).backColor(0x80C0FF).tab(0),
        button("Command2").in("Frame2").caption("评析").at(8520, 1320, 1095, 495).font_("宋体", 10.5).colouredFace(0x0080FF).tab(1),
        frame("Frame3").at(3840, 5640, 2415, 735),
        button("Command1", 0).in("Frame3").caption("上一题").at(240, 240, 855, 375).tab(3),
        button("Command1", 1).in("Frame3").caption("下一题").at(1320, 240, 855, 375).tab(2),
        button("Command3").caption("返回").at(9120, 6000, 735, 375).font_("楷体_GB2312", 10.5).tab(4),
    };
    return w;
}

// The kinds follow the chooser's chapter and section: the opener writes this
// window's labels only after the show that loads it.
void Form5::Form_Load() {
    Control& kinds = ctl("Combo3");
    // Both lists are cleared first, so with no chapter chosen in the chooser they stay empty
    // instead of keeping earlier kinds.
    kinds.clear();
    ctl("List1").clear();
    auto& chooser = app().form<Form2>();
    const Chapter* chapter = chooser.chosenChapter();
    if (!chapter) return;
    for (const char* kind : fillInKinds(chapter->option, chooser.chosenSection())) kinds.addItem(kind);
}

// Any index other than 0 steps forward. The attempt counter returns to 0 and the analysis window
// is closed, so neither carries over to the new question.
void Form5::Command1_Click(int index) {
    Control& answer = ctl("Text1");
    answer.setFocus();
    FillInAttempts = 0;
    Form& analysis = app().form("Form9");
    analysis.hide();
    analysis.unload();
    Control& stem = ctl("Text2");
    stem.setAlignment(Align::Left);
    stem.setFontSize(14);
    answer.setText("");

    std::int16_t& current = app().CurrentQuestion;
    if (index == 0) {
        // When stepBack returns false, the redo tip is shown through Form38; the lookup below
        // still runs.
        if (!app::stepBack(current)) app::showMessage(app(), "Form38", kRedoTip);
    } else {
        app::stepOn(current);  // a section without questions steps on without limit
    }

    if (const FillInSet* set = findFillInSet(banks_, ctl("Label6").caption(), ctl("Label3").caption())) {
        if (const FillInQuestion* q = set->question(current)) {
            stem.setText(joinLines(q->stem));
        } else if (current > set->length()) {
            app::showMessage(app(), "Form38", kEndOfSetTip);
            current = static_cast<std::int16_t>(set->length());
        }
    }
    answer.setText("");
}

// A section without analysis rows opens nothing; a section with rows opens the
// analysis window even when no question is on screen yet.
void Form5::Command2_Click() {
    const FillInSet* set = findFillInSet(banks_, ctl("Label6").caption(), ctl("Label3").caption());
    if (!set || !set->analysed) return;
    Form& analysis = app().form("Form9");
    // The answer is read from this window's box at click time, and the question's own first field
    // is passed where the retry gate passes Break::LfLf.
    if (const FillInQuestion* q = set->question(app().CurrentQuestion))
        analysis.ctl("Text1").setText(composeAnalysis(*q, ctl("Text1").text(), q->first));
    analysis.show();
}

void Form5::Combo3_Click() { switchExercise(*this, ctl("Combo3").text()); }

// 返回 keeps CurrentQuestion: the next opening sets it.
void Form5::Command3_Click() {
    hide();
    unload();
    app().form("Form2").show();
}

// Back to the single-choice window of the chapter, as it was left.
void Form5::List1_DblClick() {
    // This window is only hidden here, not unloaded as 返回 does.
    app().form(choiceWindowName(app())).show();
    hide();
}

void Form5::Form_TitleClose() { Command3_Click(); }

}  // namespace training
