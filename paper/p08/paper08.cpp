#include "paper/p08/paper08.h"

#include "paper/window_layout.h"

namespace paper::p08 {

using namespace forms;

namespace {

// One blank of the fill-in area: the number of the question it opens (if
// any), its "[n]" label, its answer box. Blank [n] is labelled Label(46+n) and
// typed into Text(n+2).
struct BlankPlace {
    const char* numberLabel;  // null for [10] and [12], the second blanks of (9) and (10)
    const char* numberCaption;
    int numberLeft;
    int blankLeft;
    int boxLeft, boxWidth;
};

// Three rows; a line 240 below each row's top underlines five columns.
constexpr int kRowTop[] = {360, 840, 1440};
constexpr int kColumnLeft[] = {480, 2040, 3840, 5520, 7320};
constexpr int kColumnRight[] = {1680, 3360, 5160, 6840, 8640};
constexpr const char* kUnderlines[3][5] = {
    {"Line3", "Line5", "Line7", "Line9", "Line11"},
    {"Line4", "Line6", "Line8", "Line10", "Line12"},
    {"Line21", "Line22", "Line23", "Line24", "Line25"},
};

constexpr BlankPlace kBlanks[15] = {
    {"Label67", "(1)", 120, 360, 720, 855},    {"Label68", "(2)", 1680, 1920, 2280, 975},
    {"Label69", "(3)", 3480, 3720, 4080, 975}, {"Label70", "(4)", 5160, 5400, 5760, 975},
    {"Label71", "(5)", 6840, 7200, 7560, 975}, {"Label72", "(6)", 120, 360, 720, 975},
    {"Label73", "(7)", 1680, 1920, 2280, 975}, {"Label74", "(8)", 3480, 3720, 4080, 975},
    {"Label75", "(9)", 5160, 5400, 5760, 975}, {nullptr, nullptr, 0, 7200, 7680, 975},
    {"Label76", "(10)", 120, 480, 960, 615},   {nullptr, nullptr, 0, 2040, 2520, 735},
    {"Label3", "(11)", 3360, 3720, 4200, 855}, {"Label4", "(12)", 5160, 5520, 6000, 735},
    {"Label62", "(13)", 6840, 7320, 7800, 855},
};

// Blank [8] is the program's output of six lines.
const std::string kOutputLines =
    "Constructor for object6\r\nConstructor for object5\r\nConstructor for container\r\n"
    "Destructor for container\r\nDestructor for object5\r\nDestructor for object6";

const std::vector<std::string> kAccepted[15] = {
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
};

std::string nameOf(const char* prefix, int n) { return prefix + std::to_string(n); }

WindowLayout layout() {
    PanelGeometry g;
    g.clientWidth = 10560;
    g.clientHeight = 9195;
    g.frame2 = {120, 3480, 10335, 5655};
    g.frame3 = {240, 600, 9855, 2775};
    g.frame4 = {240, 3600, 9855, 1815};
    g.title = {2400, 240, 5655, 255};
    g.subtitle = {3720, 600, 2655, 255};
    g.label7 = {480, 240, 1695, 255};
    g.label133 = {480, 480, 1455, 255};
    g.headingLabel = "Label134";
    g.heading = {240, 840, 9495, 375};
    g.questionBox = {240, 1320, 9855, 1455};
    g.questionBoxSize = 14.25;
    g.questionBoxBorder = true;
    // The clock's box is drawn twice.
    g.clockLines = {"Line13", "Line14", "Line15", "Line16", "Line17", "Line18", "Line19", "Line20"};

    std::vector<ControlSpec> area;
    for (int n = 1; n <= 15; ++n) {
        const BlankPlace& b = kBlanks[n - 1];
        const int row = n <= 5 ? 0 : n <= 10 ? 1 : 2;
        const int top = kRowTop[row];
        if (b.numberLabel) {
            const bool wide = row == 2;  // "(10)" to "(13)"
            area.push_back(fillInNumber(b.numberLabel, b.numberCaption, b.numberLeft, top, wide ? 375 : 255,
                                        wide ? 255 : 195));
        }
        area.push_back(blankLabel(nameOf("Label", 46 + n), n, b.blankLeft, top, n >= 10 ? 375 : 255));
        ControlSpec box = answerBox(nameOf("Text", n + 2), b.boxLeft, top, b.boxWidth);
        // The output of blank [8] is typed over several lines.
        if (n == 8) box.multi(false);
        area.push_back(box);
    }
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 5; ++column)
            area.push_back(underline(kUnderlines[row][column], kColumnLeft[column], kColumnRight[column],
                                     kRowTop[row] + 240));

    // The window opens with the focus on 交卷; the answer boxes follow from the last.
    std::vector<std::string> tabs = {"Command2"};
    for (int n = 17; n >= 1; --n) tabs.push_back(nameOf("Text", n));
    for (const char* c : {"Text18", "Command3", "Command1(1)", "Command1(0)"}) tabs.push_back(c);
    WindowLayout w = buildPaperLayout(g, std::move(area), tabs);

    // The bubbles of questions 1 to 9 and 26, and [A] of question 14, are a little narrower.
    for (int k : {1, 2, 3, 4, 5, 6, 7, 8, 9, 26})
        for (int i = 1; i <= 4; ++i) controlIn(w, bubbleArray(k), i).width = 235;
    controlIn(w, bubbleArray(14), 1).width = 235;
    return w;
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
    for (int n = 1; n <= 15; ++n) {
        const BlankPlace& b = kBlanks[n - 1];
        if (b.numberLabel) p.fillIns.push_back({b.numberLabel, {n}});
        else p.fillIns.back().blanks.push_back(n);
        p.blanks[static_cast<size_t>(n - 1)] = {nameOf("Text", n + 2), kAccepted[n - 1]};
    }
    p.startMessage = "请单击“下一题”按钮。";
    p.endMessage = "考题到此全部完毕！请单击“交卷”按钮查看考试结果。";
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
