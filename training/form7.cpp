/*
 * Shows the operation exercises of one section: the set picked in the list box fills the task
 * label, and each of the five ? buttons opens the hint dialog with the matching hint of that set.
 * The section is found in table_ by the chapter and section captions in Label5 and Label4, and the
 * set by the list box's index. Every handler therefore depends on those captions being written
 * first. Loading hands the window and table_ to listExercises.
 */
#include "training/form7.h"

#include "forms/application.h"
#include "training/exercise_switch.h"

namespace training {

using namespace forms;

namespace {

// System colours of inactive window borders, tooltip backgrounds and highlighted text.
constexpr Color kInactiveBorder = 0x8000000B;
constexpr Color kTooltipBack = 0x80000018;
constexpr Color kHighlight = 0x8000000E;

// Vertical place of each ? button inside Frame2. Entry i belongs to Command1 index i, so the array
// must keep five entries to match the loop in layout.
struct HintPlace {
    int top, height;
};
constexpr HintPlace kHintPlaces[] = {{240, 310}, {720, 290}, {1080, 290}, {1560, 290}, {2040, 310}};

}  // namespace

Form7::Form7(Application& a, std::string name, ExerciseTable table) : Form(a, std::move(name)), table_(table) {
    on("List1", Event::Click, &Form7::List1_Click);
    on("Command1", Event::Click, &Form7::Command1_Click);
    on("Combo3", Event::Click, &Form7::Combo3_Click);
    on("Command8", Event::Click, &Form7::Command8_Click);
    // 原题 has nothing to show for any set of the table: it has no handler.
}

WindowLayout Form7::layout() const {
    WindowLayout w;
    w.caption = "操作题";
    w.clientWidth = 10140;
    w.clientHeight = 6600;
    w.border = Border::FixedSingle;
    // The chapter and section labels show nothing until the opener writes them.
    w.controls = {
        frame("Frame4").at(120, 0, 8535, 1455),
        label("Label5").in("Frame4").at(240, 360, 3015, 975).font_("楷体_GB2312", 18).alignment(Align::Center),
        line("Line1", 3600, 720, 4680, 720).in("Frame4").foreColor(sys::WindowText),
        label("Label4").in("Frame4").at(4800, 360, 3375, 975).font_("楷体_GB2312", 18).alignment(Align::Center),
        label("Label2").caption("习题类型").at(8760, 120, 1215, 255).font_("宋体", 12, true),
        combo("Combo3").at(8760, 480, 1335, 300).tab(7),
        listBox("List1").at(8760, 840, 1215, 600).tab(6),
        frame("Frame3").at(120, 1560, 9855, 4095).backColor(kInactiveBorder),
        label("Label1").in("Frame3").caption("  请按下列要求做题,如果需要提示，请将鼠标移到？处单击：").at(0, 480, 9495, 375)
            .border().backColor(0xE0E0E0).font_("楷体_GB2312", 12),
        frame("Frame2").in("Frame3").at(120, 1080, 615, 2655),
        label("Label3").in("Frame3").at(840, 1080, 8775, 2655).border().backColor(kHighlight).font_("宋体", 10.5),
        frame("Frame1").at(4560, 5760, 1095, 735),
        button("Command2").in("Frame1").caption("原题").at(240, 240, 615, 375).tab(8),
        button("Command8").caption("返回").at(9120, 6000, 735, 375).font_("楷体_GB2312", 9).tab(0),
    };
    // Builds the five hint buttons as a control array. Tab order runs backwards: index 0 gets tab
    // 5 and index 4 gets tab 1.
    for (int i = 0; i < 5; ++i)
        w.controls.push_back(button("Command1", i).in("Frame2").caption("?").at(120, kHintPlaces[i].top, 375, kHintPlaces[i].height)
                                 .colouredFace(kTooltipBack).tab(5 - i));
    return w;
}

void Form7::Form_Load() { listExercises(*this, table_); }

// Null when the section is not in the table; otherwise whatever the section's set lookup gives for
// the list index.
const ExerciseSet* Form7::chosenSet() {
    const ExerciseSection* entry = findExercises(table_, ctl("Label5").caption(), ctl("Label4").caption());
    return entry ? entry->set(ctl("List1").listIndex()) : nullptr;
}

void Form7::List1_Click() {
    Control& tasks = ctl("Label3");
    // Cleared first, so a click that finds no set leaves the label empty instead of showing the
    // previous set's tasks.
    tasks.setCaption("");
    if (const ExerciseSet* set = chosenSet()) tasks.setCaption(joinLines(set->text));
}

// The hint dialog opens in any case; only a hint of the table replaces its text.
void Form7::Command1_Click(int index) {
    Form& hint = app().form("Form30");
    // The index is checked against the set's hint count, and a null hint is skipped, leaving
    // Form30 with the text it already held.
    if (const ExerciseSet* set = chosenSet())
        if (index >= 0 && index < static_cast<int>(set->hints.size()))
            if (const char* text = set->hints.begin()[index]) hint.ctl("Label1").setCaption(text);
    hint.show();
}

void Form7::Combo3_Click() { switchExercise(*this, ctl("Combo3").text()); }

// Leaves CurrentQuestion as it is.
void Form7::Command8_Click() {
    hide();
    unload();
    app().form("Form2").show();
}

void Form7::Form_TitleClose() { Command8_Click(); }

}  // namespace training
