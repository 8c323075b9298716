/*
 * Runs the retry gate that follows a tip. Closing the tip either returns the focus to the fill-in
 * window's answer box or fills and shows the analysis window, depending on that window's attempt
 * counter. The gate reads the fill-in window's chapter and section captions and the application's
 * CurrentQuestion. It goes on to the analysis only for the chapters in its list.
 */
#include "training/form49.h"

#include <string_view>

#include "forms/application.h"
#include "training/form5.h"

namespace training {

using namespace forms;

namespace {

// The gate analyses these chapters only, though the fill-in window serves all.
constexpr const char* kGateChapters[] = {
    "数据结构与算法", "程序设计基础", "软件工程基础", "数据库设计基础", "C++语言概述",
    "数据类型、运算符和表达式", "基本控制结构", "数组、指针与引用", "函数",
};

// Exact string match against the list; any other chapter makes the gate stop after closing the
// tip.
bool gateChapter(std::string_view chapter) {
    for (const char* c : kGateChapters)
        if (chapter == c) return true;
    return false;
}

// Counts 1, 2 and 4 or more send the user back to the answer; 0, 3 and any negative count fall
// through to the analysis. For example, 3 shows the analysis and 4 does not.
bool backToTheAnswer(std::int16_t attempts) { return attempts == 1 || attempts == 2 || attempts >= 4; }

}  // namespace

Form49::Form49(Application& a, std::string name) : Form(a, std::move(name)) {
    on("Command1", Event::Click, &Form49::Command1_Click);
}

WindowLayout Form49::layout() const {
    WindowLayout w;
    w.caption = "提示";
    w.clientWidth = 6360;
    w.clientHeight = 1170;
    w.back = 0xC0FFFF;
    w.border = Border::FixedDialog;
    // The tip shows nothing until the opener writes it.
    w.controls = {
        label("Label1").at(120, 120, 6135, 375).font_("楷体_GB2312", 12, true).alignment(Align::Center)
            .foreColor(0x0000C0).backColor(0xC0FFFF),
        button("Command1").caption("确定").at(2520, 720, 1215, 375).tab(0),
    };
    return w;
}

// The gate works on the fill-in window on screen; with none it only closes.
void Form49::Command1_Click() {
    hide();
    unload();
    // The tip is closed before this lookup, so the click still dismisses it when no fill-in window
    // is loaded or shown.
    auto* window = dynamic_cast<Form5*>(app().tryForm("Form5"));
    if (!window || !window->shownState()) return;
    Form5& fillIn = *window;
    if (backToTheAnswer(fillIn.FillInAttempts)) {
        fillIn.ctl("Text1").setFocus();
        return;
    }
    const std::string chapter = fillIn.ctl("Label6").caption();
    if (!gateChapter(chapter)) return;
    const FillInSet* set = findFillInSet(fillIn.banks(), chapter, fillIn.ctl("Label3").caption());
    if (!set || !set->analysed) return;
    Form& analysis = app().form("Form9");
    if (const FillInQuestion* q = set->question(app().CurrentQuestion))
        analysis.ctl("Text1").setText(composeAnalysis(*q, fillIn.ctl("Text1").text(), Break::LfLf));
    analysis.show();
}

void Form49::Form_TitleClose() { Command1_Click(); }

}  // namespace training
