#include "paper/p09/paper09.h"

#include "paper/window_layout.h"

namespace paper::p09 {

using namespace forms;

namespace {

// One blank of the fill-in area, on the grid of paper 8: its number label (if
// the blank opens a question), its "[n]" label, its answer box and the line it
// stands on.
struct BlankPlace {
    const char* numberLabel;  // null for blanks [13] and [14], the 2nd and 3rd of fill-in 12
    int numberLeft;
    const char* blankLabel;
    int blankLeft;
    const char* box;
    int boxLeft, boxWidth;
    const char* line;
};

constexpr int kRowTop[] = {360, 840, 1440};
// The five columns of underlines, the same in every row.
constexpr int kLineFrom[] = {480, 2040, 3840, 5520, 7320};
constexpr int kLineTo[] = {1680, 3360, 5160, 6840, 8640};

constexpr BlankPlace kBlanks[15] = {
    {"Label67", 120, "Label47", 360, "Text3", 720, 855, "Line3"},
    {"Label68", 1680, "Label48", 1920, "Text4", 2280, 975, "Line4"},
    {"Label69", 3480, "Label49", 3720, "Text5", 4080, 975, "Line5"},
    {"Label70", 5160, "Label50", 5400, "Text6", 5760, 975, "Line6"},
    {"Label71", 6840, "Label51", 7200, "Text7", 7560, 975, "Line7"},
    {"Label72", 120, "Label52", 360, "Text8", 720, 975, "Line8"},
    {"Label73", 1680, "Label53", 1920, "Text9", 2280, 975, "Line9"},
    {"Label74", 3480, "Label54", 3720, "Text10", 4080, 975, "Line10"},
    {"Label75", 5160, "Label55", 5400, "Text11", 5760, 975, "Line11"},
    {"Label3", 6840, "Label56", 7200, "Text12", 7680, 975, "Line12"},
    {"Label4", 120, "Label57", 480, "Text13", 960, 615, "Line21"},
    {"Label62", 1680, "Label58", 2040, "Text14", 2520, 735, "Line22"},
    {nullptr, 0, "Label59", 3720, "Text15", 4200, 855, "Line23"},
    {nullptr, 0, "Label60", 5520, "Text16", 6000, 735, "Line24"},
    {"Label63", 6840, "Label61", 7320, "Text17", 7800, 855, "Line25"},
};

// The listing of fill-in 12 names its object "al" (letter l); the key writes
// "a1" (digit one), which the listing does not declare. Both are taken; the
// key leaves the semicolon off [14], so that form is taken with and without it.
const std::vector<std::string> kAccepted[15] = {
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
    {"al.z=3;", "a1.z=3", "a1.z=3;"},
    {"509.123457"},
};

int rowOf(int blank) { return blank <= 5 ? 0 : blank <= 10 ? 1 : 2; }

std::string numberCaption(int question) { return "(" + std::to_string(question) + ")"; }

WindowLayout layout() {
    PanelGeometry g;
    g.clientWidth = 10590;
    g.clientHeight = 9165;
    g.frame2 = {120, 3480, 10335, 5655};
    g.frame3 = {240, 600, 9855, 2775};
    g.frame4 = {240, 3600, 9855, 1815};
    g.label7 = {480, 240, 1695, 255};
    g.label133 = {480, 480, 1455, 255};
    g.title = {2400, 240, 5655, 255};
    // Label3 and Label4 are fill-in numbers (10) and (11) here.
    g.headingLabel = "Label134";
    g.heading = {240, 840, 9495, 375};
    g.questionBox = {240, 1320, 9855, 1455};
    g.questionBoxSize = 14.25;
    // The clock's box is drawn twice.
    g.clockLines = {"Line13", "Line14", "Line15", "Line16", "Line17", "Line18", "Line19", "Line20"};

    std::vector<ControlSpec> area;
    int question = 0;
    for (int n = 1; n <= 15; ++n) {
        const BlankPlace& b = kBlanks[n - 1];
        const int row = rowOf(n), top = kRowTop[row], column = (n - 1) % 5;
        if (b.numberLabel) {
            const bool wide = ++question >= 10;
            area.push_back(fillInNumber(b.numberLabel, numberCaption(question), b.numberLeft, top, wide ? 360 : 255,
                                        wide ? 255 : 195));
        }
        area.push_back(blankLabel(b.blankLabel, n, b.blankLeft, top, n >= 10 ? 375 : 255));
        area.push_back(answerBox(b.box, b.boxLeft, top, b.boxWidth));
        area.push_back(underline(b.line, kLineFrom[column], kLineTo[column], top + 240));
    }

    std::vector<std::string> tabs = {"Command1(0)", "Command1(1)", "Text1", "Text2"};
    for (const BlankPlace& b : kBlanks) tabs.push_back(b.box);
    for (const char* c : {"Command2", "Command3", "Text18"}) tabs.push_back(c);
    return buildPaperLayout(g, std::move(area), tabs);
}

PaperSpec build() {
    PaperSpec p;
    p.number = 9;
    p.formName = "Form27";
    p.layout = &layout;
    p.headingLabel = "Label134";
    p.choices = choiceSheet("CCABADCACBCBABABCDCDBBBCDDDBACDBBDC");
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

}  // namespace paper::p09
