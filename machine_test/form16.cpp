/*
 * Runs the task window: the three task buttons share one handler, selectTask, which closes the
 * reference window Form51, repaints the buttons so only the chosen one has TabActiveColour and
 * writes that task of the current set into Text1. The back colour is the only record of the active
 * task; activeTask reads it back for 试题评析 and 提示, which both fill Form51 through showReference. On
 * load the folder is shown and created if missing, and the basic task is shown. A title close only
 * hides the window while the exam bar is loaded.
 */
#include "machine_test/form16.h"

#include "app/message_dialogs.h"
#include "app/state_store.h"
#include "forms/application.h"
#include "machine_test/exam_flow.h"
#include "machine_test/examinee_folder.h"
#include "machine_test/task_hints.h"
#include "machine_test/task_text.h"

namespace machine_test {

using namespace forms;

namespace {

// The task button of each kind, in the order the active task is looked for.
struct TaskButton {
    TaskKind kind;
    const char* name;
};
// Order matters: activeTask returns the first entry whose button has the active colour.
constexpr TaskButton kTaskButtons[] = {
    {TaskKind::BasicOperation, "Command1"},
    {TaskKind::SimpleApplication, "Command2"},
    {TaskKind::ComprehensiveApplication, "Command3"},
};

}  // namespace

Form16::Form16(Application& a, std::string name) : Form(a, std::move(name)) {
    for (const TaskButton& b : kTaskButtons)
        onEvent(b.name, Event::Click, [this, k = b.kind](int) { selectTask(k); });
    on("Command4", Event::Click, &Form16::Command4_Click);
    on("DZYJ", Event::Click, &Form16::DZYJ_Click);
    on("KSGY", Event::Click, &Form16::KSGY_Click);
    on("TS", Event::Click, &Form16::TS_Click);
}

WindowLayout Form16::layout() const {
    WindowLayout w;
    w.caption = "上机模拟题";
    w.clientWidth = 9450;
    w.clientHeight = 6045;
    w.left = 2565, w.top = 3135;
    w.controls = {
        menu("KSXM", "答题(&T)"),
        menu("DZYJ", "启动Visual C++").under("KSXM"),
        menu("HELP", "帮助（&H)"),
        menu("KSGY", "关于").under("HELP"),
        menu("TS", "提示").under("HELP"),
        line("Line1", 0, 0, 9450, 0).foreColor(sys::WindowText),
        frame("Frame1").at(120, 120, 3255, 855),
        label("Label2").in("Frame1").caption("考生文件夹").at(600, 240, 1935, 255).foreColor(0xC00000)
            .size(10.5).alignment(Align::Center),
        // Wide enough for a real path rather than a short drive path.
        label("Label1").in("Frame1").at(120, 480, 3015, 255).foreColor(0xC00000).size(10.5)
            .alignment(Align::Center),
        frame("Frame3").at(3480, 120, 5895, 855),
        button("Command1").in("Frame3").caption("基本操作题").at(360, 240, 1575, 495).size(12)
            .colouredFace(TabActiveColour).tab(1),
        button("Command2").in("Frame3").caption("简单应用题").at(2160, 240, 1455, 495).size(12)
            .colouredFace(TabIdleColour).tab(2),
        button("Command3").in("Frame3").caption("综合应用题").at(3840, 240, 1575, 495).size(12)
            .colouredFace(TabIdleColour).tab(3),
        textBox("Text1").at(120, 1080, 9255, 4455).multi().font_("楷体_GB2312", 14.25, true).tab(0),
        label("Label5").at(600, 5640, 5175, 255).backColor(0x8000000A).foreColor(0x0040C0)
            .font_("楷体_GB2312", 12),
        button("Command4").caption("试题评析").at(7800, 5640, 975, 375).colouredFace(0x80C0FF).tab(4),
    };
    return w;
}

void Form16::Form_Load() {
    paintTabs(TaskKind::BasicOperation);
    ctl("Label1").setCaption(examineeFolderShown(app()));
    // A failure has already shown its message box; the result is not checked, so the task text is
    // shown either way.
    prepareExamineeFolder(app());
    showTask(TaskKind::BasicOperation);
    applyReviewState();
}

void Form16::applyReviewState() { ctl("Command4").setEnabled(reviewAllowed(app())); }

void Form16::paintTabs(TaskKind active) {
    for (const TaskButton& b : kTaskButtons) ctl(b.name).setBackColor(b.kind == active ? TabActiveColour : TabIdleColour);
}

void Form16::showTask(TaskKind kind) {
    const std::string set = app::currentSet(app());
    // The folder named inside the task text is the same shown form as Label1: the resolved path,
    // or the setting as written.
    ctl("Text1").setText(taskDisplay(kind, examineeFolderShown(app()), findTask(set, kind)));
}

void Form16::selectTask(TaskKind kind) {
    // Unloading Form51 first keeps the previous task's reference from staying open beside the new
    // task.
    app().form("Form51").unload();
    paintTabs(kind);
    showTask(kind);
}

std::optional<TaskKind> Form16::activeTask() {
    for (const TaskButton& b : kTaskButtons)
        if (ctl(b.name).backColor() == TabActiveColour) return b.kind;
    return std::nullopt;
}

void Form16::showReference(const std::string& text) {
    Form& reference = app().form("Form51");
    reference.ctl("Text1").setText(text);
    reference.show();
}

void Form16::Command4_Click() {
    const std::string set = app::currentSet(app());
    const auto kind = activeTask();
    // With no active button, answerDisplay gets a null task.
    showReference(answerDisplay(kind ? findTask(set, *kind) : nullptr));
}

void Form16::DZYJ_Click() { startIde(app()); }

void Form16::KSGY_Click() {
    app::showMessage(app(), "Form46", "本界面为二级VC++上机考试模拟界面，目的使你熟悉上机考试环境！");
}

void Form16::TS_Click() {
    const std::string set = app::currentSet(app());
    showReference(hintDisplay(set, activeTask()));
}

void Form16::Form_TitleClose() {
    hide();
    Form& bar = app().form("Form54");
    if (bar.isLoaded()) {
        // Setting the bar's switch to ShowWord makes its next click show this window again, the
        // same as the bar's own hide.
        bar.ctl("Label1").setCaption(ShowWord);
        return;
    }
    // No bar to bring it back: leave the machine test.
    unload();
    showWhereTheMachineTestLeads(app());
}

}  // namespace machine_test
