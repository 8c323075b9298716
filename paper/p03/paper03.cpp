#include "paper/p03/paper03.h"

#include "paper/fill_in_area.h"
#include "paper/window_layout.h"

namespace paper::p03 {

using namespace forms;

namespace {

// Three rows at 360, 840 and 1440. Fill-in (9) carries [9] and [10], (12) carries
// [13] and [14]; Label65, with no caption, stands before [14].
constexpr FillInArea kFillIns = {
    .blanks = {{
        // number {label, caption, left, width, height}, "[n]" label, left, box, left, width, line, from, to
        {{"Label67", "(1)", 120, 255, 195}, "Label1", 360, "Text3", 720, 855, "Line3", 480, 1680},
        {{"Label68", "(2)", 1680, 255, 195}, "Label47", 1920, "Text4", 2280, 1095, "Line4", 2040, 3360},
        {{"Label69", "(3)", 3480, 255, 195}, "Label48", 3720, "Text5", 4080, 975, "Line5", 3840, 5160},
        {{"Label70", "(4)", 5160, 255, 195}, "Label49", 5400, "Text6", 5760, 1095, "Line6", 5520, 6840},
        {{"Label71", "(5)", 6960, 255, 195}, "Label50", 7200, "Text7", 7560, 1095, "Line7", 7320, 8640},
        {{"Label72", "(6)", 120, 255, 195}, "Label51", 360, "Text8", 720, 855, "Line8", 480, 1680},
        {{"Label73", "(7)", 1680, 255, 195}, "Label52", 1920, "Text9", 2280, 975, "Line9", 2040, 3360},
        {{"Label74", "(8)", 3480, 255, 195}, "Label53", 3720, "Text10", 4080, 975, "Line10", 3840, 5160},
        {{"Label75", "(9)", 5160, 255, 195}, "Label54", 5400, "Text11", 5760, 975, "Line11", 5520, 6840},
        {{}, "Label55", 7320, "Text12", 7800, 1095, "Line12", 7680, 9000},
        {{"Label61", "(10)", 120, 375, 255}, "Label56", 480, "Text13", 960, 855, "Line21", 840, 1880},
        {{"Label62", "(11)", 1920, 375, 255}, "Label57", 2280, "Text14", 2760, 975, "Line22", 2640, 3840},
        {{"Label63", "(12)", 3840, 375, 255}, "Label58", 4200, "Text15", 4680, 615, "Line23", 4560, 5400},
        // Label65 opens no question of the sheet: [14] goes on (12).
        {{"Label65", "", 5400, 375, 255, false}, "Label59", 5760, "Text16", 6240, 615, "Line24", 6120, 6960},
        {{"Label64", "(13)", 6960, 375, 255}, "Label60", 7320, "Text17", 7800, 1095, "Line25", 7680, 9000},
    }},
};

const BlankAnswers kAccepted = {{
    {"时间复杂度和空间复杂度"},
    {"存储结构"},
    {"对象类"},
    {"过程"},
    {"实体完整性"},
    {"下划线"},
    {"2"},
    {"str[i]", "*(str+i)"},
    {"0"},
    {"for(i=0;i<t;i++)"},
    {"类的成员对象"},
    {"cc.B::show();"},
    {"0"},
    {"1"},
    // Two lines: the box takes line breaks.
    {"template<typename T1>\r\nT1 A(T1 a){return ++a;}"},
}};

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
    g.clockLines = ClockLinesTwice;

    return buildPaperLayout(g, fillInControls(kFillIns, kAccepted), usualTabOrder(kFillIns));
}

PaperSpec build() {
    PaperSpec p;
    p.number = 3;
    p.formName = "Form21";
    p.layout = &layout;
    p.headingLabel = "Label3";
    const char* keys = "CBDABCACADDBADDBADCBCBBCAAAADABCBAD";
    p.choices = choiceSheet(keys);
    mapFillIns(p, kFillIns, kAccepted);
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
