#include "paper/p02/paper02.h"

#include "paper/fill_in_area.h"
#include "paper/window_layout.h"

namespace paper::p02 {

using namespace forms;

namespace {

// Three rows; in the second the boxes sit 30 twips above the labels. Fill-in
// 12 carries blanks [12] to [14].
constexpr FillInArea kFillIns = {
    .blanks = {{
        // number {label, caption, left, width, height}, "[n]" label, left, box, left, width, line, from, to
        {{"Label67", "(1)", 120, 255, 195}, "Label4", 480, "Text3", 840, 735, "Line3", 480, 1575},
        {{"Label68", "(2)", 1680, 255, 195}, "Label47", 1920, "Text4", 2280, 975, "Line4", 1920, 3255},
        {{"Label69", "(3)", 3360, 255, 195}, "Label48", 3600, "Text5", 3960, 1215, "Line5", 3600, 5175},
        {{"Label70", "(4)", 5280, 255, 195}, "Label49", 5520, "Text6", 5880, 975, "Line6", 5520, 6855},
        {{"Label71", "(5)", 6960, 255, 195}, "Label50", 7200, "Text7", 7560, 1095, "Line7", 7200, 8655},
        {{"Label72", "(6)", 120, 255, 195}, "Label51", 480, "Text8", 840, 735, "Line8", 480, 1575},
        {{"Label73", "(7)", 1680, 255, 195}, "Label52", 1920, "Text9", 2280, 975, "Line9", 1920, 3255},
        {{"Label74", "(8)", 3360, 255, 195}, "Label53", 3600, "Text10", 3960, 1095, "Line10", 3600, 5055},
        {{"Label75", "(9)", 5280, 255, 195}, "Label54", 5520, "Text11", 5880, 855, "Line11", 5520, 6735},
        {{"Label76", "(10)", 6840, 375, 195}, "Label55", 7320, "Text12", 7800, 855, "Line12", 7320, 8655},
        {{"Label61", "(11)", 120, 375, 255}, "Label56", 480, "Text13", 960, 735, "Line17", 480, 1695},
        {{"Label62", "(12)", 1680, 375, 255}, "Label57", 2040, "Text14", 2640, 855, "Line18", 2040, 3495},
        {{}, "Label58", 3720, "Text15", 4200, 975, "Line19", 3720, 5175},
        {{}, "Label59", 5520, "Text16", 6000, 855, "Line20", 5520, 6855},
        {{"Label63", "(13)", 6960, 375, 255}, "Label60", 7440, "Text17", 7800, 855, "Line21", 7440, 8655},
    }},
    .rowTops = {360, 840, 1320},
    .boxTops = {0, 810, 0},
};

// Blank [8] is a program's output of three lines. The listing prints its
// second class as "derivel" while the key names "derive1": either is taken.
const std::string kOutputLines = "base class\r\nderive1 class\r\nderive2 class";
const std::string kOutputAsListed = "base class\r\nderivel class\r\nderive2 class";

const BlankAnswers kAccepted = {{
    {"交换排序"}, {"上溢"},   {"封装"},       {"输出结果"},                      {"投影", "投影运算"},
    {"编译器"},   {"16"},     {kOutputLines, kOutputAsListed}, {"内联"},        {"二义性"},
    {"public"},   {"函数模板"}, {"源代码"},   {"数据类型"},                      {"有格式"},
}};

WindowLayout layout() {
    PanelGeometry g;
    g.clientWidth = 10575;
    g.clientHeight = 9225;
    g.frame2 = {120, 3360, 10335, 5775};
    g.frame4 = {240, 3600, 9855, 1935};
    g.title = {2160, 240, 5655, 375};
    g.oddNumberSizes = true;

    return buildPaperLayout(g, fillInControls(kFillIns, kAccepted), usualTabOrder(kFillIns));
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
    mapFillIns(p, kFillIns, kAccepted);
    p.startMessage = "请单击“下一题”按钮";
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
