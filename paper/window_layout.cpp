/*
 * Builds the control list of a paper window from a PanelGeometry. buildPaperLayout appends, in
 * this order, the top panel (Frame1 with the title, clock, question box, navigation buttons and
 * two timers), the head row (Frame2 with the name and exam-number fields, submit button, Frame3
 * and Frame4), the 35-question choice grid and the paper's own fill-in controls. It then assigns
 * tab indexes by looking controls up with controlIn. The fill-in helpers build Frame4 pieces with
 * the shared colours. choiceNumberLabel and bubbleArray fix the grid's label names, which
 * choiceSheet pairs with one key letter per question.
 */
#include "paper/window_layout.h"

#include <stdexcept>

#include "paper/paper_spec.h"

namespace paper {

using namespace forms;

namespace {

constexpr Color PanelBack = 0xE0E0E0;
constexpr Color ClockBack = 0x80C0FF;
constexpr Color SheetBack = 0xFF80FF;

// Copies the Rect's four fields into ControlSpec::at, so geometry fields can be passed whole.
ControlSpec at(ControlSpec s, const Rect& r) { return s.at(r.left, r.top, r.width, r.height); }

void addTopPanel(std::vector<ControlSpec>& c, const PanelGeometry& g) {
    c.push_back(at(frame("Frame1"), g.frame1).backColor(PanelBack));
    c.push_back(at(label("Label7").in("Frame1").caption("笔试题目套数："), g.label7).font_("宋体", 10.5, true)
                    .backColor(PanelBack));
    c.push_back(at(label("Label133").in("Frame1"), g.label133).font_("宋体", 10.5)
                    .backColor(sys::Window).foreColor(sys::WindowText).border().alignment(Align::Center));
    c.push_back(at(label(g.titleLabel).in("Frame1").caption("全国计算机等级考试二级C++语言程序设计笔试模拟试题"), g.title)
                    .font_("宋体", 12).backColor(PanelBack));
    c.push_back(at(label("Label2").in("Frame1").caption("（考试时间90分钟、满分100分）"), g.subtitle).backColor(PanelBack));
    c.push_back(label("Label132").in("Frame1").caption("考试剩余时间").at(8520, 240, 1095, 255).backColor(ClockBack));
    c.push_back(label("Label129").in("Frame1").caption("89").at(8520, 480, 495, 255).font_("宋体", 12, true)
                    .backColor(ClockBack).alignment(Align::Right));
    c.push_back(label("Label130").in("Frame1").caption(":").at(9000, 480, 135, 255).font_("宋体", 12, true)
                    .backColor(ClockBack));
    c.push_back(label("Label131").in("Frame1").caption("60").at(9120, 480, 495, 255).font_("宋体", 12, true)
                    .backColor(ClockBack));
    // The box around the clock: top, right, bottom, left.
    const int sides[4][4] = {{8520, 480, 9600, 480}, {9600, 480, 9600, 720}, {8520, 720, 9600, 720}, {8520, 480, 8520, 720}};
    // Side i % 4 lets any number of names reuse the four sides; with ClockLinesTwice's eight
    // names, Line17 to Line20 repeat the coordinates of Line13 to Line16.
    for (size_t i = 0; i < g.clockLines.size(); ++i) {
        const int* s = sides[i % 4];
        c.push_back(line(g.clockLines[i], s[0], s[1], s[2], s[3]).in("Frame1").foreColor(0));
    }
    c.push_back(at(label(g.headingLabel).in("Frame1").caption(HeadingDesignCaption), g.heading).backColor(PanelBack));
    ControlSpec box = at(textBox("Text18").in("Frame1").caption(OpeningHint), g.questionBox)
                          .multi().readOnly().font_("宋体", g.questionBoxSize).foreColor(0x800000)
                          .alignment(Align::Center);
    // Only papers that set questionBoxBorder get a border; the default is false.
    if (g.questionBoxBorder) box.border();
    c.push_back(box);
    c.push_back(label("Label128").in("Frame1").caption("提示：单击答题卡上的题号可迅速转至该题，并在上面显示该题的内容")
                    .at(480, 3000, 5655, 255).backColor(0x00FF00).foreColor(0));
    // Both navigation buttons are elements 0 and 1 of one Command1 array, so a tab entry must name
    // them as "Command1(0)" and "Command1(1)".
    c.push_back(button("Command1", 0).in("Frame1").caption("上一题").at(6960, 2880, 735, 375));
    c.push_back(button("Command1", 1).in("Frame1").caption("下一题").at(7800, 2880, 735, 375));
    c.push_back(at(button("Command3").in("Frame1").caption("返回"), g.returnButton));
    c.push_back(timer("Timer1").every(63000));
    c.push_back(timer("Timer2").every(1000));
}

void addHeadRow(std::vector<ControlSpec>& c, const PanelGeometry& g) {
    c.push_back(at(frame("Frame2"), g.frame2).backColor(SheetBack));
    c.push_back(label("Label5").in("Frame2").caption("姓名：").at(960, 240, 615, 255).backColor(SheetBack));
    c.push_back(textBox("Text1").in("Frame2").at(1680, 240, 1215, 255).backColor(SheetBack).borderless());
    c.push_back(line("Line1", 1560, 600, 2880, 600).in("Frame2").foreColor(0));
    c.push_back(label("Label6").in("Frame2").caption("准考证号：").at(4920, 240, 975, 375).backColor(SheetBack));
    c.push_back(textBox("Text2").in("Frame2").at(6000, 240, 1335, 255).backColor(SheetBack).borderless());
    c.push_back(line("Line2", 5880, 600, 7920, 600).in("Frame2").foreColor(0));
    c.push_back(button("Command2").in("Frame2").caption("交卷").at(g.submitLeft, 240, 855, 375)
                    .font_("宋体", 12, true).colouredFace(0x80FFFF));
    c.push_back(at(frame("Frame3").in("Frame2").caption("选择题"), g.frame3).backColor(SheetBack));
    c.push_back(at(frame("Frame4").in("Frame2").caption("填空题"), g.frame4).backColor(SheetBack));
}

// Numbers with their bubble columns: 1-29 in the first row, 30-35 in the second.
void addChoiceGrid(std::vector<ControlSpec>& c, const PanelGeometry& g) {
    // Worked positions: k=9 gives left 2160 and width 240 at top 240; k=10 starts the wider
    // columns at 2520; k=29 gives 9360; k=30 wraps to left 360 at top 1440; k=35 gives 2160.
    for (int k = 1; k <= 35; ++k) {
        const std::string number = choiceNumberLabel(k);
        const std::string bubbles = bubbleArray(k);
        int left, width;
        // Numbers from 10 on have two digits and are right-aligned in their wider column.
        bool right = k >= 10;
        if (k <= 9) left = 240 + 240 * (k - 1), width = 240;
        else if (k <= 29) left = 2520 + 360 * (k - 10), width = 315;
        else left = 360 + 360 * (k - 30), width = 315;
        const int top = k <= 29 ? 240 : 1440;
        int numberWidth = width, numberHeight = 195;
        // With oddNumberSizes, (7) keeps height 195 but is 255 wide, the other numbers up to (9)
        // drop to 190 high, and (14) is 310 wide.
        if (g.oddNumberSizes) {
            if (k == 7) numberWidth = 255;
            else if (k <= 9) numberHeight = 190;
            else if (k == 14) numberWidth = 310;
        }
        // Only number (1) takes its caption from the geometry; every other number reads "(k)", for
        // example "(12)".
        ControlSpec n = label(number).in("Frame3").caption(k == 1 ? g.firstNumberCaption : "(" + std::to_string(k) + ")")
                            .at(left, top, numberWidth, numberHeight).backColor(SheetBack);
        if (right) n.alignment(Align::Right);
        c.push_back(n);
        static const char* letters[] = {"[A]", "[B]", "[C]", "[D]"};
        // The four bubbles are elements 1 to 4 of one array, stacked 240 apart under their number:
        // [A] at top+240 down to [D] at top+960.
        for (int i = 1; i <= 4; ++i) {
            // [B] to [D] of question 10 stand a little larger.
            const bool large = k == 10 && i >= 2;
            // Narrow takes width 235 ahead of large's 255. The two never meet, because question 10
            // is outside the narrow set; height is 255 only for large bubbles.
            const bool narrow = g.narrowBubbles && (k <= 9 || k == 26 || (k == 14 && i == 1));
            c.push_back(label(bubbles, i).in("Frame3").caption(letters[i - 1])
                            .at(left, top + 240 * i, narrow ? 235 : large ? 255 : 240, large ? 255 : 195)
                            .backColor(SheetBack));
        }
    }
}

}  // namespace

// Questions 1 to 30 map to Label8 to Label37 and 31 to 35 map to Label42 to Label46, leaving
// Label38 to Label41 for bubbleArray.
std::string choiceNumberLabel(int k) { return "Label" + std::to_string(k <= 30 ? k + 7 : k + 11); }

// Questions 1 to 4 take Label38 to Label41; from 5 on, Label77 to Label107, clear of every number
// label.
std::string bubbleArray(int k) { return "Label" + std::to_string(k <= 4 ? k + 37 : k + 72); }

// keys.at throws std::out_of_range when keys holds fewer than 35 letters; characters past the 35th
// are ignored.
std::array<ChoiceEntry, 35> choiceSheet(const std::string& keys) {
    std::array<ChoiceEntry, 35> sheet;
    for (int k = 1; k <= 35; ++k)
        sheet[static_cast<size_t>(k - 1)] = {choiceNumberLabel(k), bubbleArray(k), std::string(1, keys.at(static_cast<size_t>(k - 1)))};
    return sheet;
}

ControlSpec fillInNumber(const std::string& name, const std::string& caption, int left, int top, int width,
                         int height) {
    return label(name).in("Frame4").caption(caption).at(left, top, width, height).backColor(SheetBack);
}

// The caption is the blank number in brackets, for example blank 3 gives "[3]", drawn in the
// clock's colour.
ControlSpec blankLabel(const std::string& name, int blank, int left, int top, int width) {
    return label(name).in("Frame4").caption("[" + std::to_string(blank) + "]").at(left, top, width, 255)
        .backColor(ClockBack);
}

// Answer boxes are 180 high and borderless, with red text on the sheet colour.
ControlSpec answerBox(const std::string& name, int left, int top, int width) {
    return textBox(name).in("Frame4").at(left, top, width, 180).backColor(SheetBack).foreColor(0xFF0000).borderless();
}

// Draws a horizontal line from x1 to x2 at height y.
ControlSpec underline(const std::string& name, int x1, int x2, int y) {
    return line(name, x1, y, x2, y).in("Frame4").foreColor(0);
}

// Starts from PanelGeometry's defaults and moves the answer sheet, title block, heading and
// question box; the caller still sets the client size and anything else its paper changes.
PanelGeometry laterPapersPanel() {
    PanelGeometry g;
    g.frame2 = {120, 3480, 10335, 5655};
    g.frame3 = {240, 600, 9855, 2775};
    g.frame4 = {240, 3600, 9855, 1815};
    g.title = {2400, 240, 5655, 255};
    g.subtitle = {3720, 600, 2655, 255};
    g.label7 = {480, 240, 1695, 255};
    g.label133 = {480, 480, 1455, 255};
    // Label3 and Label4 are fill-in numbers on these papers.
    g.headingLabel = "Label134";
    g.heading = {240, 840, 9495, 375};
    g.questionBox = {240, 1320, 9855, 1455};
    g.questionBoxSize = 14.25;
    g.clockLines = ClockLinesTwice;
    return g;
}

// Tab entries may name controls from any part, including fillInArea, because the lookup runs only
// after all four parts are appended.
WindowLayout buildPaperLayout(const PanelGeometry& g, std::vector<ControlSpec> fillInArea,
                              const std::vector<std::string>& tabOrder) {
    WindowLayout w;
    w.caption = "笔试模拟";
    w.clientWidth = g.clientWidth;
    w.clientHeight = g.clientHeight;
    w.back = g.back;
    w.border = g.border;
    addTopPanel(w.controls, g);
    addHeadRow(w.controls, g);
    addChoiceGrid(w.controls, g);
    for (auto& s : fillInArea) w.controls.push_back(std::move(s));
    // An entry's position in tabOrder becomes its tab index. "Name(i)" selects element i, for
    // example "Command1(1)"; stoi stops at the closing parenthesis. A plain "Name" looks up index
    // -1, controlIn's default.
    for (size_t i = 0; i < tabOrder.size(); ++i) {
        const std::string& entry = tabOrder[i];
        auto open = entry.find('(');
        if (open == std::string::npos) controlIn(w, entry).tab(static_cast<int>(i));
        else controlIn(w, entry.substr(0, open), std::stoi(entry.substr(open + 1))).tab(static_cast<int>(i));
    }
    return w;
}

// Linear search in which the first match of name and index wins. A missing control throws
// std::out_of_range, so a mistyped tab entry fails the whole layout build.
ControlSpec& controlIn(WindowLayout& w, const std::string& name, int index) {
    for (auto& c : w.controls)
        if (c.name == name && c.index == index) return c;
    throw std::out_of_range("paper layout has no control " + name);
}

}  // namespace paper
