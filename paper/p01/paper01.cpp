#include "paper/p01/paper01.h"

#include <algorithm>

#include "paper/fill_in_area.h"
#include "paper/window_layout.h"

namespace paper::p01 {

using namespace forms;

namespace {

// Rows at 360, 840 and 1440; fill-in 12 carries blanks [12] and [13]. The
// answer boxes skip Text13 and Text18: [15] is typed into Text19. Fill-in
// 13's number reads "(13])", stray bracket and all, as the sheet prints it.
constexpr FillInArea kFillIns = {
    .blanks = {{
        // number {label, caption, left, width, height}, "[n]" label, left, box, left, width, line, from, to
        {{"Label67", "(1)", 120, 255, 195}, "Label4", 360, "Text3", 720, 855, "Line3", 480, 1680},
        {{"Label68", "(2)", 1680, 255, 195}, "Label47", 1920, "Text4", 2280, 1095, "Line4", 2040, 3360},
        {{"Label69", "(3)", 3480, 255, 195}, "Label48", 3720, "Text5", 4080, 975, "Line5", 3840, 5160},
        {{"Label70", "(4)", 5160, 255, 195}, "Label49", 5400, "Text6", 5760, 1095, "Line6", 5520, 6840},
        {{"Label71", "(5)", 6960, 255, 195}, "Label50", 7200, "Text7", 7560, 1095, "Line7", 7320, 8640},
        {{"Label72", "(6)", 120, 255, 195}, "Label51", 360, "Text8", 720, 855, "Line8", 480, 1680},
        {{"Label73", "(7)", 1680, 255, 195}, "Label52", 1920, "Text9", 2280, 975, "Line9", 2040, 3360},
        {{"Label74", "(8)", 3480, 255, 195}, "Label53", 3720, "Text10", 4080, 975, "Line10", 3840, 5160},
        {{"Label75", "(9)", 5160, 255, 195}, "Label54", 5400, "Text11", 5760, 975, "Line11", 5520, 6840},
        {{"Label76", "(10)", 6960, 375, 195}, "Label55", 7320, "Text12", 7800, 855, "Line12", 7320, 8640},
        {{"Label61", "(11)", 120, 375, 255}, "Label56", 480, "Text14", 960, 855, "Line17", 840, 1880},
        {{"Label62", "(12)", 1920, 375, 255}, "Label57", 2280, "Text15", 2760, 975, "Line18", 2640, 3840},
        {{}, "Label58", 3840, "Text16", 4320, 975, "Line19", 4200, 5400},
        {{"Label63", "(13])", 5400, 375, 255}, "Label59", 5760, "Text17", 6240, 855, "Line20", 6120, 7200},
        {{"Label64", "(14)", 7200, 375, 255}, "Label60", 7560, "Text19", 8040, 1095, "Line21", 7920, 9240},
    }},
};

const BlankAnswers kAccepted = {{
    {"链式存储和顺序存储"},
    {"自顶而下"},
    {"模块"},
    {"逻辑独立性"},
    {"完整性控制"},
    {"main()函数"},
    {"15"},
    {"循环结构"},
    {"delete[]i"},
    {"函数名"},
    {"this"},
    {"解决二义性问题"},
    {"用关键字virtual"},
    {"20"},
    {"cout<<endl;"},
}};

// The fill-in area, with Text13 before the third row: it lies under Text14
// and takes no input, for whatever went in there would be lost.
std::vector<ControlSpec> fillInArea() {
    std::vector<ControlSpec> area = fillInControls(kFillIns, kAccepted);
    auto thirdRow = std::find_if(area.begin(), area.end(), [](const ControlSpec& c) { return c.name == "Label61"; });
    area.insert(thirdRow, answerBox("Text13", 840, 1440, 735).disabled());
    return area;
}

WindowLayout layout() {
    PanelGeometry g;
    g.clientWidth = 10620;
    g.clientHeight = 9555;
    g.back = 0xC0C0C0;
    g.frame2 = {120, 3360, 10335, 6135};
    g.frame4 = {240, 3720, 9855, 2175};
    g.title = {2280, 240, 5895, 375};
    g.subtitle = {3840, 600, 2655, 375};
    g.returnButton = {8880, 2880, 495, 375};
    g.firstNumberCaption = "(1)";

    WindowLayout w = buildPaperLayout(
        g, fillInArea(),
        {"Command1(0)", "Command1(1)", "Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8", "Text9",
         "Text10", "Text11", "Text12", "Command2", "Command3", "Text14", "Text15", "Text16", "Text17", "Text18",
         "Text19"});
    controlIn(w, "Label14").width = 225;
    return w;
}

PaperSpec build() {
    PaperSpec p;
    p.number = 1;
    p.formName = "Form11";
    p.layout = &layout;
    p.headingLabel = "Label3";
    // Question 21 counts the illegal calls of test(int a,int b=1,int c=0): only test( ) is, so B.
    const char* keys = "ADACDBCABADAACAACDCABCCCDACCABDADCC";
    p.choices = choiceSheet(keys);
    mapFillIns(p, kFillIns, kAccepted);
    p.startMessage = "请单击“下一题”按钮";
    p.endMessage = "考题到此全部完毕！请单击“交卷”按钮查看自己的考试结果。";
    p.questions = &questions;
    p.review = &review;
    return p;
}

}  // namespace

const PaperSpec& spec() {
    static const PaperSpec s = build();
    return s;
}

}  // namespace paper::p01
