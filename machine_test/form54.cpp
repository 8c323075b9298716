/*
 * Runs the exam bar: Timer2 ticks an ExamClock once a second, shows its minutes and seconds, and
 * reacts to its warning and time-over ticks. Label1 toggles the task window Form16 by its caption;
 * Label6 either asks to submit and hands over to Form56, or, once Form57 has switched it to
 * LeaveWord, ends the machine test. The clock restarts on every load, so the bar must stay loaded
 * while hidden for the countdown and captions to carry over.
 */
#include "machine_test/form54.h"

#include <string>

#include "forms/application.h"
#include "machine_test/exam_flow.h"
#include "machine_test/sample_examinee.h"

namespace machine_test {

using namespace forms;

Form54::Form54(Application& a, std::string name) : Form(a, std::move(name)) {
    on("Label1", Event::Click, &Form54::Label1_Click);
    on("Label6", Event::Click, &Form54::Label6_Click);
    on("Timer2", Event::Timer, &Form54::Timer2_Timer);
}

WindowLayout Form54::layout() const {
    WindowLayout w;
    w.clientWidth = 6705;
    w.clientHeight = 690;
    w.border = Border::None;
    w.left = 3795, w.top = 0;  // at the top edge of the screen
    w.topmost = true;
    const Color blue = 0xFF0000;
    // Builds the three clock labels inside Frame3 with one style; only the name, text, left, width
    // and alignment differ.
    auto clockLabel = [&](const char* name, const char* caption, int left, int width, Align a) {
        return label(name).in("Frame3").caption(caption).at(left, 240, width, 255).foreColor(blue)
            .backColor(sys::Window).size(12, true).alignment(a);
    };
    w.controls = {
        frame("Frame1").at(0, 0, 1455, 615),
        label("Label1").in("Frame1").caption(HideWord).at(120, 240, 1215, 255).foreColor(blue).size(12)
            .alignment(Align::Center),
        frame("Frame2").at(1440, 0, 2535, 615),
        label("Label2").in("Frame2").caption(std::string(SampleCandidateNumber) + "｜模拟").at(120, 240, 2295, 255).foreColor(blue)
            .size(12).alignment(Align::Center),
        frame("Frame3").at(3960, 0, 1575, 615),
        clockLabel("Label5", "89", 240, 375, Align::Right),
        clockLabel("Label4", ":", 600, 255, Align::Center),
        clockLabel("Label3", "60", 840, 375, Align::Left),
        frame("Frame4").at(5520, 0, 1095, 615),
        label("Label6").in("Frame4").caption(SubmitWord).at(120, 240, 855, 255).foreColor(blue).size(12, true)
            .alignment(Align::Center),
        // The seconds timer runs the whole clock; the minute timer is kept for
        // the openers that switch both off.
        timer("Timer1").every(63000),
        timer("Timer2").every(1000),
    };
    return w;
}

void Form54::Form_Load() { clock_.reset(); }

void Form54::Label1_Click() {
    Control& sw = ctl("Label1");
    Form& task = app().form("Form16");
    // A caption other than these two words makes the click do nothing.
    if (sw.caption() == HideWord) {
        task.hide();
        sw.setCaption(ShowWord);
    } else if (sw.caption() == ShowWord) {
        task.show();
        sw.setCaption(HideWord);
    }
}

void Form54::Label6_Click() {
    Application& a = app();
    if (ctl("Label6").caption() == LeaveWord) {
        closeMachineTest(a);
        showWhereTheMachineTestLeads(a);
        return;
    }
    // Anything but 确定 returns with the bar unchanged and the clock still running.
    if (a.messageBox("确认要交卷吗？若要交卷，则考生不能再次进入！", Buttons::OkCancel, "全国计算机等级考试_信息提示",
                     Icon::Question) != Answer::Ok)
        return;
    // Hidden, not unloaded: Form56 and Form57 show it again and write its controls, and a reload
    // would reset the clock in Form_Load.
    hide();
    a.form("Form56").show();
}

void Form54::Timer2_Timer() {
    const app::ExamClock::Tick t = clock_.tick();
    ctl("Label5").setCaption(std::to_string(clock_.minutes()));
    ctl("Label3").setCaption(std::to_string(clock_.seconds()));
    if (t == app::ExamClock::Tick::Warning) app().form("Form17").show();
    else if (t == app::ExamClock::Tick::TimeOver) timeOver();
}

// The bar stays on top with its clock stopped; the task window closes and the
// start-answering screen comes back.
void Form54::timeOver() {
    // Both timers stop, so the bar stays on top showing the last minutes and seconds.
    ctl("Timer1").setEnabled(false);
    ctl("Timer2").setEnabled(false);
    app().messageBox("时间已到，考试结束！");
    app().form("Form16").unload();
    app().form("Form15").show();
}

void Form54::Form_TitleClose() { Label6_Click(); }

}  // namespace machine_test
