#include "training/exercise_switch.h"

#include <string_view>

#include "forms/application.h"
#include "training/catalogue.h"
#include "training/form2.h"

namespace training {

using namespace forms;

namespace {

// One exercise window as a switch opens it.
struct ExerciseWindow {
    const char* kind;
    const char* window;  // null: the single-choice window of the chooser's chapter
    const char* chapterLabel;
    const char* sectionLabel;
    const char* startHint;  // written centred into its stem box; null: none
    bool oneSet;            // its set list starts over with the one item "共一套"
    bool placeholders;      // its answer options get their placeholder captions
    bool clearsAnswer;
    const char* unloaded;   // what is unloaded when the window is neither end of a switch
};

constexpr ExerciseWindow kWindows[] = {
    {"选择题", nullptr, "Label3", "Label4", "请单击“下一题”按钮开始做第一套题", true, true, true, "Form6"},
    {"填空题", "Form5", "Label6", "Label3", "请单击“下一题”按钮开始做填空题", true, false, true, "Form5"},
    {"操作题", "Form7", "Label5", "Label4", nullptr, false, false, false, "Form7"},
    {"应用题", "Form8", "Label3", "Label4", nullptr, false, false, false, "Form8"},
};

constexpr const char* kPlaceholders[] = {"第一个答案", "第二个答案", "第三个答案", "第四个答案"};

const ExerciseWindow* ofKind(std::string_view kind) {
    for (const ExerciseWindow& w : kWindows)
        if (kind == w.kind) return &w;
    return nullptr;
}

const ExerciseWindow* ofWindow(std::string_view name) {
    for (const ExerciseWindow& w : kWindows)
        if (w.window ? name == w.window : name == "Form6" || name == "Form47") return &w;
    return nullptr;
}

}  // namespace

std::string choiceWindowName(Application& a) {
    const Chapter* chapter = a.form<Form2>().chosenChapter();
    return chapter ? chapter->choiceWindow : "Form47";
}

void switchExercise(Form& from, const std::string& kind) {
    const ExerciseWindow* to = ofKind(kind);
    const ExerciseWindow* self = ofWindow(from.name());
    if (!to || !self) return;
    Application& a = from.app();
    if (to == self) {  // the question on screen stays; the next step starts over
        a.CurrentQuestion = 0;
        from.show();
        return;
    }
    Form* target = a.tryForm(to->window ? to->window : choiceWindowName(a));
    if (!target) return;
    const std::string chapter = from.ctl(self->chapterLabel).caption();
    const std::string section = from.ctl(self->sectionLabel).caption();

    a.CurrentQuestion = 0;
    target->show();  // a first show loads it: its load reads the chooser, not these labels
    target->ctl("Combo3").setText(to->kind);
    target->ctl(to->chapterLabel).setCaption(chapter);
    target->ctl(to->sectionLabel).setCaption(section);
    if (to->startHint) {
        Control& stem = target->ctl("Text2");
        stem.setAlignment(Align::Center);
        stem.setText(to->startHint);
    }
    Control& sets = target->ctl("List1");
    if (to->oneSet) {
        sets.clear();
        sets.addItem("共一套");
    }
    sets.setListIndex(0);  // after the labels: the set list's click reads them
    if (to->placeholders)
        for (int i = 0; i < 4; ++i) target->ctl("Optbutton", i).setCaption(kPlaceholders[i]);
    if (to->clearsAnswer) target->ctl("Text1").setText("");
    from.hide();
    for (const ExerciseWindow& w : kWindows)
        if (&w != self && &w != to)
            if (Form* other = a.tryForm(w.unloaded)) other->unload();
}

}  // namespace training
