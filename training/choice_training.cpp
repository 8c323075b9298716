/*
 * Drives a single-choice training window from its ChoiceWindowKind. The kind supplies the layout's
 * sizes, colours and tab order, the chooser options its load tests, and the banks it searches. The
 * question on screen is looked up each time from the Label3 and Label4 captions through
 * findChoiceSet. Its position is the application's shared CurrentQuestion, which the step buttons
 * and 返回 change. Picking an option judges at once, and 分析 fills and shows Form9, which every step
 * closes again.
 */
#include "training/choice_training.h"

#include "app/message_dialogs.h"
#include "app/question_step.h"
#include "forms/application.h"
#include "training/catalogue.h"
#include "training/exercise_switch.h"
#include "training/form2.h"

namespace training {

using namespace forms;

namespace {

// Shown in Form38 when 下一题 runs past a set whose chapter is not in the Foundation group;
// Foundation chapters get the next tip.
constexpr const char* kEndOfSetTip =
    "本套题已做完！如果想重做，可单击“上一题”按钮。单击“习题类型”旁的下拉三角按钮可选择其它类型习题进行训练。本软件提供了选择题、填空题两种习题类型。";
constexpr const char* kFoundationEndOfSetTip =
    "本套选择题已做完！，如果想重做，请单击“上一题”按钮。单击习题类型下拉三角按钮选择“填空题”可切换到“填空题”训练界面。";
constexpr const char* kRedoTip =
    "如果想重做本套题，请单击“下一题”按钮。单击习题类型下拉三角按钮选择“填空题”可切换到“填空题”训练界面。";

// Items of 习题类型; switchExercise looks the picked text up among its own kind strings, so these must
// match them exactly.
constexpr const char* kChoice = "选择题";
constexpr const char* kFillIn = "填空题";
constexpr const char* kApplication = "应用题";

}  // namespace

ChoiceTraining::ChoiceTraining(Application& a, std::string name, const ChoiceWindowKind& kind)
    : Form(a, std::move(name)), kind_(kind) {
    on("cmd", Event::Click, &ChoiceTraining::cmd_Click);
    on("Optbutton", Event::Click, &ChoiceTraining::Optbutton_Click);
    on("Command1", Event::Click, &ChoiceTraining::Command1_Click);
    on("Combo3", Event::Click, &ChoiceTraining::Combo3_Click);
    // In a kind without setListShowsWindow no handler is bound, so clicking the set list does
    // nothing.
    if (kind.setListShowsWindow) on("List1", Event::Click, &ChoiceTraining::List1_Click);
    on("Command5", Event::Click, &ChoiceTraining::Command5_Click);
}

WindowLayout ChoiceTraining::layout() const {
    const ChoiceWindowKind& k = kind_;
    WindowLayout w;
    w.caption = "选择题";
    w.clientWidth = k.clientWidth;
    w.clientHeight = k.clientHeight;
    w.border = k.border;
    w.centred = !k.placedBySystem;
    w.left = k.left, w.top = k.top;
    w.picture = k.picture;
    // Only the parent and position of 分析 differ between kinds: inside the question frame, or on
    // the form itself.
    ControlSpec analyse = button("Command1").caption("分析").font_("黑体", 10.5, true).colouredFace(0x0080FF).tab(k.tabs.analyse);
    if (k.analyseInQuestionFrame) analyse.in("Frame1").at(8640, 960, 975, 375);
    else analyse.at(8760, 2520, 975, 375);
    w.controls = {
        frame("Frame2").at(120, 0, 8535, 1455),
        label("Label3").in("Frame2").caption("Label3").at(240, 480, 3495, 855).font_("楷体_GB2312", 18).alignment(Align::Center),
        line("Line1", 3960, 720, 5040, 720).in("Frame2").foreColor(sys::WindowText),
        label("Label4").in("Frame2").caption("Label4").at(5280, 480, 3015, 855).font_("楷体_GB2312", 18).alignment(Align::Center),
        frame("Frame1").at(120, 1560, 9855, 4095).backColor(k.questionFrameBack),
        textBox("Text2").in("Frame1").caption("提示:请单击“下一题”按钮开始做第一套题\r\n").at(120, 240, 8295, 1095)
            .font_("宋体", 18, true).foreColor(0xFF0000).backColor(0xFFFFFF).alignment(Align::Center).multi().readOnly()
            .tab(k.tabs.question),
        textBox("Text1").in("Frame1").at(8640, 240, 975, 615).font_("楷体_GB2312", 18, true).alignment(Align::Center)
            .backColor(0x80C0FF).tab(k.tabs.verdict),
        option("Optbutton", 0).in("Frame1").caption("第一个答案").at(120, 1560, 8295, 540).backColor(k.questionFrameBack).tab(k.tabs.optionA),
        option("Optbutton", 1).in("Frame1").caption("第二个答案").at(120, 2160, 8295, 495).backColor(k.questionFrameBack).tab(k.tabs.optionB),
        option("Optbutton", 2).in("Frame1").caption("第三个答案").at(120, 2760, 8295, 495).backColor(k.questionFrameBack).tab(k.tabs.optionC),
        option("Optbutton", 3).in("Frame1").caption("第四个答案").at(120, 3360, 8295, 540).backColor(k.questionFrameBack).tab(k.tabs.optionD),
        analyse,
        label("Label2").caption("习题类型").at(8880, 120, 1095, 255).font_("宋体", 12, true),
        combo("Combo3").at(8760, 480, 1215, 300).tab(k.tabs.typeList),
        listBox("List1").at(8760, 840, 1215, 600).tab(k.tabs.setList),
        frame("Frame3").at(3600, 5760, 2415, 735),
        button("cmd", 0).in("Frame3").caption("上一题").at(360, 240, 855, 375).tab(k.tabs.previous),
        button("cmd", 1).in("Frame3").caption("下一题").at(1320, 240, 855, 375).tab(k.tabs.next),
        button("Command5").caption("返回").at(9000, 6000, 735, 375).font_("楷体_GB2312", 9).tab(k.tabs.back),
    };
    return w;
}

// The type list follows the chooser's chapter and section, not this window's labels.
void ChoiceTraining::Form_Load() {
    Control& types = ctl("Combo3");
    types.clear();
    ctl("List1").clear();
    auto& chooser = app().form<Form2>();
    // Only the first selected option of kind_.chapters counts, because the loop returns after it
    // whether or not items were added. If none is selected, or its chapter lacks the chosen
    // section, 习题类型 stays empty. With section 顺序结构 in Form6, the list gets 选择题, 填空题 and 应用题.
    for (int option : kind_.chapters) {
        if (!chooser.ctl("Optton", option).value()) continue;
        const Chapter* chapter = chapterByOption(option);
        const std::string section = chooser.chosenSection();
        if (!chapter || !chapter->hasSection(section)) return;
        types.addItem(kChoice);
        types.addItem(kFillIn);
        if (section == kind_.applicationSection) types.addItem(kApplication);
        return;
    }
}

const ChoiceSet* ChoiceTraining::currentSet() {
    // Reads the labels, not the chooser, so the set follows what switchExercise wrote into them;
    // no match gives null.
    return findChoiceSet(kind_.banks, ctl("Label3").caption(), ctl("Label4").caption());
}

const ChoiceQuestion* ChoiceTraining::currentQuestion() {
    const ChoiceSet* set = currentSet();
    return set ? set->question(app().CurrentQuestion) : nullptr;
}

void ChoiceTraining::cmd_Click(int index) {
    // The open analysis belongs to the question being left, so Form9 is closed before stepping.
    Form& analysis = app().form("Form9");
    analysis.hide();
    analysis.unload();
    Control& question = ctl("Text2");
    question.setAlignment(Align::Left);
    question.setFontSize(14);
    ctl("Text1").setText("");
    for (int i = 0; i < 4; ++i) ctl("Optbutton", i).setValue(false);

    std::int16_t& current = app().CurrentQuestion;
    if (index == 0) {
        if (!app::stepBack(current)) app::showMessage(app(), "Form38", kRedoTip);
    } else {
        app::stepOn(current);  // a section without set steps on without limit
    }

    const ChoiceSet* set = currentSet();
    if (!set) return;
    if (const ChoiceQuestion* q = set->question(current)) {
        question.setText(joinLines(q->stem));
        for (int i = 0; i < 4; ++i) ctl("Optbutton", i).setCaption(q->options[static_cast<size_t>(i)]);
    } else if (current > set->length()) {
        const Chapter* chapter = chapterNamed(set->chapter);
        const bool foundation = chapter && chapter->group == ChapterGroup::Foundation;
        app::showMessage(app(), "Form38", foundation ? kFoundationEndOfSetTip : kEndOfSetTip);
        current = static_cast<std::int16_t>(set->length());
    }
}

// The clicked element is not compared: a click selects it, so the key's state decides.
void ChoiceTraining::Optbutton_Click(int) {
    const ChoiceQuestion* q = currentQuestion();
    // A negative key index leaves the verdict box empty, as cmd_Click left it.
    if (!q || q->keyIndex() < 0) return;
    ctl("Text1").setText(ctl("Optbutton", q->keyIndex()).value() ? "正确" : "错误");
}

void ChoiceTraining::Command1_Click() {
    Form& analysis = app().form("Form9");
    const ChoiceQuestion* q = currentQuestion();
    // Without analysis lines, Form9 is shown with whatever its Text1 holds.
    if (q && q->analysis.size() > 0) analysis.ctl("Text1").setText(joinLines(q->analysis));
    analysis.show();
}

// 应用题 opens the application window only from the window whose kind says so.
void ChoiceTraining::Combo3_Click() {
    const std::string picked = ctl("Combo3").text();
    // Every other pick, including this window's own kind, goes to switchExercise.
    if (picked == kApplication && !kind_.opensApplicationWindow) return;
    switchExercise(*this, picked);
}

void ChoiceTraining::List1_Click() {
    // switchExercise fills the list with the single item 共一套 and selects it after writing the
    // labels.
    if (ctl("List1").listIndex() == 0) show();
}

void ChoiceTraining::Command5_Click() {
    // Resets the shared position so the next training window entered starts from 0.
    app().CurrentQuestion = 0;
    hide();
    unload();
    app().form("Form2").show();
}

void ChoiceTraining::Form_TitleClose() { Command5_Click(); }

}  // namespace training
