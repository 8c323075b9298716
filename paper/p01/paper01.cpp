#include "paper/p01/paper01.h"

#include "paper/window_layout.h"

namespace paper::p01 {

using namespace forms;

namespace {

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

    // Rows at 360, 840 and 1440; fill-in 12 carries blanks [12] and [13].
    std::vector<ControlSpec> area = {
        fillInNumber("Label67", "(1)", 120, 360, 255, 195), blankLabel("Label4", 1, 360, 360, 255),
        answerBox("Text3", 720, 360, 855), underline("Line3", 480, 1680, 600),
        fillInNumber("Label68", "(2)", 1680, 360, 255, 195), blankLabel("Label47", 2, 1920, 360, 255),
        answerBox("Text4", 2280, 360, 1095), underline("Line4", 2040, 3360, 600),
        fillInNumber("Label69", "(3)", 3480, 360, 255, 195), blankLabel("Label48", 3, 3720, 360, 255),
        answerBox("Text5", 4080, 360, 975), underline("Line5", 3840, 5160, 600),
        fillInNumber("Label70", "(4)", 5160, 360, 255, 195), blankLabel("Label49", 4, 5400, 360, 255),
        answerBox("Text6", 5760, 360, 1095), underline("Line6", 5520, 6840, 600),
        fillInNumber("Label71", "(5)", 6960, 360, 255, 195), blankLabel("Label50", 5, 7200, 360, 255),
        answerBox("Text7", 7560, 360, 1095), underline("Line7", 7320, 8640, 600),
        fillInNumber("Label72", "(6)", 120, 840, 255, 195), blankLabel("Label51", 6, 360, 840, 255),
        answerBox("Text8", 720, 840, 855), underline("Line8", 480, 1680, 1080),
        fillInNumber("Label73", "(7)", 1680, 840, 255, 195), blankLabel("Label52", 7, 1920, 840, 255),
        answerBox("Text9", 2280, 840, 975), underline("Line9", 2040, 3360, 1080),
        fillInNumber("Label74", "(8)", 3480, 840, 255, 195), blankLabel("Label53", 8, 3720, 840, 255),
        answerBox("Text10", 4080, 840, 975), underline("Line10", 3840, 5160, 1080),
        fillInNumber("Label75", "(9)", 5160, 840, 255, 195), blankLabel("Label54", 9, 5400, 840, 255),
        answerBox("Text11", 5760, 840, 975), underline("Line11", 5520, 6840, 1080),
        fillInNumber("Label76", "(10)", 6960, 840, 375, 195), blankLabel("Label55", 10, 7320, 840, 375),
        answerBox("Text12", 7800, 840, 855), underline("Line12", 7320, 8640, 1080),
        // Text13 lies under Text14 and takes no input: whatever went in there would be lost.
        answerBox("Text13", 840, 1440, 735).disabled(),
        fillInNumber("Label61", "(11)", 120, 1440, 375, 255), blankLabel("Label56", 11, 480, 1440, 375),
        answerBox("Text14", 960, 1440, 855), underline("Line17", 840, 1880, 1680),
        fillInNumber("Label62", "(12)", 1920, 1440, 375, 255), blankLabel("Label57", 12, 2280, 1440, 375),
        answerBox("Text15", 2760, 1440, 975), underline("Line18", 2640, 3840, 1680),
        blankLabel("Label58", 13, 3840, 1440, 375),
        answerBox("Text16", 4320, 1440, 975), underline("Line19", 4200, 5400, 1680),
        fillInNumber("Label63", "(13)", 5400, 1440, 375, 255), blankLabel("Label59", 14, 5760, 1440, 375),
        answerBox("Text17", 6240, 1440, 855), underline("Line20", 6120, 7200, 1680),
        fillInNumber("Label64", "(14)", 7200, 1440, 375, 255), blankLabel("Label60", 15, 7560, 1440, 375),
        answerBox("Text19", 8040, 1440, 1095), underline("Line21", 7920, 9240, 1680),
    };
    WindowLayout w = buildPaperLayout(
        g, std::move(area),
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
    p.fillIns = {
        {"Label67", {1}}, {"Label68", {2}}, {"Label69", {3}}, {"Label70", {4}},  {"Label71", {5}},
        {"Label72", {6}}, {"Label73", {7}}, {"Label74", {8}}, {"Label75", {9}},  {"Label76", {10}},
        {"Label61", {11}}, {"Label62", {12, 13}}, {"Label63", {14}}, {"Label64", {15}},
    };
    p.blanks = {{
        {"Text3", {"链式存储和顺序存储"}},
        {"Text4", {"自顶而下"}},
        {"Text5", {"模块"}},
        {"Text6", {"逻辑独立性"}},
        {"Text7", {"完整性控制"}},
        {"Text8", {"main()函数"}},
        {"Text9", {"15"}},
        {"Text10", {"循环结构"}},
        {"Text11", {"delete[]i"}},
        {"Text12", {"函数名"}},
        {"Text14", {"this"}},
        {"Text15", {"解决二义性问题"}},
        {"Text16", {"用关键字virtual"}},
        {"Text17", {"20"}},
        {"Text19", {"cout<<endl;"}},
    }};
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
