#include "paper/p10/paper10.h"

#include "paper/fill_in_area.h"
#include "paper/window_layout.h"

namespace paper::p10 {

using namespace forms;

namespace {

// Three rows at 360, 840 and 1440, five underlines each. Fill-in (6), (8)
// and (9) carry two blanks; the labels of [10] to [15] are wider.
constexpr FillInArea kFillIns = {
    .blanks = {{
        // number {label, caption, left, width, height}, "[n]" label, left, box, left, width, line, from, to
        {{"Label67", "(1)", 120, 255, 195}, "Label47", 360, "Text3", 720, 855, "Line3", 480, 1680},
        {{"Label68", "(2)", 1680, 255, 195}, "Label48", 1920, "Text4", 2280, 975, "Line4", 2040, 3360},
        {{"Label69", "(3)", 3480, 255, 195}, "Label49", 3720, "Text5", 4080, 1095, "Line5", 3840, 5160},
        {{"Label70", "(4)", 5280, 255, 195}, "Label50", 5520, "Text6", 5880, 975, "Line6", 5520, 6840},
        {{"Label71", "(5)", 6960, 255, 195}, "Label51", 7200, "Text7", 7560, 1095, "Line7", 7320, 8640},
        {{"Label72", "(6)", 120, 255, 195}, "Label52", 360, "Text8", 720, 975, "Line8", 480, 1680},
        {{}, "Label53", 2040, "Text9", 2400, 855, "Line9", 2040, 3360},
        {{"Label73", "(7)", 3600, 255, 195}, "Label54", 3840, "Text10", 4200, 855, "Line10", 3840, 5160},
        {{"Label74", "(8)", 5160, 255, 195}, "Label55", 5400, "Text11", 5760, 975, "Line11", 5520, 6840},
        {{}, "Label56", 7200, "Text12", 7680, 975, "Line12", 7320, 8640},
        {{"Label75", "(9)", 120, 255, 195}, "Label57", 360, "Text13", 840, 855, "Line21", 480, 1680},
        {{}, "Label58", 1920, "Text14", 2400, 975, "Line22", 2040, 3360},
        {{"Label76", "(10)", 3360, 375, 195}, "Label59", 3720, "Text15", 4200, 975, "Line23", 3840, 5160},
        {{"Label3", "(11)", 5160, 375, 255}, "Label60", 5520, "Text16", 6000, 855, "Line24", 5520, 6840},
        {{"Label4", "(12)", 6960, 375, 255}, "Label61", 7320, "Text17", 7800, 855, "Line25", 7320, 8640},
    }},
};

// Either order of the two words of a virtual base's access list.
const std::vector<std::string> kVirtualBase = {"virtual public A", "public virtual A"};

const BlankAnswers kAccepted = {{
    {"19"},
    {"对象"},
    {"程序调试"},
    {"关系"},
    {"算法"},
    // Fill-in 6's line "it_[6]_return_[7]_" leaves the brackets of the if's test
    // and the semicolon after the value returned to the blanks: [6] is taken
    // with or without the brackets, [7] with or without the semicolon.
    {"*str=='\\0'", "(*str=='\\0')"},
    {"0", "0;"},
    {"C"},
    {"friend Date"},
    {"Date"},
    kVirtualBase,
    kVirtualBase,
    // The IDs compared, through this-> or not; "this.ID==s.ID", which writes the
    // pointer as an object, is taken too. "this.ID=s.ID" assigns and compares nothing.
    {"this->ID==s.ID", "ID==s.ID", "this.ID==s.ID"},
    {"m=a[i]"},
    {"xxxxxHello"},
}};

WindowLayout layout() {
    PanelGeometry g = laterPapersPanel();
    g.clientWidth = 10590;
    g.clientHeight = 9195;
    g.border = Border::Sizable;
    g.submitLeft = 8640;
    g.oddNumberSizes = true;
    g.narrowBubbles = true;

    return buildPaperLayout(g, fillInControls(kFillIns, kAccepted), usualTabOrder(kFillIns));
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

}  // namespace paper::p10
