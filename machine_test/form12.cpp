/*
 * Runs the start screen: a borderless window on the start picture with two clickable labels. 退出系统
 * unloads it and shows Form50, 开始登录 unloads it and shows Form14, and a close from the title bar
 * takes the 退出系统 path.
 */
#include "machine_test/form12.h"

#include "forms/application.h"

namespace machine_test {

using namespace forms;

Form12::Form12(Application& a, std::string name) : Form(a, std::move(name)) {
    on("Label1", Event::Click, &Form12::Label1_Click);
    on("Label2", Event::Click, &Form12::Label2_Click);
}

WindowLayout Form12::layout() const {
    WindowLayout w;
    w.clientWidth = 9240;
    w.clientHeight = 6660;
    w.border = Border::None;
    // The comma operator sets both left and top to 2505.
    w.left = 2505, w.top = 2505;
    w.picture = "machine_start";
    w.controls = {
        label("Label1").caption("退出系统").at(2160, 5880, 1095, 255).backColor(0xFFFF00).foreColor(0x000000)
            .size(12, true).alignment(Align::Center),
        label("Label2").caption("开始登录").at(6240, 5895, 1095, 255).backColor(0xFFFF00)
            .size(12, true).alignment(Align::Center),
    };
    return w;
}

void Form12::Label1_Click() {
    unload();
    app().form("Form50").show();
}

void Form12::Label2_Click() {
    unload();
    app().form("Form14").show();
}

void Form12::Form_TitleClose() { Label1_Click(); }

}  // namespace machine_test
