#include "paper/p02/paper02.h"

#include "paper/window_layout.h"

namespace paper::p02 {

using namespace forms;

namespace {

// One blank of the fill-in area: its number label (if the blank opens a
// question), its "[n]" label, its answer box and the line it stands on.
struct BlankPlace {
    const char* numberLabel;  // null for the second and third blank of fill-in 12
    const char* numberCaption;
    int numberLeft;
    const char* blankLabel;
    int blankLeft;
    const char* box;
    int boxLeft, boxWidth;
    const char* line;
};

// Three rows; in the second the boxes sit 30 twips above the labels.
constexpr int kLabelTop[] = {360, 840, 1320};
constexpr int kBoxTop[] = {360, 810, 1320};
constexpr int kLineY[] = {600, 1080, 1560};

constexpr BlankPlace kBlanks[15] = {
    {"Label67", "(1)", 120, "Label4", 480, "Text3", 840, 735, "Line3"},
    {"Label68", "(2)", 1680, "Label47", 1920, "Text4", 2280, 975, "Line4"},
    {"Label69", "(3)", 3360, "Label48", 3600, "Text5", 3960, 1215, "Line5"},
    {"Label70", "(4)", 5280, "Label49", 5520, "Text6", 5880, 975, "Line6"},
    {"Label71", "(5)", 6960, "Label50", 7200, "Text7", 7560, 1095, "Line7"},
    {"Label72", "(6)", 120, "Label51", 480, "Text8", 840, 735, "Line8"},
    {"Label73", "(7)", 1680, "Label52", 1920, "Text9", 2280, 975, "Line9"},
    {"Label74", "(8)", 3360, "Label53", 3600, "Text10", 3960, 1095, "Line10"},
    {"Label75", "(9)", 5280, "Label54", 5520, "Text11", 5880, 855, "Line11"},
    {"Label76", "(10)", 6840, "Label55", 7320, "Text12", 7800, 855, "Line12"},
    {"Label61", "(11)", 120, "Label56", 480, "Text13", 960, 735, "Line17"},
    {"Label62", "(12)", 1680, "Label57", 2040, "Text14", 2640, 855, "Line18"},
    {nullptr, nullptr, 0, "Label58", 3720, "Text15", 4200, 975, "Line19"},
    {nullptr, nullptr, 0, "Label59", 5520, "Text16", 6000, 855, "Line20"},
    {"Label63", "(13)", 6960, "Label60", 7440, "Text17", 7800, 855, "Line21"},
};

// Blank [8] is a program's output of three lines. The listing prints its
// second class as "derivel" while the key names "derive1": either is taken.
const std::string kOutputLines = "base class\r\nderive1 class\r\nderive2 class";
const std::string kOutputAsListed = "base class\r\nderivel class\r\nderive2 class";

const std::vector<std::string> kAccepted[15] = {
    {"交换排序"}, {"上溢"},   {"封装"},       {"输出结果"},                      {"投影", "投影运算"},
    {"编译器"},   {"16"},     {kOutputLines, kOutputAsListed}, {"内联"},        {"二义性"},
    {"public"},   {"函数模板"}, {"源代码"},   {"数据类型"},                      {"有格式"},
};

int rowOf(int blank) { return blank <= 5 ? 0 : blank <= 10 ? 1 : 2; }

WindowLayout layout() {
    PanelGeometry g;
    g.clientWidth = 10575;
    g.clientHeight = 9225;
    g.frame2 = {120, 3360, 10335, 5775};
    g.frame4 = {240, 3600, 9855, 1935};
    g.title = {2160, 240, 5655, 375};

    std::vector<ControlSpec> area;
    for (int n = 1; n <= 15; ++n) {
        const BlankPlace& b = kBlanks[n - 1];
        const int row = rowOf(n);
        if (b.numberLabel) {
            const bool wide = n >= 10;  // "(10)" and up
            area.push_back(fillInNumber(b.numberLabel, b.numberCaption, b.numberLeft, kLabelTop[row], wide ? 375 : 255,
                                        row == 2 ? 255 : 195));
        }
        area.push_back(blankLabel(b.blankLabel, n, b.blankLeft, kLabelTop[row], n >= 10 ? 375 : 255));
        ControlSpec box = answerBox(b.box, b.boxLeft, kBoxTop[row], b.boxWidth);
        // The output of blank [8] is typed over several lines.
        if (n == 8) box.multi(false);
        area.push_back(box);
        area.push_back(underline(b.line, b.blankLeft, b.boxLeft + b.boxWidth, kLineY[row]));
    }

    std::vector<std::string> tabs = {"Command1(0)", "Command1(1)", "Text1", "Text2"};
    for (const BlankPlace& b : kBlanks) tabs.push_back(b.box);
    for (const char* c : {"Command2", "Command3", "Text18"}) tabs.push_back(c);
    WindowLayout w = buildPaperLayout(g, std::move(area), tabs);

    // Numbers (1) to (9) are 190 high, but (7) is 255 by 195; (14) is 310 wide.
    for (int k = 1; k <= 9; ++k) controlIn(w, "Label" + std::to_string(k + 7)).height = 190;
    ControlSpec& seven = controlIn(w, "Label14");
    seven.width = 255, seven.height = 195;
    controlIn(w, "Label21").width = 310;
    return w;
}

PaperSpec build() {
    PaperSpec p;
    p.number = 2;
    p.formName = "Form20";
    p.layout = &layout;
    p.headingLabel = "Label3";
    const char* keys = "AACABCDBABCABBACDDDADABDADDACCABACD";
    p.choices = choiceSheet(keys);
    // int a[][3]={{1,0,1},{},{1,1}}; is a valid definition too: an empty inner
    // brace list sets its row to zeros.
    p.choices[31].key = "BD";
    for (int n = 1; n <= 15; ++n) {
        const BlankPlace& b = kBlanks[n - 1];
        if (b.numberLabel) p.fillIns.push_back({b.numberLabel, {n}});
        else p.fillIns.back().blanks.push_back(n);
        p.blanks[static_cast<size_t>(n - 1)] = {b.box, kAccepted[n - 1]};
    }
    p.startMessage = "请单击“下一题”按钮";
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

}  // namespace paper::p02
