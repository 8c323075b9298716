#include "paper/p04/paper04.h"

#include "paper/fill_in_area.h"
#include "paper/window_layout.h"

namespace paper::p04 {

using namespace forms;

namespace {

// Five questions a row, one blank each. The first two rows as on papers 1
// and 3; the third holds (11) to (15) in five equal cells.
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
        {{"Label61", "(11)", 120, 375, 255}, "Label56", 480, "Text13", 900, 975, "Line17", 840, 1875},
        {{"Label62", "(12)", 1920, 375, 255}, "Label57", 2280, "Text14", 2700, 975, "Line18", 2640, 3675},
        {{"Label63", "(13)", 3720, 375, 255}, "Label58", 4080, "Text15", 4500, 975, "Line19", 4440, 5475},
        {{"Label64", "(14)", 5520, 375, 255}, "Label59", 5880, "Text16", 6300, 975, "Line20", 6240, 7275},
        {{"Label65", "(15)", 7320, 375, 255}, "Label60", 7680, "Text17", 8100, 975, "Line21", 8040, 9075},
    }},
};

const BlankAnswers kAccepted = {{
    {"边值分析法"},
    {"调试"},
    {"完善性"},
    {"消息"},
    {"升序排列和降序排列"},
    {"double"},
    {"0"},
    {"707070"},
    {"abc"},
    // The swap the listing means prints 3,2,2,3; as printed (y=x+y) it prints -3,8,2,3.
    {"3,2,2,3", "-3,8,2,3"},
    {"初始化"},
    {"~test();"},
    {"x+y++", "x+(y++)"},
    {"iostream.h"},
    {"类"},
}};

WindowLayout layout() {
    PanelGeometry g;
    g.clientWidth = 10590;
    g.clientHeight = 9225;
    g.frame1 = {120, 120, 10335, 3375};
    g.frame2 = {120, 3480, 10335, 5655};
    g.frame3 = {240, 720, 9855, 2895};
    g.frame4 = {240, 3720, 9855, 1815};
    g.title = {2280, 240, 5895, 375};
    g.heading = {240, 840, 9495, 375};
    g.questionBox = {240, 1320, 9855, 1455};

    return buildPaperLayout(g, fillInControls(kFillIns, kAccepted), usualTabOrder(kFillIns));
}

PaperSpec build() {
    PaperSpec p;
    p.number = 4;
    p.formName = "Form22";
    p.layout = &layout;
    p.headingLabel = "Label3";
    const char* keys = "DADCCBAACDDACBAAACDDDDABDBADABDAADA";
    p.choices = choiceSheet(keys);
    // 12: struct defines a class as well as class does.
    p.choices[11].key = "AB";
    // 17: counting a[0][0] as the first position, a[i][j] stands at i*m+j+1.
    p.choices[16].key = "D";
    // 18: as printed, cout< <&s shows the address of the pointer s itself, which
    // no option names; the question means the address of 'c'.
    p.choices[17].key = "CD";
    // 32: a=a*3+2 is as valid as the chained assignment.
    p.choices[31].key = "AB";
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

}  // namespace paper::p04
