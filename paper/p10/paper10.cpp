#include "paper/p10/paper10.h"

#include "paper/window_layout.h"

namespace paper::p10 {

using namespace forms;

namespace {

// The choice sheet's few odd sizes: numbers (1) to (9) stand 190 high but for
// (7); (14) is a little narrower; the bubbles of 1 to 9, of 26 and [A] of 14
// are 235 wide.
void sizeChoiceSheet(WindowLayout& w) {
    for (int k = 1; k <= 9; ++k) controlIn(w, choiceNumberLabel(k)).height = 190;
    ControlSpec& seven = controlIn(w, choiceNumberLabel(7));
    seven.width = 255;
    seven.height = 195;
    controlIn(w, choiceNumberLabel(14)).width = 310;
    for (int k : {1, 2, 3, 4, 5, 6, 7, 8, 9, 26})
        for (int i = 1; i <= 4; ++i) controlIn(w, bubbleArray(k), i).width = 235;
    controlIn(w, bubbleArray(14), 1).width = 235;
}

WindowLayout layout() {
    PanelGeometry g;
    g.clientWidth = 10590;
    g.clientHeight = 9195;
    g.border = Border::Sizable;
    g.frame2 = {120, 3480, 10335, 5655};
    g.frame3 = {240, 600, 9855, 2775};
    g.frame4 = {240, 3600, 9855, 1815};
    g.title = {2400, 240, 5655, 255};
    g.subtitle = {3720, 600, 2655, 255};
    g.label7 = {480, 240, 1695, 255};
    g.label133 = {480, 480, 1455, 255};
    // Label3 and Label4 are fill-in numbers on this paper.
    g.headingLabel = "Label134";
    g.heading = {240, 840, 9495, 375};
    g.questionBox = {240, 1320, 9855, 1455};
    g.questionBoxSize = 14.25;
    g.submitLeft = 8640;
    // The clock's box is drawn twice.
    g.clockLines = {"Line13", "Line14", "Line15", "Line16", "Line17", "Line18", "Line19", "Line20"};

    // Three rows at 360, 840 and 1440, five underlines each. Fill-in (6), (8)
    // and (9) carry two blanks; the labels of [10] to [15] are wider.
    std::vector<ControlSpec> area = {
        fillInNumber("Label67", "(1)", 120, 360, 255, 195), blankLabel("Label47", 1, 360, 360, 255),
        answerBox("Text3", 720, 360, 855), underline("Line3", 480, 1680, 600),
        fillInNumber("Label68", "(2)", 1680, 360, 255, 195), blankLabel("Label48", 2, 1920, 360, 255),
        answerBox("Text4", 2280, 360, 975), underline("Line4", 2040, 3360, 600),
        fillInNumber("Label69", "(3)", 3480, 360, 255, 195), blankLabel("Label49", 3, 3720, 360, 255),
        answerBox("Text5", 4080, 360, 1095), underline("Line5", 3840, 5160, 600),
        fillInNumber("Label70", "(4)", 5280, 360, 255, 195), blankLabel("Label50", 4, 5520, 360, 255),
        answerBox("Text6", 5880, 360, 975), underline("Line6", 5520, 6840, 600),
        fillInNumber("Label71", "(5)", 6960, 360, 255, 195), blankLabel("Label51", 5, 7200, 360, 255),
        answerBox("Text7", 7560, 360, 1095), underline("Line7", 7320, 8640, 600),
        fillInNumber("Label72", "(6)", 120, 840, 255, 195), blankLabel("Label52", 6, 360, 840, 255),
        answerBox("Text8", 720, 840, 975), underline("Line8", 480, 1680, 1080),
        blankLabel("Label53", 7, 2040, 840, 255),
        answerBox("Text9", 2400, 840, 855), underline("Line9", 2040, 3360, 1080),
        fillInNumber("Label73", "(7)", 3600, 840, 255, 195), blankLabel("Label54", 8, 3840, 840, 255),
        answerBox("Text10", 4200, 840, 855), underline("Line10", 3840, 5160, 1080),
        fillInNumber("Label74", "(8)", 5160, 840, 255, 195), blankLabel("Label55", 9, 5400, 840, 255),
        answerBox("Text11", 5760, 840, 975), underline("Line11", 5520, 6840, 1080),
        blankLabel("Label56", 10, 7200, 840, 375),
        answerBox("Text12", 7680, 840, 975), underline("Line12", 7320, 8640, 1080),
        fillInNumber("Label75", "(9)", 120, 1440, 255, 195), blankLabel("Label57", 11, 360, 1440, 375),
        answerBox("Text13", 840, 1440, 855), underline("Line21", 480, 1680, 1680),
        blankLabel("Label58", 12, 1920, 1440, 375),
        answerBox("Text14", 2400, 1440, 975), underline("Line22", 2040, 3360, 1680),
        fillInNumber("Label76", "(10)", 3360, 1440, 375, 195), blankLabel("Label59", 13, 3720, 1440, 375),
        answerBox("Text15", 4200, 1440, 975), underline("Line23", 3840, 5160, 1680),
        fillInNumber("Label3", "(11)", 5160, 1440, 375, 255), blankLabel("Label60", 14, 5520, 1440, 375),
        answerBox("Text16", 6000, 1440, 855), underline("Line24", 5520, 6840, 1680),
        fillInNumber("Label4", "(12)", 6960, 1440, 375, 255), blankLabel("Label61", 15, 7320, 1440, 375),
        answerBox("Text17", 7800, 1440, 855), underline("Line25", 7320, 8640, 1680),
    };
    WindowLayout w = buildPaperLayout(g, std::move(area),
                                      {"Command1(0)", "Command1(1)", "Text1", "Text2", "Text3", "Text4", "Text5",
                                       "Text6", "Text7", "Text8", "Text9", "Text10", "Text11", "Text12", "Text13",
                                       "Text14", "Text15", "Text16", "Text17", "Command2", "Command3", "Text18"});
    sizeChoiceSheet(w);
    return w;
}

PaperSpec build() {
    PaperSpec p;
    p.number = 10;
    p.formName = "Form28";
    p.layout = &layout;
    p.headingLabel = "Label134";
    p.choices = choiceSheet("ACADDADABBCBCDBAADBCCBDADBCAABDBADC");
    // Question 33: neither statement holds for every use of the keywords (a
    // dependent type name needs typename, a class definition needs class), so
    // (D) is right; (A) holds within a template's parameter list.
    p.choices[32].key = "AD";
    p.fillIns = {
        {"Label67", {1}}, {"Label68", {2}},  {"Label69", {3}},      {"Label70", {4}},
        {"Label71", {5}}, {"Label72", {6, 7}}, {"Label73", {8}},    {"Label74", {9, 10}},
        {"Label75", {11, 12}}, {"Label76", {13}}, {"Label3", {14}}, {"Label4", {15}},
    };
    // Either order of the two words of a virtual base's access list.
    const std::vector<std::string> virtualBase = {"virtual public A", "public virtual A"};
    p.blanks = {{
        {"Text3", {"19"}},
        {"Text4", {"对象"}},
        {"Text5", {"程序调试"}},
        {"Text6", {"关系"}},
        {"Text7", {"算法"}},
        {"Text8", {"*str=='\\0'"}},
        {"Text9", {"0"}},
        {"Text10", {"C"}},
        {"Text11", {"friend Date"}},
        {"Text12", {"Date"}},
        {"Text13", virtualBase},
        {"Text14", virtualBase},
        // The IDs compared, through this-> or not; "this.ID==s.ID", which writes the
        // pointer as an object, is taken too. "this.ID=s.ID" assigns and compares nothing.
        {"Text15", {"this->ID==s.ID", "ID==s.ID", "this.ID==s.ID"}},
        {"Text16", {"m=a[i]"}},
        {"Text17", {"xxxxxHello"}},
    }};
    p.startMessage = "请单击“下一题”按钮。";
    p.endMessage = "考题到此全部完毕！请单击“交卷”按钮查看考试结果。";
    p.firstRightColour = 0x0009F8;
    p.questions = &questions;
    p.review = &review;
    return p;
}

}  // namespace

const PaperSpec& spec() {
    static const PaperSpec s = build();
    return s;
}

}  // namespace paper::p10
