/*
 * Shows the notice before answering. Its one plate shows the exam bar Form54, then the task
 * window, refreshes the review button and selects the basic-operation task before unloading this
 * screen; a title close ends the machine test and returns to Form12.
 */
#include "machine_test/form15.h"

#include "forms/application.h"
#include "machine_test/exam_flow.h"
#include "machine_test/form16.h"

namespace machine_test {

using namespace forms;

Form15::Form15(Application& a, std::string name) : Form(a, std::move(name)) {
    on("Label1", Event::Click, &Form15::Label1_Click);
}

WindowLayout Form15::layout() const {
    WindowLayout w;
    w.caption = "全国计算机等级考试";
    w.clientWidth = 9165;
    w.clientHeight = 6495;
    w.border = Border::None;
    w.left = 2505, w.top = 2505;
    w.picture = "machine_notice";
    w.controls = {
        label("Label1").caption("开始答题并计时").at(3240, 6000, 2655, 255).backColor(0xC0C000)
            .foreColor(0xFFFFFF).size(12).alignment(Align::Center),
    };
    return w;
}

void Form15::Label1_Click() {
    Application& a = app();
    // A bar left from a time-over keeps its stopped clock.
    a.form("Form54").show();
    Form16& task = a.form<Form16>();
    task.show();
    // Command4 may still be enabled from a review, so its state is recomputed on each start.
    task.applyReviewState();
    task.selectTask(TaskKind::BasicOperation);
    unload();
}

void Form15::Form_TitleClose() {
    closeMachineTest(app());
    app().form("Form12").show();
}

}  // namespace machine_test
