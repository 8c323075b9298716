// A fixture window with one control of every kind, rendered by a QtHost.
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QWidget>
#include <string>
#include <vector>

#include "forms/application.h"
#include "forms/qt/qt_host.h"
#include "support/fake_platform.h"

namespace qt_tests {

using namespace forms;

// A form whose handlers only record what fired: each on() call ties a control name and event to a
// member handler, and Option1's handler receives the array index of the option clicked.
class Sample : public Form {
public:
    Sample(Application& a, std::string name) : Form(a, std::move(name)) {
        on("Label1", Event::Click, &Sample::Label1_Click);
        on("Label1", Event::DblClick, &Sample::Label1_DblClick);
        on("Command1", Event::Click, &Sample::Command1_Click);
        on("Option1", Event::Click, &Sample::Option1_Click);
        on("Check1", Event::Click, &Sample::Check1_Click);
        on("List1", Event::Click, &Sample::List1_Click);
        on("List1", Event::DblClick, &Sample::List1_DblClick);
        on("Combo1", Event::Click, &Sample::Combo1_Click);
        on("Text1", Event::Change, &Sample::Text1_Change);
        on("OpenItem", Event::Click, &Sample::OpenItem_Click);
        on("Timer1", Event::Timer, &Sample::Timer1_Timer);
    }
    // One entry per handled event, in the order they fired, such as "List1 Click 1"; tests compare
    // the whole vector.
    std::vector<std::string> events;
    // What Command1 does besides recording its click.
    std::function<void(Sample&)> onCommand1;
    // Counted by Timer1_Timer and shown in Label1's caption.
    int ticks = 0;

protected:
    // Option1 is a control array with members 0 and 1 inside Frame1, which the host names
    // "Option1(0)" and "Option1(1)"; the remaining controls each have one instance.
    WindowLayout layout() const override {
        WindowLayout w;
        w.caption = "样例";
        w.clientWidth = 6000;
        w.clientHeight = 4500;
        w.font = {"宋体", 9, false};
        w.controls = {
            menu("FileMenu", "文件"),
            menu("OpenItem", "打开").under("FileMenu"),
            menu("HelpItem", "帮助"),
            label("Label1").caption("标签").at(150, 150, 1500, 300),
            button("Command1").caption("确定").at(1800, 150, 1200, 375).tab(2),
            textBox("Text1").multi().at(150, 600, 3000, 1200).tab(0),
            textBox("Text2").at(3300, 600, 1500, 300).tab(1),
            frame("Frame1").caption("选项").at(150, 1950, 3000, 1200),
            option("Option1", 0).in("Frame1").caption("甲").at(150, 300, 1200, 300).tab(3),
            option("Option1", 1).in("Frame1").caption("乙").at(1500, 300, 1200, 300).tab(4),
            check("Check1").caption("复选").at(3300, 1050, 1500, 300).tab(5),
            listBox("List1").at(3300, 1500, 1500, 900).list({"一", "二", "三"}).tab(6),
            combo("Combo1").at(3300, 2550, 1500, 300).list({"第1套", "第2套"}).tab(7),
            line("Line1", 150, 3300, 3150, 3300).foreColor(0x0000FF).thickness(2),
            picture("Picture1").image("tip16").at(3300, 3000, 240, 240),
            timer("Timer1").every(100, false),
        };
        return w;
    }

private:
    void Label1_Click() { events.push_back("Label1 Click"); }
    void Label1_DblClick() { events.push_back("Label1 DblClick"); }
    void Command1_Click() {
        events.push_back("Command1 Click");
        if (onCommand1) onCommand1(*this);
    }
    void Option1_Click(int i) { events.push_back("Option1(" + std::to_string(i) + ") Click"); }
    void Check1_Click() { events.push_back("Check1 Click"); }
    // The model's list index is read when Click fires, so the entry holds the item just picked,
    // for example "List1 Click 2" for the third item.
    void List1_Click() { events.push_back("List1 Click " + std::to_string(ctl("List1").listIndex())); }
    void List1_DblClick() { events.push_back("List1 DblClick"); }
    // The combo's text is read when Click fires; picking item 0 with the Down key records "Combo1
    // Click 第1套".
    void Combo1_Click() { events.push_back("Combo1 Click " + ctl("Combo1").text()); }
    void Text1_Change() { events.push_back("Text1 Change"); }
    void OpenItem_Click() { events.push_back("OpenItem Click"); }
    void Timer1_Timer() {
        ++ticks;
        // After the third tick Label1 reads "tick 3".
        ctl("Label1").setCaption("tick " + std::to_string(ticks));
    }
};

// The application, its fake platform and the renderer, with Sample registered.
class QtWorld : public ::testing::Test {
public:
    // Members are built in declaration order (fake, app, qtPlatform, host), so app exists before
    // host is given it. Sample is registered under a second name so keepAnotherOpen has another
    // window to show.
    QtWorld() : app(fake), qtPlatform(IniSettings{}), host(app, qtPlatform) {
        app.registerForm<Sample>("Sample");
        app.registerForm<Sample>("Other");
    }

    Sample& sample() { return app.form<Sample>(); }
    // Shows Sample as a handler would, and renders it.
    Sample& shown() {
        // show runs inside dispatch, as it would from a handler, and host.sync() then brings the
        // widgets in line with the model.
        app.dispatch([&] { sample().show(); });
        host.sync();
        return sample();
    }
    // Shows a second window, so that hiding or unloading Sample does not end
    // the program (it never runs with no window on screen).
    void keepAnotherOpen() {
        app.dispatch([&] { app.form("Other").show(); });
        host.sync();
    }
    // Null once Sample is unloaded, which the close tests rely on.
    QWidget* window() { return host.windowOf(sample()); }
    // The widget of a control (named as "Name" or "Name(index)") of the shown Sample.
    template <class W = QWidget>
    W* widget(const char* name) {
        // Finds the widget by its object name, which the host sets to the control's name. Returns
        // null when Sample has no window.
        QWidget* w = window();
        return w ? w->findChild<W*>(QString::fromUtf8(name)) : nullptr;
    }

    testing_support::FakePlatform fake;
    Application app;
    forms::qt::QtPlatform qtPlatform;
    forms::qt::QtHost host;
};

}  // namespace qt_tests
