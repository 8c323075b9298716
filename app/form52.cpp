/*
 * Runs the written exam's start window. 抽取试题 shows a waiting caption and enables Timer1, which is
 * laid out disabled with an 8000 interval. Its tick draws a set, stores the set's name, records
 * Written Examination and moves on to the rules window Form53. 退出考试 and the title close go back to
 * the main window.
 */
#include "app/form52.h"

#include "app/state_store.h"
#include "forms/application.h"

namespace app {

using namespace forms;

Form52::Form52(Application& a, std::string name) : Form(a, std::move(name)) {
    on("Command1", Event::Click, &Form52::Command1_Click);
    on("Command3", Event::Click, &Form52::Command3_Click);
    on("Timer1", Event::Timer, &Form52::Timer1_Timer);
}

WindowLayout Form52::layout() const {
    WindowLayout w;
    w.caption = "笔试考试";
    w.clientWidth = 6330;
    w.clientHeight = 3675;
    w.border = Border::FixedSingle;
    w.controls = {
        label("Label1").caption("全国计算机等级考试二级C++笔试模拟考试").at(240, 240, 5895, 975).foreColor(0x0000FF)
            .alignment(Align::Center).font_("宋体", 21.75, true),
        label("Label2").caption("（说明：所有试题均根据考试大纲要求进行设计，并参考历年考试真题。）")
            .at(480, 1440, 5415, 615).foreColor(0xFF0000).font_("楷体_GB2312", 14.25),
        button("Command1").caption("抽取试题").at(1560, 2760, 1455, 495).font_("宋体", 12).tab(0),
        button("Command3").caption("退出考试").at(3480, 2760, 1335, 495).font_("宋体", 12).tab(1),
        timer("Timer1").every(8000, false),
    };
    return w;
}

void Form52::Command1_Click() {
    ctl("Label1").setCaption("正在抽取笔试试题，请稍等……");
    ctl("Timer1").setEnabled(true);
}

void Form52::Timer1_Timer() {
    Application& a = app();
    // Draws a set number among WrittenSets from the platform's random source and writes its name
    // to the current-set box, which Form53 reads later.
    currentSetBox(a).setText(setName(drawnSet(a.platform().random(), WrittenSets)));
    // Disabling the timer at once keeps the draw to a single tick.
    ctl("Timer1").setEnabled(false);
    // Form10 is shown around setRoute and hidden again, so the store it holds is loaded while the
    // route is written.
    Form& store = a.form("Form10");
    store.show();
    setRoute(a, Written, Examination);
    store.hide();
    a.form("Form53").show();
    hide();
    unload();
}

void Form52::Command3_Click() {
    // Hides and unloads this window before it shows the main window Form50.
    hide();
    unload();
    app().form("Form50").show();
}

void Form52::Form_TitleClose() { Command3_Click(); }

}  // namespace app
