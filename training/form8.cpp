/*
 * Shows the application exercises of one section. The set picked in the list box fills the
 * exercise box, 提示 opens Form51 with its solution, and 图示 shows each picture window the set names.
 * Section and set are found in table_ from the Label3 and Label4 captions and the list index, as
 * in the operation window.
 */
#include "training/form8.h"

#include "forms/application.h"
#include "training/exercise_switch.h"

namespace training {

using namespace forms;

Form8::Form8(Application& a, std::string name, ExerciseTable table) : Form(a, std::move(name)), table_(table) {
    on("List1", Event::Click, &Form8::List1_Click);
    on("Command1", Event::Click, &Form8::Command1_Click);
    on("Command3", Event::Click, &Form8::Command3_Click);
    on("Combo3", Event::Click, &Form8::Combo3_Click);
    on("Command5", Event::Click, &Form8::Command5_Click);
}

WindowLayout Form8::layout() const {
    WindowLayout w;
    w.caption = "应用题";
    w.clientWidth = 10200;
    w.clientHeight = 6600;
    w.border = Border::FixedSingle;
    // The labels and the exercise box show nothing until something is written into them.
    w.controls = {
        frame("Frame2").at(120, 0, 8535, 1455),
        label("Label3").in("Frame2").at(120, 480, 3615, 615).font_("楷体_GB2312", 18).alignment(Align::Center),
        line("Line1", 3960, 720, 5040, 720).in("Frame2").foreColor(sys::WindowText),
        label("Label4").in("Frame2").at(5280, 480, 3015, 855).font_("楷体_GB2312", 18).alignment(Align::Center),
        label("Label2").caption("习题类型").at(8880, 120, 1095, 255).font_("宋体", 12, true),
        combo("Combo3").at(8760, 480, 1215, 300).tab(0),
        listBox("List1").at(8760, 840, 1215, 600).tab(1),
        textBox("Text1").at(120, 1560, 9855, 4215).multi().font_("宋体", 10.5).tab(4),
        frame("Frame3").at(3720, 5760, 2655, 735),
        button("Command3").caption("图示").at(3960, 6000, 975, 375).colouredFace(0xC0E0FF).font_("楷体_GB2312", 14.25).tab(5),
        button("Command1").caption("提示").at(5160, 6000, 975, 375).colouredFace(0xC0E0FF).font_("楷体_GB2312", 14.25).tab(3),
        button("Command5").caption("返回").at(9000, 6000, 735, 375).font_("楷体_GB2312", 9).tab(2),
    };
    return w;
}

void Form8::Form_Load() { listExercises(*this, table_); }

// Null when the section is missing; otherwise the section's own result for the list index.
const ExerciseSet* Form8::chosenSet() {
    const ExerciseSection* entry = findExercises(table_, ctl("Label3").caption(), ctl("Label4").caption());
    return entry ? entry->set(ctl("List1").listIndex()) : nullptr;
}

// Without an entry the box keeps what it shows.
void Form8::List1_Click() {
    if (const ExerciseSet* set = chosenSet()) ctl("Text1").setText(joinLines(set->text));
}

void Form8::Command1_Click() {
    const ExerciseSet* set = chosenSet();
    // Unlike the operation window's hint, nothing opens when there is no set or its solution has
    // no lines.
    if (!set || set->solution.size() == 0) return;
    Form& reference = app().form("Form51");
    reference.ctl("Text1").setText(joinLines(set->solution));
    reference.show();
}

void Form8::Command3_Click() {
    // Each entry is a window name passed to the application and shown in turn; a set with no
    // pictures shows nothing.
    if (const ExerciseSet* set = chosenSet())
        for (const char* window : set->pictures) app().form(window).show();
}

void Form8::Combo3_Click() { switchExercise(*this, ctl("Combo3").text()); }

// Unlike the operation window's, this 返回 also sets CurrentQuestion to 0 and unloads Form6.
void Form8::Command5_Click() {
    // The counter is cleared before any window closes, and Form2 is shown only after Form6 and
    // this window are unloaded.
    app().CurrentQuestion = 0;
    hide();
    app().form("Form6").unload();
    unload();
    app().form("Form2").show();
}

void Form8::Form_TitleClose() { Command5_Click(); }

}  // namespace training
