/*
 * Asks, after a correct password, whether to review now. 是 prepares the task window and the bar
 * for review and shows Form16; 否 and a title close end the machine test and show the start screen
 * Form12.
 */
#include "machine_test/form57.h"

#include "forms/application.h"
#include "machine_test/exam_flow.h"

namespace machine_test {

using namespace forms;

Form57::Form57(Application& a, std::string name) : Form(a, std::move(name)) {
    on("Command1", Event::Click, &Form57::Command1_Click);
    on("Command2", Event::Click, &Form57::Command2_Click);
}

WindowLayout Form57::layout() const {
    WindowLayout w;
    w.caption = "试题分析";
    w.clientWidth = 5805;
    w.clientHeight = 2130;
    w.controls = {
        frame("Frame1").at(0, 0, 5775, 2055),
        label("Label1").in("Frame1")
            .caption(" 现在查看试题答案和试题评析吗？单击“是”按钮可以查看，单击“否”将退出考试。(真实考试没有此项)")
            .at(360, 360, 5055, 855).backColor(0xC0E0FF).font_("楷体_GB2312", 12),
        button("Command1").in("Frame1").caption("是").at(1920, 1440, 855, 375).tab(0),
        button("Command2").in("Frame1").caption("否").at(3120, 1440, 855, 375).tab(1),
    };
    return w;
}

void Form57::Command1_Click() {
    Application& a = app();
    Form& task = a.form("Form16");
    Form& bar = a.form("Form54");
    task.ctl("Label5").setCaption("单击“评析”按钮可查看试题答案和试题评析！");
    // LeaveWord on Label6 makes the bar's next click leave the test, and both timers stop so the
    // clock no longer counts down.
    bar.ctl("Label6").setCaption(LeaveWord);
    bar.ctl("Timer1").setEnabled(false);
    bar.ctl("Timer2").setEnabled(false);
    // Enabled directly, whatever applyReviewState set at the start.
    task.ctl("Command4").setEnabled(true);
    // After a time-over the task window was closed: bring it back for the review.
    task.show();
    unload();
}

void Form57::Command2_Click() {
    unload();
    closeMachineTest(app());
    app().form("Form12").show();
}

void Form57::Form_TitleClose() { Command2_Click(); }

}  // namespace machine_test
