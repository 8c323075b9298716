#include "paper/p06/paper06.h"

#include "paper/fill_in_area.h"
#include "paper/window_layout.h"

namespace paper::p06 {

using namespace forms;

namespace {

// Fill-in 11 and 12 carry two blanks each; each line runs from 120 twips past
// its blank's label to the end of its box.
constexpr FillInArea kFillIns = {
    .blanks = {{
        // number {label, caption, left, width, height}, "[n]" label, left, box, left, width, line, from, to
        {{"Label67", "(1)", 120, 255, 195}, "Label47", 360, "Text3", 720, 855, "Line3", 480, 1575},
        {{"Label68", "(2)", 1680, 255, 195}, "Label48", 1920, "Text4", 2280, 975, "Line4", 2040, 3255},
        {{"Label69", "(3)", 3480, 255, 195}, "Label49", 3720, "Text5", 4080, 975, "Line5", 3840, 5055},
        {{"Label70", "(4)", 5160, 255, 195}, "Label50", 5400, "Text6", 5760, 975, "Line6", 5520, 6735},
        {{"Label71", "(5)", 6840, 255, 195}, "Label51", 7200, "Text7", 7560, 975, "Line7", 7320, 8535},
        {{"Label72", "(6)", 120, 255, 195}, "Label52", 360, "Text8", 720, 855, "Line8", 480, 1575},
        {{"Label73", "(7)", 1680, 255, 195}, "Label53", 1920, "Text9", 2280, 975, "Line9", 2040, 3255},
        {{"Label74", "(8)", 3480, 255, 195}, "Label54", 3720, "Text10", 4080, 975, "Line10", 3840, 5055},
        {{"Label75", "(9)", 5280, 255, 195}, "Label55", 5520, "Text11", 5880, 855, "Line11", 5640, 6735},
        {{"Label76", "(10)", 6840, 375, 195}, "Label56", 7200, "Text12", 7680, 975, "Line12", 7320, 8655},
        {{"Label3", "(11)", 120, 375, 195}, "Label57", 480, "Text13", 840, 975, "Line21", 600, 1815},
        {{}, "Label58", 1920, "Text14", 2280, 975, "Line22", 2040, 3255},
        {{"Label4", "(12)", 3240, 375, 195}, "Label59", 3600, "Text15", 4080, 1215, "Line23", 3720, 5295},
        {{}, "Label60", 5520, "Text16", 6000, 855, "Line24", 5640, 6855},
        {{"Label62", "(13)", 6960, 375, 195}, "Label61", 7320, "Text17", 7800, 855, "Line25", 7440, 8655},
    }},
};

// [8]: the listing writes nothing between the numbers, so it prints 246 where
// the key reads "2 4 6"; either is taken.
const BlankAnswers kAccepted = {{
    {"n/2"},         {"层次模型"}, {"实例"},     {"变换型"},   {"物理独立性"},
    {"类"},          {"/* */"},    {"2 4 6", "246"}, {"malloc(sizeof(char)*11)", "malloc(11)"}, {"12"},
    {"a=new int(b)"}, {"delete a"}, {"函数重载"}, {"虚函数"},  {"x.operator+(operator*(y,z))"},
}};

WindowLayout layout() {
    PanelGeometry g = laterPapersPanel();
    g.clientWidth = 10545;
    g.clientHeight = 9210;
    g.border = Border::Sizable;
    g.oddNumberSizes = true;
    g.narrowBubbles = true;

    return buildPaperLayout(g, fillInControls(kFillIns, kAccepted), usualTabOrder(kFillIns));
}

PaperSpec build() {
    PaperSpec p;
    p.number = 6;
    p.formName = "Form24";
    p.layout = &layout;
    p.headingLabel = "Label134";
    p.choices = choiceSheet("ACDDDCABDCACBACBBBAADCCDDBCACCACBBD");
    // Question 26: a typename that names a dependent type (typename T::type x;)
    // cannot become class, so (C) is a wrong statement as well as (B).
    p.choices[25].key = "BC";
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

}  // namespace paper::p06
