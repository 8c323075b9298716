#include "paper/p07/paper07.h"

#include "paper/fill_in_area.h"
#include "paper/window_layout.h"

namespace paper::p07 {

using namespace forms;

namespace {

// Fill-in 11 carries blanks [11] and [12]; each line runs under its blank's
// label and box.
constexpr FillInArea kFillIns = {
    .blanks = {{
        // number {label, caption, left, width, height}, "[n]" label, left, box, left, width, line, from, to
        {{"Label67", "(1)", 120, 255, 195}, "Label47", 360, "Text3", 720, 855, "Line3", 360, 1575},
        {{"Label68", "(2)", 1680, 255, 195}, "Label48", 1920, "Text4", 2280, 975, "Line4", 1920, 3255},
        {{"Label69", "(3)", 3480, 255, 195}, "Label49", 3720, "Text5", 4080, 975, "Line5", 3720, 5055},
        {{"Label70", "(4)", 5160, 255, 195}, "Label50", 5400, "Text6", 5760, 975, "Line6", 5400, 6735},
        {{"Label71", "(5)", 6840, 255, 195}, "Label51", 7200, "Text7", 7560, 1095, "Line7", 7200, 8655},
        {{"Label72", "(6)", 120, 255, 195}, "Label52", 360, "Text8", 720, 855, "Line8", 360, 1575},
        {{"Label73", "(7)", 1680, 255, 195}, "Label53", 1920, "Text9", 2280, 975, "Line9", 1920, 3255},
        {{"Label74", "(8)", 3480, 255, 195}, "Label54", 3720, "Text10", 4080, 975, "Line10", 3720, 5055},
        {{"Label75", "(9)", 5040, 255, 195}, "Label55", 5280, "Text11", 5640, 1095, "Line11", 5280, 6735},
        {{"Label76", "(10)", 6840, 375, 195}, "Label56", 7200, "Text12", 7680, 975, "Line12", 7200, 8655},
        {{"Label3", "(11)", 120, 375, 255}, "Label57", 480, "Text13", 960, 855, "Line17", 480, 1815},
        {{}, "Label58", 1920, "Text14", 2400, 975, "Line18", 1920, 3375},
        {{"Label4", "(12)", 3360, 375, 255}, "Label59", 3720, "Text15", 4200, 855, "Line19", 3720, 5055},
        {{"Label62", "(13)", 5160, 375, 255}, "Label60", 5520, "Text16", 6000, 855, "Line20", 5520, 6855},
        {{"Label63", "(14)", 6960, 375, 255}, "Label61", 7320, "Text17", 7800, 855, "Line21", 7320, 8655},
    }},
};

// Blank [4] takes the relation either way; [11] and [12] the operator or its
// name; [14] what overloading keeps, the number of operands, under either name.
const BlankAnswers kAccepted = {{
    {"存储结构"}, {"继承"}, {"内聚"}, {"一对多", "1:N"}, {"数据库概念设计阶段"},
    {"编译"},     {"2"},    {"4"},    {"动态"},          {"50"},
    {".", "成员选择运算符"}, {"->", "成员访问运算符"}, {"运行时"}, {"操作符个数", "操作数个数"}, {"cout<<'A';"},
}};

WindowLayout layout() {
    PanelGeometry g = laterPapersPanel();
    g.clientWidth = 10605;
    g.clientHeight = 9195;
    g.border = Border::Sizable;
    g.frame3 = {240, 600, 9855, 2895};
    g.frame4 = {240, 3720, 9855, 1815};
    // The clock's box is drawn once.
    g.clockLines = {"Line13", "Line14", "Line15", "Line16"};

    // The keyboard walks the buttons and the question box before the names.
    std::vector<std::string> tabs = {"Command1(0)", "Command1(1)", "Command3", "Text18", "Text1", "Text2"};
    for (const BlankPlace& b : kFillIns.blanks) tabs.push_back(b.box);
    tabs.push_back("Command2");
    return buildPaperLayout(g, fillInControls(kFillIns, kAccepted), tabs);
}

PaperSpec build() {
    PaperSpec p;
    p.number = 7;
    p.formName = "Form25";
    p.layout = &layout;
    p.headingLabel = "Label134";
    // Question 3 counts the root as level 0, so level i holds at most 2 to the
    // power i: (A), not (B).
    const char* keys = "DDABCBADBCAABDADDBCDDDAACADDABAACDC";
    p.choices = choiceSheet(keys);
    // The return type cannot choose between overloads any more than the name can.
    p.choices[19].key = "CD";
    // As listed, line (6) declares a destructor with a parameter, and so line
    // (11) finds no constructor that takes an int: errors of their own beside
    // the intended one in line (5).
    p.choices[22].key = "ABD";
    // A derived class may leave a pure virtual function unimplemented (it stays
    // abstract), so (D) is a wrong statement as well as (B).
    p.choices[29].key = "BD";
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

}  // namespace paper::p07
