#include "paper/p05/paper05.h"

#include "paper/window_layout.h"

namespace paper::p05 {

using namespace forms;

namespace {

// One blank of the fill-in area: the number of the question it opens (none
// for blank [7], the second of question 6), its "[n]" label, its answer box.
struct BlankPlace {
    const char* numberLabel;
    int numberLeft;
    const char* blankLabel;
    int blankLeft;
    const char* box;
    int boxLeft, boxWidth;
    const char* line;
};

// Three rows of five; the lines run under the same five columns in each row.
constexpr int kTop[] = {360, 840, 1440};
constexpr int kLineY[] = {600, 1080, 1680};
constexpr int kLineFrom[] = {480, 2040, 3840, 5520, 7320};
constexpr int kLineTo[] = {1680, 3360, 5160, 6840, 8640};

constexpr BlankPlace kBlanks[15] = {
    {"Label67", 120, "Label47", 360, "Text3", 720, 855, "Line3"},
    {"Label68", 1680, "Label48", 1920, "Text4", 2280, 975, "Line4"},
    {"Label69", 3480, "Label49", 3720, "Text5", 4080, 975, "Line5"},
    {"Label70", 5160, "Label50", 5400, "Text6", 5760, 1080, "Line6"},
    {"Label71", 6960, "Label51", 7200, "Text7", 7560, 1080, "Line7"},
    {"Label72", 120, "Label52", 360, "Text8", 720, 855, "Line8"},
    {nullptr, 0, "Label53", 1920, "Text9", 2280, 975, "Line9"},
    {"Label73", 3480, "Label54", 3720, "Text10", 4080, 975, "Line10"},
    {"Label74", 5160, "Label55", 5400, "Text11", 5760, 975, "Line11"},
    {"Label75", 6960, "Label56", 7200, "Text12", 7680, 960, "Line12"},
    {"Label76", 120, "Label57", 480, "Text13", 945, 735, "Line21"},
    {"Label3", 1680, "Label58", 2040, "Text14", 2520, 840, "Line22"},
    {"Label4", 3480, "Label59", 3840, "Text15", 4320, 840, "Line23"},
    {"Label62", 5160, "Label60", 5520, "Text16", 6000, 840, "Line24"},
    {"Label63", 6960, "Label61", 7320, "Text17", 7800, 840, "Line25"},
};

const std::vector<std::string> kAccepted[15] = {
    {"有穷性"}, {"log2n"},    {"对象"},   {"软件生命周期"}, {"关系模型"},
    {"函数"},   {"类"},       {"2"},      {"选择结构"},     {"改变"},
    {"传地址"}, {"ptr->SetNum(50);"}, {"保护继承"}, {"x+y"}, {"类"},
};

WindowLayout layout() {
    PanelGeometry g;
    g.clientWidth = 10590;
    g.clientHeight = 9195;
    g.frame2 = {120, 3480, 10335, 5655};
    g.frame3 = {240, 600, 9855, 2775};
    g.frame4 = {240, 3600, 9855, 1815};
    g.label7 = {480, 240, 1695, 495};
    g.label133 = {480, 480, 1455, 255};
    g.title = {2400, 240, 5655, 255};
    // Label3 and Label4 are fill-in numbers on this paper, so the heading is Label134.
    g.headingLabel = "Label134";
    g.heading = {240, 840, 9495, 375};
    g.questionBox = {240, 1320, 9855, 1455};
    // The clock's box is drawn twice.
    g.clockLines = {"Line13", "Line14", "Line15", "Line16", "Line17", "Line18", "Line19", "Line20"};

    // Fill-in numbers are captioned "[1]" to "[14]", like the blanks they stand before.
    std::vector<ControlSpec> area;
    int question = 0;
    for (int n = 1; n <= 15; ++n) {
        const BlankPlace& b = kBlanks[n - 1];
        const int row = (n - 1) / 5, column = (n - 1) % 5;
        if (b.numberLabel) {
            ++question;
            const bool wide = question >= 10;  // "[10]" and up
            area.push_back(fillInNumber(b.numberLabel, "[" + std::to_string(question) + "]", b.numberLeft, kTop[row],
                                        wide ? 375 : 255, wide ? 255 : 195));
        }
        area.push_back(blankLabel(b.blankLabel, n, b.blankLeft, kTop[row], n >= 10 ? 375 : 255));
        area.push_back(answerBox(b.box, b.boxLeft, kTop[row], b.boxWidth));
        area.push_back(underline(b.line, kLineFrom[column], kLineTo[column], kLineY[row]));
    }

    std::vector<std::string> tabs = {"Command1(0)", "Command1(1)", "Text1", "Text2"};
    for (const BlankPlace& b : kBlanks) tabs.push_back(b.box);
    for (const char* c : {"Command2", "Command3", "Text18"}) tabs.push_back(c);
    return buildPaperLayout(g, std::move(area), tabs);
}

PaperSpec build() {
    PaperSpec p;
    p.number = 5;
    p.formName = "Form23";
    p.layout = &layout;
    p.headingLabel = "Label134";
    p.choices = choiceSheet("BCBCCABBCCDACBCBABDBDDCDBDCCCBCCDBC");
    // Stepping shows option (C) of question 16 without the semicolon after
    // int a=1, which makes it a second loop that does not compile.
    p.choices[15].key = "BC";
    for (int n = 1; n <= 15; ++n) {
        const BlankPlace& b = kBlanks[n - 1];
        if (b.numberLabel) p.fillIns.push_back({b.numberLabel, {n}});
        else p.fillIns.back().blanks.push_back(n);
        p.blanks[static_cast<size_t>(n - 1)] = {b.box, kAccepted[n - 1]};
    }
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

}  // namespace paper::p05
