/*
 * Runs the submission notice: on load the password box, 结束 and the hint are hidden, and Timer2,
 * set to 5000 ms, changes the notice and shows them. The password is read from the settings each
 * time it is needed, with a fallback. A match unloads the notice, shows the bar and then Form57; a
 * title close only unloads and shows the bar.
 */
#include "machine_test/form56.h"

#include "app/settings_keys.h"
#include "forms/application.h"

namespace machine_test {

using namespace forms;

namespace {

constexpr const char* ProctorOnly = "真正考试时，由监考老师输入密码！";
constexpr const char* PasswordControls[] = {"Text1", "Command1", "Label4"};

std::string proctorPassword(Application& a) {
    return a.setting(app::settings::ProctorPassword.name, app::settings::ProctorPassword.fallback);
}

}  // namespace

std::string passwordHint(const std::string& password) {
    // E.g. with the setting left at the fallback, the hint reads 提示：密码为： plus that password,
    // fourteen spaces and the proctor note; any other password shows the note alone.
    if (password != app::settings::ProctorPassword.fallback) return ProctorOnly;
    return "提示：密码为：" + password + std::string(14, ' ') + ProctorOnly;
}

Form56::Form56(Application& a, std::string name) : Form(a, std::move(name)) {
    on("Timer2", Event::Timer, &Form56::Timer2_Timer);
    on("Command1", Event::Click, &Form56::Command1_Click);
}

WindowLayout Form56::layout() const {
    WindowLayout w;
    w.clientWidth = 11535;
    w.clientHeight = 4920;
    w.border = Border::None;
    w.left = 0, w.top = 0;
    w.controls = {
        label("Label1").caption("系统正在进行交卷处理，请稍候！").at(0, 360, 11415, 615).foreColor(0xC00000)
            .size(24, true),
        textBox("Text1").at(8400, 360, 1695, 615).foreColor(0xC00000).size(21.75).password("*").tab(1),
        button("Command1").caption("结束").at(10320, 480, 855, 495).size(15, true).tab(0),
        label("Label4").at(8400, 1200, 2895, 375).foreColor(0xC00000),
        timer("Timer2").every(5000),
    };
    return w;
}

void Form56::Form_Load() {
    ctl("Label4").setCaption(passwordHint(proctorPassword(app())));
    for (const char* name : PasswordControls) ctl(name).setVisible(false);
}

void Form56::Timer2_Timer() {
    ctl("Label1").setCaption("交卷正常，请监考老师输入结束密码：");
    for (const char* name : PasswordControls) ctl(name).setVisible(true);
}

// Compared exactly: no trimming, no folding.
void Form56::Command1_Click() {
    Application& a = app();
    if (ctl("Text1").text() != proctorPassword(a)) {
        a.messageBox("输入的密码不正确！");
        // A wrong entry clears the box so the next try starts empty.
        ctl("Text1").setText("");
        ctl("Text1").setFocus();
        return;
    }
    unload();
    a.form("Form54").show();
    a.form("Form57").show();
}

void Form56::Form_TitleClose() {
    unload();
    app().form("Form54").show();
}

}  // namespace machine_test
