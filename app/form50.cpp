/*
 * Runs the main window. Option2 picks the exam type (笔试 or 上机) and Option1 picks the study mode
 * (训练 or 考试), and Label2 describes the selected pair. 确定 and the menu items start one of four
 * routes. runRoute records type and mode with setRoute, then shows either the Form10 chooser
 * filled with set names or the exam's start window. The window hides only when its route opened
 * something, and menu routes also unload it. 退出 and the title close end the program; the help menu
 * opens the syllabus and the maker's web and mail addresses from the settings.
 */
#include "app/form50.h"

#include "app/settings_keys.h"
#include "app/state_store.h"
#include "forms/application.h"

namespace app {

using namespace forms;

namespace {

// Indexes are option elements: 0 is 笔试 or 训练, and 1 is 上机 or 考试.
struct PairText {
    int examType;   // element of Option2
    int studyMode;  // element of Option1
    const char* text;
};

// Tested in this order; the first pair whose two elements are selected wins.
constexpr PairText kDescriptions[] = {
    {0, 0, "直接进入做题界面，不作时间限制，可随时进行试题评析，并可进行错题重做。"},
    {0, 1, "模拟笔试考场，有时间限制，交卷后方可查看试题评析，并可评分。"},
    {1, 0, "直接进入做题界面，不作时间限制，可随时进行试题评析。"},
    {1, 1, "全真模拟上机考试形式，有时间限制，交卷后方可查看试题评析。"},
};

}  // namespace

Form50::Form50(Application& a, std::string name) : Form(a, std::move(name)) {
    on("Option1", Event::Click, &Form50::Option1_Click);
    on("Option2", Event::Click, &Form50::Option2_Click);
    on("Command4", Event::Click, &Form50::Command4_Click);
    on("Command3", Event::Click, &Form50::Command3_Click);
    on("BSXL", Event::Click, &Form50::BSXL_Click);
    on("BSKS", Event::Click, &Form50::BSKS_Click);
    on("SJXL", Event::Click, &Form50::SJXL_Click);
    on("SJKS", Event::Click, &Form50::SJKS_Click);
    on("KSDG", Event::Click, &Form50::KSDG_Click);
    on("GSWZ", Event::Click, &Form50::GSWZ_Click);
    on("LXYS", Event::Click, &Form50::LXYS_Click);
}

WindowLayout Form50::layout() const {
    WindowLayout w;
    w.caption = "Tirvana_二级C++";
    w.clientWidth = 6735;
    w.clientHeight = 4665;
    w.border = Border::Sizable;
    w.font = {"楷体_GB2312", 9, false};
    w.controls = {
        menu("XXMS", "学习模式"),
        menu("BS", "笔试").under("XXMS"),
        menu("BSXL", "训练").under("BS"),
        menu("BSKS", "考试").under("BS"),
        menu("SJ", "上机").under("XXMS"),
        menu("SJXL", "训练").under("SJ"),
        menu("SJKS", "考试").under("SJ"),
        menu("BZ", "帮助"),
        menu("KSDG", "二级C++考试大纲").under("BZ"),
        menu("GSWZ", "Velmora网址").under("BZ"),
        menu("LXYS", "联系邮箱").under("BZ"),
        line("Line1", 0, 0, 6720, 0).foreColor(sys::WindowText),
        frame("Frame3").at(480, 240, 5775, 3735).tab(1),
        frame("Frame4").in("Frame3").caption("考试类型").at(480, 360, 4695, 1095).size(14.25).tab(5),
        option("Option2", 0).in("Frame4").caption("笔试").at(600, 480, 975, 255).size(12).tab(6),
        option("Option2", 1).in("Frame4").caption("上机").at(2400, 480, 975, 255).size(12).tab(7),
        frame("Frame1").in("Frame3").caption("学习模式").at(480, 1680, 4695, 1095).size(14.25).tab(2),
        option("Option1", 0).in("Frame1").caption("训练").at(600, 480, 1335, 375).size(12).tab(3),
        option("Option1", 1).in("Frame1").caption("考试").at(2400, 480, 1695, 375).size(12).tab(4),
        label("Label2").in("Frame3").at(480, 3000, 3975, 615).size(10.5).border()
            .backColor(0x80FFFF).foreColor(sys::WindowText).tab(9),
        button("Command4").in("Frame3").caption("确定").at(4560, 3120, 615, 375).size(12)
            .colouredFace(0xC0FFFF).tab(8),
        button("Command3").caption("退出").at(6000, 4200, 615, 375).size(9).colouredFace(0x0080FF).tab(0),
    };
    return w;
}

void Form50::Form_Load() {
    // Element 0 of both groups is selected at load, so 训练 with 笔试 is the starting pair.
    ctl("Option1", 0).setValue(true);
    ctl("Option2", 0).setValue(true);
}

// Scans the four pairs in order and writes the text of the first pair whose two options are both
// set. If a group has no element set, Label2 keeps its caption.
void Form50::describeSelection() {
    for (const PairText& p : kDescriptions) {
        if (ctl("Option2", p.examType).value() && ctl("Option1", p.studyMode).value()) {
            ctl("Label2").setCaption(p.text);
            return;
        }
    }
}

// Either group's click refreshes Label2; the clicked index is ignored because describeSelection
// reads both groups.
void Form50::Option1_Click(int) { describeSelection(); }
void Form50::Option2_Click(int) { describeSelection(); }

bool Form50::runRoute(Route r) {
    Application& a = app();
    // written decides the route type, the Frame3 caption, the set count and the exam window below.
    const bool written = r == Route::WrittenTraining || r == Route::WrittenExam;
    switch (r) {
    case Route::WrittenTraining:
    case Route::MachineTraining: {
        // The chooser is shown before setRoute, so Form10, which holds the state store, is loaded
        // while the route is written. Combo1 then gets set names 1 to WrittenSets or 1 to
        // MachineSets.
        Form& chooser = a.form("Form10");
        chooser.show();
        setRoute(a, written ? Written : Machine, Training);
        chooser.ctl("Frame3").setCaption(written ? "请选择训练题(共10套笔试题)" : "请选择训练题(共40套上机题)");
        const int sets = written ? WrittenSets : MachineSets;
        for (int n = 1; n <= sets; ++n) chooser.ctl("Combo1").addItem(setName(n));
        return true;
    }
    case Route::WrittenExam:
    case Route::MachineExam:
        // The route is recorded before the start window is looked up, so it stays recorded even
        // when false is returned.
        setRoute(a, written ? Written : Machine, Examination);
        // A start window that is not part of the program leaves the main window as it is.
        Form* next = a.tryForm(written ? "Form52" : "Form12");
        if (!next) return false;
        next->show();
        return true;
    }
    // Reached only by a Route value outside the four cases.
    return false;
}

// Maps the two groups to a route; for example 笔试 with 训练 runs WrittenTraining. If no option is set
// in a group, nothing runs and the window stays.
void Form50::Command4_Click() {
    bool opened = false;
    if (ctl("Option2", 0).value()) {
        if (ctl("Option1", 0).value()) opened = runRoute(Route::WrittenTraining);
        else if (ctl("Option1", 1).value()) opened = runRoute(Route::WrittenExam);
    } else if (ctl("Option2", 1).value()) {
        if (ctl("Option1", 0).value()) opened = runRoute(Route::MachineTraining);
        else if (ctl("Option1", 1).value()) opened = runRoute(Route::MachineExam);
    }
    if (opened) hide();
}

// Ends the whole program rather than going back to another menu.
void Form50::Command3_Click() { app().end(); }

void Form50::Form_TitleClose() { app().end(); }

// Unlike Command4, a menu route also unloads the main window, but only once its route has opened.
void Form50::leaveBy(Route r) {
    if (!runRoute(r)) return;
    hide();
    unload();
}

void Form50::BSXL_Click() { leaveBy(Route::WrittenTraining); }

// Skips runRoute, so nothing is recorded here. When Form52 is not registered, the main window
// stays as it is.
void Form50::BSKS_Click() {
    // The draw writes the exam type and mode itself.
    Form* draw = app().tryForm("Form52");
    if (!draw) return;
    draw->show();
    hide();
    unload();
}

void Form50::SJXL_Click() { leaveBy(Route::MachineTraining); }

void Form50::SJKS_Click() { leaveBy(Route::MachineExam); }

void Form50::KSDG_Click() {
    // The syllabus reuses the Form3 grid window, captioned after show(); if Form3 is absent,
    // nothing happens.
    if (Form* grid = app().tryForm("Form3")) {
        grid->show();
        grid->setCaption("考试大纲");
    }
}

void Form50::GSWZ_Click() {
    // The address is read from the settings under MakerWebsite's key, or its fallback.
    app().platform().openAddress(app().setting(settings::MakerWebsite.name, settings::MakerWebsite.fallback));
}

void Form50::LXYS_Click() {
    // Adds the mailto: scheme so the platform opens the stored mail address for writing.
    app().platform().openAddress("mailto:" + app().setting(settings::MakerMail.name, settings::MakerMail.fallback));
}

}  // namespace app
