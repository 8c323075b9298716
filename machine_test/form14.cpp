/*
 * Runs the login: the candidate types a number, 考号验证 checks it against the sample examinee, and on
 * a confirmed match the two plates switch to 抽取试题 and 重输考号. Each click reads the caption shown at
 * that moment to pick its action, so the captions are the window's whole state. 抽取试题 turns Label5
 * into a status line and starts Timer1; its tick draws a set, stores the set name, opens Form15
 * and unloads the login. 退出登录, a title close or a refused unknown number lead back to Form50.
 */
#include "machine_test/form14.h"

#include "app/state_store.h"
#include "forms/application.h"
#include "machine_test/sample_examinee.h"

namespace machine_test {

using namespace forms;

namespace {

// These words are both the shown captions and the values the click handlers compare against, so a
// caption set from anything but these constants sends a click down the other branch.
constexpr const char* CheckWord = "考号验证";
constexpr const char* DrawWord = "抽取试题";
constexpr const char* LeaveWord = "退出登录";
constexpr const char* ReenterWord = "重输考号";

}  // namespace

Form14::Form14(Application& a, std::string name) : Form(a, std::move(name)) {
    on("Label1", Event::Click, &Form14::Label1_Click);
    on("Label2", Event::Click, &Form14::Label2_Click);
    on("Timer1", Event::Timer, &Form14::Timer1_Timer);
}

WindowLayout Form14::layout() const {
    WindowLayout w;
    w.caption = "全国计算机等级考试";
    w.clientWidth = 9165;
    w.clientHeight = 6510;
    w.border = Border::None;
    w.left = 2505, w.top = 2505;
    w.picture = "machine_login";
    w.controls = {
        textBox("Text1").at(4800, 2400, 2775, 495).backColor(0xC00000).foreColor(0xFFFFFF).size(15).tab(0),
        label("Label3").at(4800, 3240, 2775, 375).backColor(0xFFFF80).size(14.25),
        label("Label4").at(4800, 3960, 2775, 375).backColor(0xFFFF80).size(14.25),
        label("Label5").caption("提示：模拟准考证号为358246135824，请输入之。正式考试时，请输入你的真实考号。")
            .at(600, 5520, 3975, 615).backColor(0xC0C000).foreColor(0x00FFFF).size(10.5, true),
        label("Label1").caption(CheckWord).at(5640, 5760, 975, 255).backColor(0xC0C000).foreColor(0xFFFFFF)
            .size(10.5).alignment(Align::Center),
        label("Label2").caption(LeaveWord).at(7560, 5760, 975, 255).backColor(0xC0C000).foreColor(0xFFFFFF)
            .size(10.5).alignment(Align::Center),
        timer("Timer1").every(8000, false),
    };
    return w;
}

void Form14::Label1_Click() {
    if (ctl("Label1").caption() == DrawWord) startDraw();
    else checkNumber();
}

void Form14::Label2_Click() {
    if (ctl("Label2").caption() == LeaveWord) {
        leave();
        return;
    }
    // 重输考号: the typed number stays for editing.
    ctl("Text1").setFocus();
    ctl("Label1").setCaption(CheckWord);
    ctl("Label3").setCaption("");
    ctl("Label4").setCaption("");
}

// Compared exactly as typed: no trimming, no width folding.
void Form14::checkNumber() {
    const std::string typed = ctl("Text1").text();
    // The sample number is tested first, then the empty case, then any other text; e.g.
    // "358246135824 " with a trailing space fails the match and, not being empty, gets the
    // not-found question.
    if (typed == SampleCandidateNumber) {
        ctl("Label3").setCaption(SampleExamineeName);
        ctl("Label4").setCaption(SampleIdNumber);
        const std::string text = std::string("您输入的准考证号是：") + SampleCandidateNumber + "\n您的姓名是：" +
                                 SampleExamineeName + "\n您的身份证号是：" + SampleIdNumber + "\n请问是否正确？";
        if (app().messageBox(text, Buttons::YesNo, "全国计算机等级考试", Icon::Exclamation) == Answer::Yes) {
            ctl("Label1").setCaption(DrawWord);
            ctl("Label2").setCaption(ReenterWord);
        } else {
            // 否 keeps 考号验证 and the filled name and ID labels; only the focus goes back to the box.
            ctl("Text1").setFocus();
        }
        return;
    }
    if (typed.empty()) {
        app().messageBox("准考证号不能为空，请重新登录！", Buttons::Ok, "", Icon::Exclamation);
        ctl("Text1").setFocus();
        return;
    }
    if (app().messageBox("准考证号：" + typed + "不存在，退出登录系统吗？", Buttons::YesNo, "", Icon::Exclamation) ==
        Answer::Yes) {
        app().form("Form50").show();
        unload();
    } else {
        ctl("Text1").setFocus();
    }
}

void Form14::startDraw() {
    ctl("Label1").setVisible(false);
    ctl("Label2").setVisible(false);
    Control& status = ctl("Label5");
    // Keeps Label5's top and height and widens it to 8755 from left 240, so the larger centred
    // status fits across the window.
    status.move(240, status.top(), 8755, status.height());
    status.setForeColor(0x00FFFF);
    status.setFontSize(20);
    status.setAlignment(Align::Center);
    status.setCaption("正在抽取试题，请等待……");
    // Per its layout the timer fires every 8000 ms, so the draw comes about eight seconds after
    // the click.
    ctl("Timer1").setEnabled(true);
}

void Form14::Timer1_Timer() {
    Application& a = app();
    app::currentSetBox(a).setText(app::setName(app::drawnSet(a.platform().random(), app::MachineSets)));
    // Switched off right after the draw so the draw runs on a single tick.
    ctl("Timer1").setEnabled(false);
    // The set chooser holds the drawn set: it must stay loaded.
    Form& store = a.form("Form10");
    store.show();
    store.hide();
    a.form("Form15").show();
    unload();
}

void Form14::leave() {
    unload();
    app().form("Form50").show();
}

void Form14::Form_TitleClose() { leave(); }

}  // namespace machine_test
