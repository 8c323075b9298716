#include "paper/p07/paper07.h"

#include "paper/window_layout.h"

namespace paper::p07 {

using namespace forms;

namespace {

// One blank of the fill-in area: its number label (where the blank opens a
// question), its "[n]" label, its answer box and the line it stands on.
struct BlankPlace {
    const char* numberLabel;  // null for [12], the second blank of fill-in (11)
    const char* numberCaption;
    int numberLeft;
    const char* blankLabel;
    int blankLeft;
    const char* box;
    int boxLeft, boxWidth;
    const char* line;
};

constexpr int kRowTop[] = {360, 840, 1440};

constexpr BlankPlace kBlanks[15] = {
    {"Label67", "(1)", 120, "Label47", 360, "Text3", 720, 855, "Line3"},
    {"Label68", "(2)", 1680, "Label48", 1920, "Text4", 2280, 975, "Line4"},
    {"Label69", "(3)", 3480, "Label49", 3720, "Text5", 4080, 975, "Line5"},
    {"Label70", "(4)", 5160, "Label50", 5400, "Text6", 5760, 975, "Line6"},
    {"Label71", "(5)", 6840, "Label51", 7200, "Text7", 7560, 1095, "Line7"},
    {"Label72", "(6)", 120, "Label52", 360, "Text8", 720, 855, "Line8"},
    {"Label73", "(7)", 1680, "Label53", 1920, "Text9", 2280, 975, "Line9"},
    {"Label74", "(8)", 3480, "Label54", 3720, "Text10", 4080, 975, "Line10"},
    {"Label75", "(9)", 5040, "Label55", 5280, "Text11", 5640, 1095, "Line11"},
    {"Label76", "(10)", 6840, "Label56", 7200, "Text12", 7680, 975, "Line12"},
    {"Label3", "(11)", 120, "Label57", 480, "Text13", 960, 855, "Line17"},
    {nullptr, nullptr, 0, "Label58", 1920, "Text14", 2400, 975, "Line18"},
    {"Label4", "(12)", 3360, "Label59", 3720, "Text15", 4200, 855, "Line19"},
    {"Label62", "(13)", 5160, "Label60", 5520, "Text16", 6000, 855, "Line20"},
    {"Label63", "(14)", 6960, "Label61", 7320, "Text17", 7800, 855, "Line21"},
};

// Blank [4] takes the relation either way; [11] and [12] the operator or its name.
const std::vector<std::string> kAccepted[15] = {
    {"存储结构"}, {"继承"}, {"内聚"}, {"一对多", "1:N"}, {"数据库概念设计阶段"},
    {"编译"},     {"2"},    {"4"},    {"动态"},          {"50"},
    {".", "成员选择运算符"}, {"->", "成员访问运算符"}, {"运行时"}, {"操作符个数"}, {"cout<<'A';"},
};

int rowOf(int blank) { return blank <= 5 ? 0 : blank <= 10 ? 1 : 2; }

WindowLayout layout() {
    PanelGeometry g;
    g.clientWidth = 10605;
    g.clientHeight = 9195;
    g.border = Border::Sizable;
    g.frame2 = {120, 3480, 10335, 5655};
    g.frame3 = {240, 600, 9855, 2895};
    g.frame4 = {240, 3720, 9855, 1815};
    g.title = {2400, 240, 5655, 255};
    g.subtitle = {3720, 600, 2655, 255};
    g.label7 = {480, 240, 1695, 255};
    g.label133 = {480, 480, 1455, 255};
    // Label3 and Label4 are fill-in numbers on this paper.
    g.headingLabel = "Label134";
    g.heading = {240, 840, 9495, 375};
    g.questionBox = {240, 1320, 9855, 1455};
    g.questionBoxSize = 14.25;

    std::vector<ControlSpec> area;
    for (int n = 1; n <= 15; ++n) {
        const BlankPlace& b = kBlanks[n - 1];
        const int row = rowOf(n), top = kRowTop[row];
        if (b.numberLabel)
            area.push_back(fillInNumber(b.numberLabel, b.numberCaption, b.numberLeft, top, n >= 10 ? 375 : 255,
                                        row == 2 ? 255 : 195));
        area.push_back(blankLabel(b.blankLabel, n, b.blankLeft, top, n >= 10 ? 375 : 255));
        area.push_back(answerBox(b.box, b.boxLeft, top, b.boxWidth));
        area.push_back(underline(b.line, b.blankLeft, b.boxLeft + b.boxWidth, top + 240));
    }

    std::vector<std::string> tabs = {"Command1(0)", "Command1(1)", "Command3", "Text18", "Text1", "Text2"};
    for (const BlankPlace& b : kBlanks) tabs.push_back(b.box);
    tabs.push_back("Command2");
    return buildPaperLayout(g, std::move(area), tabs);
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
    for (int n = 1; n <= 15; ++n) {
        const BlankPlace& b = kBlanks[n - 1];
        if (b.numberLabel) p.fillIns.push_back({b.numberLabel, {n}});
        else p.fillIns.back().blanks.push_back(n);
        p.blanks[static_cast<size_t>(n - 1)] = {b.box, kAccepted[n - 1]};
    }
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

}  // namespace paper::p07
