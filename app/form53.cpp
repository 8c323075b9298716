/*
 * Shows the written exam rules. 开始考试并计时 opens the paper for the drawn set and captions it as an
 * examination in the mock exam room. examPaperWindow maps the set number to a window through
 * kGroups: sets 1 to 6 go to Form20 and sets 7 to 10 go to Form21. The rules window unloads only
 * once a paper has opened, and the title close returns to Form52.
 */
#include "app/form53.h"

#include "app/state_store.h"
#include "forms/application.h"

namespace app {

using namespace forms;

namespace {

// An inclusive range of set numbers and the paper window that serves it.
struct ExamGroup {
    int first, last;
    const char* window;
};

// An examination runs on paper 2 or paper 3.
constexpr ExamGroup kGroups[] = {{1, 6, "Form20"}, {7, 10, "Form21"}};

// Every rule label shares the frame, the left edge, the red colour and bold 12-point 宋体; only the
// name, text, top and size differ.
ControlSpec rule(const char* name, const char* text, int top, int width, int height) {
    return label(name).in("Frame1").caption(text).at(120, top, width, height).foreColor(0xFF0000)
        .font_("宋体", 12, true);
}

}  // namespace

// Set 7 falls in {7, 10} and gives Form21. A number outside every range, including 0 from an
// unrecognised name, gives the empty string.
std::string examPaperWindow(const std::string& set) {
    const int n = writtenSetNumber(set);
    for (const ExamGroup& g : kGroups)
        if (n >= g.first && n <= g.last) return g.window;
    return {};
}

Form53::Form53(Application& a, std::string name) : Form(a, std::move(name)) {
    on("Command1", Event::Click, &Form53::Command1_Click);
}

WindowLayout Form53::layout() const {
    WindowLayout w;
    w.caption = "考试注意事项";
    w.clientWidth = 7860;
    w.clientHeight = 5010;
    w.border = Border::FixedSingle;
    w.controls = {
        label("Label1").caption("注意事项").at(2880, 120, 2055, 495).foreColor(0x0000FF).font_("黑体", 24),
        frame("Frame1").at(120, 720, 7575, 3375),
        rule("Label2", "一、考生应严格遵守考场规则，得到监考人员指令后方可作答。", 360, 7215, 255),
        rule("Label3", "二、考生拿到试卷后应首先将自己的姓名，准考证号等内容涂      写在答题卡的相应位置上。", 720, 7215, 495),
        rule("Label4",
             "三、选择题答案必须用铅笔填涂在答题卡的相应位置上，填空题     的答案必须用蓝、黑色钢笔或圆珠笔写在答题卡的相应位置     上，答案写在试卷上无效。",
             1320, 7215, 855),
        rule("Label5", "四、注意字迹清楚，保持卷面整洁。", 2160, 7095, 375),
        rule("Label6", "五、考试结束将试卷和答题卡放在桌上，不得带走。待监考人员     收毕清点后，方可离场。", 2640, 7215, 615),
        button("Command1").caption("开始考试并计时").at(2640, 4320, 2295, 495).font_("宋体", 12).tab(0),
    };
    return w;
}

void Form53::Command1_Click() {
    const std::string window = examPaperWindow(currentSet(app()));
    // The empty name is tested first, so tryForm is never asked for it.
    Form* paper = window.empty() ? nullptr : app().tryForm(window);
    if (!paper) return;  // no paper for this set: the rules stay on screen
    paper->show();
    // The captions are written after show(), onto the loaded paper's labels.
    paper->ctl("Label7").setCaption("笔试考试");
    paper->ctl("Label133").setCaption("模拟考场");
    hide();
    unload();
}

void Form53::Form_TitleClose() {
    // Shows the start window again before this one hides and unloads.
    app().form("Form52").show();
    hide();
    unload();
}

}  // namespace app
