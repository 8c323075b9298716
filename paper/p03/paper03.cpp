#include "paper/p03/paper03.h"

#include "paper/window_layout.h"

namespace paper::p03 {

using namespace forms;

namespace {

WindowLayout layout() {
    PanelGeometry g;
    g.clientWidth = 10590;
    g.clientHeight = 9225;
    g.frame1 = {120, 120, 10335, 3375};
    g.frame2 = {120, 3480, 10335, 5655};
    g.frame3 = {240, 720, 9855, 2895};
    g.frame4 = {240, 3720, 9855, 1815};
    // Label1 is blank [1]'s label on this paper, so the title is Label4.
    g.titleLabel = "Label4";
    g.title = {2280, 240, 5895, 375};
    g.heading = {240, 840, 9495, 375};
    g.questionBox = {240, 1320, 9855, 1455};
    // The clock's box is drawn twice.
    g.clockLines = {"Line13", "Line14", "Line15", "Line16", "Line17", "Line18", "Line19", "Line20"};

    // Three rows at 360, 840 and 1440. Fill-in (9) carries [9] and [10], (12) carries
    // [13] and [14]; Label65 has no caption and no box, and stands before [14].
    std::vector<ControlSpec> area = {
        fillInNumber("Label67", "(1)", 120, 360, 255, 195), blankLabel("Label1", 1, 360, 360, 255),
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
        blankLabel("Label55", 10, 7320, 840, 375),
        answerBox("Text12", 7800, 840, 1095), underline("Line12", 7680, 9000, 1080),
        fillInNumber("Label61", "(10)", 120, 1440, 375, 255), blankLabel("Label56", 11, 480, 1440, 375),
        answerBox("Text13", 960, 1440, 855), underline("Line21", 840, 1880, 1680),
        fillInNumber("Label62", "(11)", 1920, 1440, 375, 255), blankLabel("Label57", 12, 2280, 1440, 375),
        answerBox("Text14", 2760, 1440, 975), underline("Line22", 2640, 3840, 1680),
        fillInNumber("Label63", "(12)", 3840, 1440, 375, 255), blankLabel("Label58", 13, 4200, 1440, 375),
        answerBox("Text15", 4680, 1440, 615), underline("Line23", 4560, 5400, 1680),
        fillInNumber("Label65", "", 5400, 1440, 375, 255), blankLabel("Label59", 14, 5760, 1440, 375),
        answerBox("Text16", 6240, 1440, 615), underline("Line24", 6120, 6960, 1680),
        fillInNumber("Label64", "(13)", 6960, 1440, 375, 255), blankLabel("Label60", 15, 7320, 1440, 375),
        // Its answer is two lines: the box takes line breaks.
        answerBox("Text17", 7800, 1440, 1095).multi(false), underline("Line25", 7680, 9000, 1680),
    };
    return buildPaperLayout(g, std::move(area),
                            {"Command1(0)", "Command1(1)", "Text1", "Text2", "Text3", "Text4", "Text5", "Text6",
                             "Text7", "Text8", "Text9", "Text10", "Text11", "Text12", "Text13", "Text14", "Text15",
                             "Text16", "Text17", "Command2", "Command3", "Text18"});
}

PaperSpec build() {
    PaperSpec p;
    p.number = 3;
    p.formName = "Form21";
    p.layout = &layout;
    p.headingLabel = "Label3";
    const char* keys = "CBDABCACADDBADDBADCBCBBCAAAADABCBAD";
    p.choices = choiceSheet(keys);
    p.fillIns = {
        {"Label67", {1}},  {"Label68", {2}},  {"Label69", {3}},      {"Label70", {4}},  {"Label71", {5}},
        {"Label72", {6}},  {"Label73", {7}},  {"Label74", {8}},      {"Label75", {9, 10}},
        {"Label61", {11}}, {"Label62", {12}}, {"Label63", {13, 14}}, {"Label64", {15}},
    };
    p.blanks = {{
        {"Text3", {"时间复杂度和空间复杂度"}},
        {"Text4", {"存储结构"}},
        {"Text5", {"对象类"}},
        {"Text6", {"过程"}},
        {"Text7", {"实体完整性"}},
        {"Text8", {"下划线"}},
        {"Text9", {"2"}},
        {"Text10", {"str[i]", "*(str+i)"}},
        {"Text11", {"0"}},
        {"Text12", {"for(i=0;i<t;i++)"}},
        {"Text13", {"类的成员对象"}},
        {"Text14", {"cc.B::show();"}},
        {"Text15", {"0"}},
        {"Text16", {"1"}},
        {"Text17", {"template<typename T1>\r\nT1 A(T1 a){return ++a;}"}},
    }};
    p.startMessage = "请单击“下一题”按钮。";
    p.endMessage = "考题到此全部完毕！请单击“交卷”按钮查看考试结果。";
    // Fill-in question 14: its number jumps to it, but neither stepping nor any
    // other jump ever reaches or repaints it.
    p.extraJumps = {{"Label65", 49, {}}};
    p.questions = &questions;
    p.review = &review;
    return p;
}

}  // namespace

const PaperSpec& spec() {
    static const PaperSpec s = build();
    return s;
}

}  // namespace paper::p03
