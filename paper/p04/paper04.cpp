#include "paper/p04/paper04.h"

#include "paper/window_layout.h"

namespace paper::p04 {

using namespace forms;

namespace {

// The fill-in area: five questions a row, one blank each, rows at 360, 840 and 1440.
struct Place {
    const char* number;
    const char* blankLabel;
};
constexpr Place kPlaces[15] = {
    {"Label67", "Label4"},  {"Label68", "Label47"}, {"Label69", "Label48"}, {"Label70", "Label49"},
    {"Label71", "Label50"}, {"Label72", "Label51"}, {"Label73", "Label52"}, {"Label74", "Label53"},
    {"Label75", "Label54"}, {"Label76", "Label55"}, {"Label61", "Label56"}, {"Label62", "Label57"},
    {"Label63", "Label58"}, {"Label64", "Label59"}, {"Label65", "Label60"},
};

std::string textBoxOf(int blank) { return "Text" + std::to_string(blank + 2); }

std::vector<ControlSpec> fillInArea() {
    // The first two rows as on papers 1 and 3: (1) to (9) narrow, (10) wide.
    struct Cell {
        int numberLeft, blankLeft, boxLeft, boxWidth, lineFrom, lineTo;
    };
    constexpr Cell kUpperRow[5] = {
        {120, 360, 720, 855, 480, 1680},     {1680, 1920, 2280, 1095, 2040, 3360}, {3480, 3720, 4080, 975, 3840, 5160},
        {5160, 5400, 5760, 1095, 5520, 6840}, {6960, 7200, 7560, 1095, 7320, 8640},
    };
    constexpr Cell kLowerRow[5] = {
        {120, 360, 720, 855, 480, 1680},    {1680, 1920, 2280, 975, 2040, 3360}, {3480, 3720, 4080, 975, 3840, 5160},
        {5160, 5400, 5760, 975, 5520, 6840}, {6960, 7320, 7800, 855, 7320, 8640},
    };
    std::vector<ControlSpec> area;
    for (int n = 1; n <= 15; ++n) {
        const Place& p = kPlaces[n - 1];
        const std::string line = "Line" + std::to_string(n <= 10 ? n + 2 : n + 6);
        const std::string caption = "(" + std::to_string(n) + ")";
        if (n <= 10) {
            const Cell& c = n <= 5 ? kUpperRow[n - 1] : kLowerRow[n - 6];
            const int top = n <= 5 ? 360 : 840;
            const int wide = n == 10 ? 375 : 255;
            area.push_back(fillInNumber(p.number, caption, c.numberLeft, top, wide, 195));
            area.push_back(blankLabel(p.blankLabel, n, c.blankLeft, top, wide));
            area.push_back(answerBox(textBoxOf(n), c.boxLeft, top, c.boxWidth));
            area.push_back(underline(line, c.lineFrom, c.lineTo, top + 240));
        } else {
            // The third row holds (11) to (15) in five equal cells.
            const int left = 120 + 1800 * (n - 11);
            area.push_back(fillInNumber(p.number, caption, left, 1440, 375, 255));
            area.push_back(blankLabel(p.blankLabel, n, left + 360, 1440, 375));
            area.push_back(answerBox(textBoxOf(n), left + 780, 1440, 975));
            area.push_back(underline(line, left + 720, left + 1755, 1680));
        }
    }
    return area;
}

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

    std::vector<std::string> tabs = {"Command1(0)", "Command1(1)", "Text1", "Text2"};
    for (int n = 1; n <= 15; ++n) tabs.push_back(textBoxOf(n));
    for (const char* c : {"Command2", "Command3", "Text18"}) tabs.push_back(c);
    return buildPaperLayout(g, fillInArea(), tabs);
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
    for (int n = 1; n <= 15; ++n) p.fillIns.push_back({kPlaces[n - 1].number, {n}});
    const std::vector<std::string> accepted[15] = {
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
    };
    for (int n = 1; n <= 15; ++n) p.blanks[static_cast<size_t>(n - 1)] = {textBoxOf(n), accepted[n - 1]};
    p.startMessage = "请单击“下一题”按钮。";
    p.endMessage = "考题到此全部完毕！请单击“交卷”按钮查看考试结果。";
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
