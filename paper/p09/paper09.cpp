#include "paper/p09/paper09.h"

#include "paper/fill_in_area.h"
#include "paper/window_layout.h"

namespace paper::p09 {

using namespace forms;

namespace {

// The grid of paper 8: five columns of underlines, the same in every row.
// Fill-in 12 carries blanks [12] to [14].
constexpr FillInArea kFillIns = {
    .blanks = {{
        // number {label, caption, left, width, height}, "[n]" label, left, box, left, width, line, from, to
        {{"Label67", "(1)", 120, 255, 195}, "Label47", 360, "Text3", 720, 855, "Line3", 480, 1680},
        {{"Label68", "(2)", 1680, 255, 195}, "Label48", 1920, "Text4", 2280, 975, "Line4", 2040, 3360},
        {{"Label69", "(3)", 3480, 255, 195}, "Label49", 3720, "Text5", 4080, 975, "Line5", 3840, 5160},
        {{"Label70", "(4)", 5160, 255, 195}, "Label50", 5400, "Text6", 5760, 975, "Line6", 5520, 6840},
        {{"Label71", "(5)", 6840, 255, 195}, "Label51", 7200, "Text7", 7560, 975, "Line7", 7320, 8640},
        {{"Label72", "(6)", 120, 255, 195}, "Label52", 360, "Text8", 720, 975, "Line8", 480, 1680},
        {{"Label73", "(7)", 1680, 255, 195}, "Label53", 1920, "Text9", 2280, 975, "Line9", 2040, 3360},
        {{"Label74", "(8)", 3480, 255, 195}, "Label54", 3720, "Text10", 4080, 975, "Line10", 3840, 5160},
        {{"Label75", "(9)", 5160, 255, 195}, "Label55", 5400, "Text11", 5760, 975, "Line11", 5520, 6840},
        {{"Label3", "(10)", 6840, 360, 255}, "Label56", 7200, "Text12", 7680, 975, "Line12", 7320, 8640},
        {{"Label4", "(11)", 120, 360, 255}, "Label57", 480, "Text13", 960, 615, "Line21", 480, 1680},
        {{"Label62", "(12)", 1680, 360, 255}, "Label58", 2040, "Text14", 2520, 735, "Line22", 2040, 3360},
        {{}, "Label59", 3720, "Text15", 4200, 855, "Line23", 3840, 5160},
        {{}, "Label60", 5520, "Text16", 6000, 735, "Line24", 5520, 6840},
        {{"Label63", "(13)", 6840, 360, 255}, "Label61", 7320, "Text17", 7800, 855, "Line25", 7320, 8640},
    }},
};

// The listing of fill-in 12 names its object "al" (letter l); the key writes
// "a1" (digit one), which the listing does not declare. Both are taken; the
// key leaves the semicolon off [14], so either name is taken there with and
// without it.
const BlankAnswers kAccepted = {{
    {"前件"},
    {"数据结构"},
    {"类"},
    {"降低复杂性"},
    {"逻辑数据模型"},
    {"从基类继承的成员"},
    {"0"},
    {"10"},
    {"friend void A()", "friend void A();"},
    {"派生类"},
    {"operator+(x,y)"},
    {"al.x=1;", "a1.x=1;"},
    {"al.y=2;", "a1.y=2;"},
    {"al.z=3;", "al.z=3", "a1.z=3", "a1.z=3;"},
    {"509.123457"},
}};

WindowLayout layout() {
    PanelGeometry g = laterPapersPanel();
    g.clientWidth = 10590;
    g.clientHeight = 9165;
    g.subtitle = {3720, 600, 2655, 375};

    return buildPaperLayout(g, fillInControls(kFillIns, kAccepted), usualTabOrder(kFillIns));
}

PaperSpec build() {
    PaperSpec p;
    p.number = 9;
    p.formName = "Form27";
    p.layout = &layout;
    p.headingLabel = "Label134";
    p.choices = choiceSheet("CCABADCACBCBABABCDCDBBBCDDDBACDBBDC");
    mapFillIns(p, kFillIns, kAccepted);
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

}  // namespace paper::p09
