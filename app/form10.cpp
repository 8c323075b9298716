/*
 * Builds the set chooser and, on 确定, opens the chosen training set. Form_Load puts the first set's
 * name in Combo1 and the joined exam description in Text1. When the stored mode is Training, a
 * written set opens its paper window and a machine set opens the bar and task windows. Either way
 * both timers are stopped and the clock labels read 不限 时间. Form50's runRoute shows this window
 * before it writes the route and fills Combo1. 返回 and the title close unload the chooser and go
 * back to Form50.
 */
#include "app/form10.h"

#include <array>

#include "app/state_store.h"
#include "forms/application.h"
#include "forms/lines.h"

namespace app {

using namespace forms;

namespace {

// Paragraph order is display order; each paragraph starts with four spaces as its indent.
constexpr std::array<const char*, 5> kDescription = {
    "    全国计算机等级考试实行全国统一命题、统一考试时间，并采用笔试与上机操作相结合的考试方式。",
    "    等级考试每年开考两次，上半年考试为4月第一个星期六，下半年为9月倒数第二个星期六。笔试时间为当天上午，上机考试从笔试当天的下午开始。",
    "    考生不受年龄、职业、学历等背景的限制，任何人均可根据自己学习和使用计算机的实际情况，自由选考不同等级的考试。考生每次只能报考一个等级中的一个科目，且只能在一个考点报名参加考试。如果同一考生在同一次考试中报考多个科目或在多个考点报名，其本次考试成绩一律作废。考生应当严格按照准考证上规定的时间和地点参加笔试和上机考试，不得擅自更换考点或考场。",
    "    每次考试的报名具体时间由各省级承办机构规定。考生应携带本人有效身份证件（如居民身份证）到就近考点报名，如实填写报名信息并按规定缴纳考试费用，领取准考证后按时参加考试。考生在一次考试中笔试和上机考试均及格者方为合格；只有笔试或上机考试一项成绩合格的，其合格成绩可以保留一次，即下一次考试中只需参加未合格部分的考试。",
    "    考试成绩采用百分制计分，笔试和上机考试成绩均以等级形式通知考生。成绩分为优秀、良好、及格、不及格四个等级：90-100分为优秀，80-89分为良好，60-79分为及格，0-59分为不及格。笔试和上机考试成绩均在及格以上的考生，由教育部考试中心颁发统一印制的相应等级合格证书，两项成绩均为优秀的，合格证书上会注明优秀字样，均为良好及以上的，注明良好字样。合格证书全国通用，终身有效，可以作为考生具备相应计算机应用能力的证明，供用人单位录用和考核工作人员时参考，也可作为求职、升学等方面的能力证明。考生应妥善保管证书，如有遗失，可按规定程序向报名考点申请补办。",
};

// The paper window of each written set.
constexpr std::array<const char*, 10> kPaperWindows = {
    "Form11", "Form20", "Form21", "Form22", "Form23", "Form24", "Form25", "Form26", "Form27", "Form28",
};

}  // namespace

// The string is built on the first call and kept for the program's lifetime, so later calls return
// the same object and the returned reference stays valid.
const std::string& examDescription() {
    static const std::string text = joinCrLf(kDescription);
    return text;
}

// Handlers are bound by control name, so these names have to match the ones given in layout().
Form10::Form10(Application& a, std::string name) : Form(a, std::move(name)) {
    on("Command2", Event::Click, &Form10::Command2_Click);
    on("Command1", Event::Click, &Form10::Command1_Click);
    on("Combo1", Event::Click, &Form10::Combo1_Click);
}

// Combo1 and 确定 are nested in frames through in(); tab() sets the focus order, with 返回 first at 0
// and Combo1 at 1.
WindowLayout Form10::layout() const {
    WindowLayout w;
    w.caption = "全国计算机等级考试全真模拟";
    w.clientWidth = 10200;
    w.clientHeight = 7560;
    w.font = {"楷体_GB2312", 12, false};
    w.controls = {
        label("Label5").caption("   模拟考试：完全按照等级考试的考试模式进行全真模拟，包括笔试和上机，目的使你熟悉考试环境、顺利过关、获得等级证书。")
            .at(240, 120, 9735, 855).backColor(0x80C0FF).foreColor(0xFF0000).border().size(14.25, true),
        line("Line5", 240, 1080, 9960, 1080).foreColor(0x0000FF).thickness(2),
        label("Label1").caption("全国计算机等级考试说明").at(3000, 1200, 4215, 375).foreColor(0x008000)
            .font_("黑体", 18, true),
        textBox("Text1").at(240, 1680, 9735, 3975).multi().tab(3),
        frame("Frame2").at(2040, 5760, 6735, 1695),
        frame("Frame3").in("Frame2").caption("请选择习题套数").at(360, 240, 4695, 1335),
        combo("Combo1").in("Frame3").at(960, 480, 2655, 360).tab(1),
        button("Command2").in("Frame2").caption("确定").at(5400, 720, 855, 375).font_("宋体", 9).tab(2),
        button("Command1").caption("返回").at(9360, 6960, 615, 375).font_("宋体", 9).tab(0),
        label("Label3").caption("模拟").at(720, 6120, 975, 495).foreColor(0x0000FF).font_("黑体", 21.75),
        label("Label4").caption("考试").at(720, 6720, 975, 615).foreColor(0x0000FF).font_("黑体", 21.75),
        line("Line1", 600, 6000, 1800, 6000).foreColor(sys::WindowText),
        line("Line2", 1800, 6000, 1800, 7320).foreColor(sys::WindowText),
        line("Line3", 600, 7320, 1800, 7320).foreColor(sys::WindowText),
        line("Line4", 600, 6000, 600, 7320).foreColor(sys::WindowText),
    };
    return w;
}

void Form10::Form_Load() {
    // Combo1 starts on set 1's name, so 确定 works without a click in the list.
    ctl("Combo1").setText(setName(1));
    ctl("Text1").setText(examDescription());
}

void Form10::Combo1_Click() {}

// Maps the combo's text to a set number and opens that set's paper. Numbers start at 1, so set 1
// opens kPaperWindows[0], Form11, and set 10 opens Form28. It returns false, and the chooser
// stays, when the text names no set or the window is not registered.
bool Form10::openWrittenPaper() {
    const int n = writtenSetNumber(ctl("Combo1").text());
    if (n == 0) return false;  // a typed name that names no paper opens nothing
    Form* paper = app().tryForm(kPaperWindows[static_cast<size_t>(n - 1)]);
    if (!paper) return false;
    // The training display: no clock, submit reads 评析.
    paper->show();
    // Both timers are stopped after show(), so the training paper keeps no time.
    paper->ctl("Timer1").setEnabled(false);
    paper->ctl("Timer2").setEnabled(false);
    paper->ctl("Command2").setCaption("评析");
    paper->ctl("Label132").setCaption("笔试训练模式");
    // The three clock labels are shrunk to size 10 before their captions change, and the middle
    // one, Label130, is blanked between 不限 and 时间.
    for (const char* clock : {"Label129", "Label130", "Label131"}) paper->ctl(clock).setFontSize(10);
    paper->ctl("Label129").setCaption("不限");
    paper->ctl("Label130").setCaption("");
    paper->ctl("Label131").setCaption("时间");
    return true;
}

// Opens the machine training pair: the bar Form54 and the task window Form16. If either one is not
// registered, neither is shown and false keeps the chooser open. The bar gets the same stopped
// clock as a training paper, at size 8, and its Label6 reads 退出.
bool Form10::openMachineTask() {
    Form* bar = app().tryForm("Form54");
    Form* task = app().tryForm("Form16");
    if (!bar || !task) return false;
    bar->show();
    bar->ctl("Timer1").setEnabled(false);
    bar->ctl("Timer2").setEnabled(false);
    for (const char* clock : {"Label3", "Label4", "Label5"}) bar->ctl(clock).setFontSize(8);
    bar->ctl("Label3").setCaption("不限");
    bar->ctl("Label4").setCaption("");
    bar->ctl("Label5").setCaption("时间");
    bar->ctl("Label6").setCaption("退出");
    task->show();
    task->ctl("Label5").setCaption("单击“评析”按钮可查看试题答案和试题评析！");
    return true;
}

// Only Training opens anything here. With Examination stored, both branches are skipped and the
// chooser stays.
void Form10::Command2_Click() {
    const std::string type = examType(app());
    const std::string mode = studyMode(app());
    bool opened = false;
    if (mode == Training && type == Written) {
        opened = openWrittenPaper();
    } else if (type == Machine && mode == Training) {
        opened = openMachineTask();
    }
    // Nothing opened: the chooser stays on screen rather than leave none.
    if (opened) hide();
}

void Form10::Command1_Click() {
    // Hides and unloads the chooser before it shows the main window Form50.
    hide();
    unload();
    app().form("Form50").show();
}

// The title-bar close behaves exactly as 返回 does.
void Form10::Form_TitleClose() { Command1_Click(); }

}  // namespace app
