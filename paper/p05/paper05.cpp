#include "paper/p05/paper05.h"

#include "paper/fill_in_area.h"
#include "paper/window_layout.h"

namespace paper::p05 {

using namespace forms;

namespace {

// Three rows of five; the lines run under the same five columns in each row.
// Fill-in numbers are captioned "[1]" to "[14]", like the blanks they stand
// before; blank [7] is the second of question 6.
constexpr FillInArea kFillIns = {
    .blanks = {{
        // number {label, caption, left, width, height}, "[n]" label, left, box, left, width, line, from, to
        {{"Label67", "[1]", 120, 255, 195}, "Label47", 360, "Text3", 720, 855, "Line3", 480, 1680},
        {{"Label68", "[2]", 1680, 255, 195}, "Label48", 1920, "Text4", 2280, 975, "Line4", 2040, 3360},
        {{"Label69", "[3]", 3480, 255, 195}, "Label49", 3720, "Text5", 4080, 975, "Line5", 3840, 5160},
        {{"Label70", "[4]", 5160, 255, 195}, "Label50", 5400, "Text6", 5760, 1080, "Line6", 5520, 6840},
        {{"Label71", "[5]", 6960, 255, 195}, "Label51", 7200, "Text7", 7560, 1080, "Line7", 7320, 8640},
        {{"Label72", "[6]", 120, 255, 195}, "Label52", 360, "Text8", 720, 855, "Line8", 480, 1680},
        {{}, "Label53", 1920, "Text9", 2280, 975, "Line9", 2040, 3360},
        {{"Label73", "[7]", 3480, 255, 195}, "Label54", 3720, "Text10", 4080, 975, "Line10", 3840, 5160},
        {{"Label74", "[8]", 5160, 255, 195}, "Label55", 5400, "Text11", 5760, 975, "Line11", 5520, 6840},
        {{"Label75", "[9]", 6960, 255, 195}, "Label56", 7200, "Text12", 7680, 960, "Line12", 7320, 8640},
        {{"Label76", "[10]", 120, 375, 255}, "Label57", 480, "Text13", 945, 735, "Line21", 480, 1680},
        {{"Label3", "[11]", 1680, 375, 255}, "Label58", 2040, "Text14", 2520, 840, "Line22", 2040, 3360},
        {{"Label4", "[12]", 3480, 375, 255}, "Label59", 3840, "Text15", 4320, 840, "Line23", 3840, 5160},
        {{"Label62", "[13]", 5160, 375, 255}, "Label60", 5520, "Text16", 6000, 840, "Line24", 5520, 6840},
        {{"Label63", "[14]", 6960, 375, 255}, "Label61", 7320, "Text17", 7800, 840, "Line25", 7320, 8640},
    }},
};

const BlankAnswers kAccepted = {{
    {"有穷性"}, {"log2n"},    {"对象"},   {"软件生命周期"}, {"关系模型"},
    {"函数"},   {"类"},       {"2"},      {"选择结构"},     {"改变"},
    {"传地址"}, {"ptr->SetNum(50);"}, {"保护继承"}, {"x+y"}, {"类"},
}};

WindowLayout layout() {
    PanelGeometry g = laterPapersPanel();
    g.clientWidth = 10590;
    g.clientHeight = 9195;
    g.subtitle = {3720, 600, 2655, 375};
    g.label7 = {480, 240, 1695, 495};
    g.questionBoxSize = 12;

    return buildPaperLayout(g, fillInControls(kFillIns, kAccepted), usualTabOrder(kFillIns));
}

PaperSpec build() {
    PaperSpec p;
    p.number = 5;
    p.formName = "Form23";
    p.layout = &layout;
    p.headingLabel = "Label134";
    p.choices = choiceSheet("BCBCCABBCCDACBCBABDBDDCDBDCCCBCCDBC");
    // Stepping shows option (C) of question 16 without the semicolon after
    // int a=1, which makes it a second loop that does not compile.
    p.choices[15].key = "BC";
    // An fstream opens for input and output unless told otherwise (C); the
    // stream library from before the standard gave it no mode of its own (D).
    p.choices[32].key = "CD";
    mapFillIns(p, kFillIns, kAccepted);
    p.questions = &questions;
    p.review = &review;
    return p;
}

}  // namespace

const PaperSpec& spec() {
    static const PaperSpec s = build();
    return s;
}

}  // namespace paper::p05
