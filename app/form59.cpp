/*
 * Runs the training menu. Its three activity buttons lead to chapter training Form2, to the quiz
 * Form4 when that is registered, and to the main window Form50. Each one shows its target and then
 * hides and unloads this menu. 退出 and the title close end the program. Two underlined labels show
 * the maker's web and mail addresses, read from the settings with fallbacks, and open them when
 * clicked.
 */
#include "app/form59.h"

#include "app/settings_keys.h"
#include "forms/application.h"

namespace app {

using namespace forms;

Form59::Form59(Application& a, std::string name) : Form(a, std::move(name)) {
    on("Command1", Event::Click, &Form59::Command1_Click);
    on("Command2", Event::Click, &Form59::Command2_Click);
    on("Command4", Event::Click, &Form59::Command4_Click);
    on("Command3", Event::Click, &Form59::Command3_Click);
    on("Label2", Event::Click, &Form59::Label2_Click);
    on("Label5", Event::Click, &Form59::Label5_Click);
}

namespace {

// The caption shows the address without its scheme, so that it fits the link's width.
std::string withoutScheme(const std::string& address) {
    for (const char* scheme : {"https://", "http://"})
        if (address.rfind(scheme, 0) == 0) return address.substr(std::string(scheme).size());
    return address;
}

}  // namespace

WindowLayout Form59::layout() const {
    // The settings are read each time the layout is built, so the captions follow the current
    // values.
    const std::string web = withoutScheme(app().setting(settings::MakerWebsite.name, settings::MakerWebsite.fallback));
    const std::string mail = app().setting(settings::MakerMail.name, settings::MakerMail.fallback);
    // One font shared by the three activity buttons.
    const Font activity{"楷体_GB2312", 12, false};
    WindowLayout w;
    w.caption = "Velmora信息技术教育软件系列";
    w.clientWidth = 7215;
    w.clientHeight = 6570;
    w.border = Border::FixedSingle;
    w.picture = "training_banner";  // 482 × 482 pixels from the top-left corner
    w.controls = {
        button("Command1").caption("同步训练").at(1200, 4080, 1335, 495).font_(activity.face, activity.size).colouredFace(0xC0FFFF).tab(3),
        button("Command2").caption("测验评析").at(3000, 4080, 1335, 495).font_(activity.face, activity.size).colouredFace(0xC0FFFF).tab(4),
        button("Command4").caption("模拟考试").at(4800, 4080, 1335, 495).font_(activity.face, activity.size).colouredFace(0xC0FFFF).tab(5),
        button("Command3").caption("退出").at(6480, 6000, 615, 375).font_("楷体_GB2312", 9).colouredFace(0x0080FF).tab(0),
        line("Line1", 960, 3840, 6360, 3840).foreColor(sys::WindowText),
        line("Line2", 960, 3840, 960, 4800).foreColor(sys::WindowText),
        line("Line3", 960, 4800, 6360, 4800).foreColor(sys::WindowText),
        line("Line4", 6360, 3840, 6360, 4800).foreColor(sys::WindowText),
        label("Label2").caption("Velmora网址：" + web).at(1560, 5160, 3615, 255).font_("宋体", 12).underlined()
            .backColor(0x80C0FF).foreColor(0xC00000).tab(1),
        label("Label5").caption("联系邮箱：" + mail).at(1560, 5760, 3615, 255).font_("宋体", 12).underlined()
            .backColor(0x80C0FF).foreColor(0xC00000).tab(2),
    };
    return w;
}

// The target first, then this menu goes: each show builds it afresh.
void Form59::leaveFor(Form& next) {
    next.show();
    hide();
    unload();
}

// Form2 and Form50 are taken with form() and no check, unlike Form4.
void Form59::Command1_Click() { leaveFor(app().form("Form2")); }

// The chapter quiz opens once it is part of the program.
void Form59::Command2_Click() {
    if (Form* quiz = app().tryForm("Form4")) leaveFor(*quiz);
}

void Form59::Command4_Click() { leaveFor(app().form("Form50")); }

// Ends the program; the main window is not shown again.
void Form59::Command3_Click() { app().end(); }

void Form59::Form_TitleClose() { app().end(); }

void Form59::Label2_Click() {
    // Opens the full stored address, scheme included, not the shortened caption.
    app().platform().openAddress(app().setting(settings::MakerWebsite.name, settings::MakerWebsite.fallback));
}

void Form59::Label5_Click() {
    // The same mail setting as the caption, with mailto: added.
    app().platform().openAddress("mailto:" + app().setting(settings::MakerMail.name, settings::MakerMail.fallback));
}

}  // namespace app
