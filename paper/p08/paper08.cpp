#include "paper/p08/paper08.h"

#include "paper/fill_in_area.h"
#include "paper/window_layout.h"

namespace paper::p08 {

using namespace forms;

namespace {

// Blank [n] is labelled Label(46+n) and typed into Text(n+2). Fill-in 9 and
// 10 carry two blanks each. The lines underline five columns in every row,
// named down the columns of the first two rows, and stand after every label
// and box.
constexpr FillInArea kFillIns = {
    .blanks = {{
        // number {label, caption, left, width, height}, "[n]" label, left, box, left, width, line, from, to
        {{"Label67", "(1)", 120, 255, 195}, "Label47", 360, "Text3", 720, 855, "Line3", 480, 1680},
        {{"Label68", "(2)", 1680, 255, 195}, "Label48", 1920, "Text4", 2280, 975, "Line5", 2040, 3360},
        {{"Label69", "(3)", 3480, 255, 195}, "Label49", 3720, "Text5", 4080, 975, "Line7", 3840, 5160},
        {{"Label70", "(4)", 5160, 255, 195}, "Label50", 5400, "Text6", 5760, 975, "Line9", 5520, 6840},
        {{"Label71", "(5)", 6840, 255, 195}, "Label51", 7200, "Text7", 7560, 975, "Line11", 7320, 8640},
        {{"Label72", "(6)", 120, 255, 195}, "Label52", 360, "Text8", 720, 975, "Line4", 480, 1680},
        {{"Label73", "(7)", 1680, 255, 195}, "Label53", 1920, "Text9", 2280, 975, "Line6", 2040, 3360},
        {{"Label74", "(8)", 3480, 255, 195}, "Label54", 3720, "Text10", 4080, 975, "Line8", 3840, 5160},
        {{"Label75", "(9)", 5160, 255, 195}, "Label55", 5400, "Text11", 5760, 975, "Line10", 5520, 6840},
        {{}, "Label56", 7200, "Text12", 7680, 975, "Line12", 7320, 8640},
        {{"Label76", "(10)", 120, 375, 255}, "Label57", 480, "Text13", 960, 615, "Line21", 480, 1680},
        {{}, "Label58", 2040, "Text14", 2520, 735, "Line22", 2040, 3360},
        {{"Label3", "(11)", 3360, 375, 255}, "Label59", 3720, "Text15", 4200, 855, "Line23", 3840, 5160},
        {{"Label4", "(12)", 5160, 375, 255}, "Label60", 5520, "Text16", 6000, 735, "Line24", 5520, 6840},
        {{"Label62", "(13)", 6840, 375, 255}, "Label61", 7320, "Text17", 7800, 855, "Line25", 7320, 8640},
    }},
    .underlinesLast = true,
};

// Blank [8] is the program's output of six lines.
const std::string kOutputLines =
    "Constructor for object6\r\nConstructor for object5\r\nConstructor for container\r\n"
    "Destructor for container\r\nDestructor for object5\r\nDestructor for object6";

const BlankAnswers kAccepted = {{
    {"0"},
    {"O(nlog2n)"},
    {"46"},
    {"软件工具"},
    {"谓词演算"},
    {"sizeof"},
    {"max=(a>b)?a:b"},
    {kOutputLines},
    {"j+=2"},
    // Swapping equal characters leaves the same string.
    {"a[i]>a[j]", "a[i]>=a[j]"},
    {"静态"},
    {"非静态"},
    {"virtual int A()=0;"},
    {"x+(y++)", "x+y++"},
    {"fin"},
}};

WindowLayout layout() {
    PanelGeometry g = laterPapersPanel();
    g.clientWidth = 10560;
    g.clientHeight = 9195;
    g.questionBoxBorder = true;
    g.narrowBubbles = true;

    // The window opens with the focus on 交卷; the answer boxes follow from the last.
    std::vector<std::string> tabs = {"Command2"};
    for (int n = 17; n >= 1; --n) tabs.push_back("Text" + std::to_string(n));
    for (const char* c : {"Text18", "Command3", "Command1(1)", "Command1(0)"}) tabs.push_back(c);
    return buildPaperLayout(g, fillInControls(kFillIns, kAccepted), tabs);
}

PaperSpec build() {
    PaperSpec p;
    p.number = 8;
    p.formName = "Form26";
    p.layout = &layout;
    p.headingLabel = "Label134";
    // Question 4's pre-order is E,A,C,B,D,G,F, option B; in question 6
    // statements Ⅰ and Ⅲ hold, option D.
    p.choices = choiceSheet("CDBBADDABBBBCDBCDDBDBDBDACDBABABBBB");
    mapFillIns(p, kFillIns, kAccepted);
    // "[1]" beside the first box jumps to fill-in question (1) as its number does.
    p.extraJumps = {{"Label47", 36, "Label67"}};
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

}  // namespace paper::p08
