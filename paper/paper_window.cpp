/*
 * Runs one written paper from its PaperSpec: the constructor binds buttons, clock, sheet numbers,
 * bubble arrays and extra labels to handlers. app().CurrentQuestion holds the place on screen
 * (1..35 choice, 36 and on fill-in); both stepping and jumps move it. The sheet holds the answers:
 * answered() reads a chosen bubble or a non-empty blank box, and paintNumber turns that into the
 * sheet colours. 交卷 grades, then unloads; 返回 sets the place to 0 and opens what
 * showWhereThePaperLeads picks.
 */
#include "paper/paper_window.h"

#include "app/message_dialogs.h"
#include "app/question_step.h"
#include "app/state_store.h"
#include "forms/application.h"
#include "paper/grading.h"

namespace paper {

using namespace forms;

PaperWindow::PaperWindow(Application& a, std::string name, const PaperSpec& spec)
    : Form(a, std::move(name)), spec_(spec) {
    on("Command1", Event::Click, &PaperWindow::Command1_Click);
    on("Command2", Event::Click, &PaperWindow::Command2_Click);
    on("Command3", Event::Click, &PaperWindow::Command3_Click);
    on("Timer2", Event::Timer, &PaperWindow::Timer2_Timer);
    // Every answer-sheet number jumps to its question; every bubble array answers its own.
    for (int k = 1; k <= 35; ++k) {
        const ChoiceEntry& c = spec_.choices[static_cast<size_t>(k - 1)];
        // The label name is captured by value, so the clicked number is the one painted green.
        onEvent(c.numberLabel, Event::Click, [this, k, n = c.numberLabel](int) { jump(k, n); });
        onEvent(c.bubbles, Event::Click, [this, k](int index) { bubble(k, index); });
    }
    for (int m = 1; m <= static_cast<int>(spec_.fillIns.size()); ++m) {
        const std::string& n = spec_.fillIns[static_cast<size_t>(m - 1)].numberLabel;
        // Fill-in m sits at place 35 + m, e.g. m = 3 at place 38.
        onEvent(n, Event::Click, [this, m, n](int) { jump(35 + m, n); });
    }
    for (const ExtraJump& x : spec_.extraJumps)
        onEvent(x.label, Event::Click, [this, x](int) { jump(x.place, x.paints.empty() ? x.label : x.paints); });
}

WindowLayout PaperWindow::layout() const { return spec_.layout(); }

void PaperWindow::Form_Load() {
    ctl("Label133").setCaption(app::currentSet(app()));
    clock_.reset();
}

Control& PaperWindow::numberLabel(int place) {
    // Place 36 maps to fillIns[0]; callers keep place within 1..lastPlace().
    if (place <= 35) return ctl(spec_.choices[static_cast<size_t>(place - 1)].numberLabel);
    return ctl(spec_.fillIns[static_cast<size_t>(place - 36)].numberLabel);
}

bool PaperWindow::answered(int place) {
    if (place <= 35) {
        bool any = false;
        for (Control* b : array(spec_.choices[static_cast<size_t>(place - 1)].bubbles))
            any = any || b->backColor() == BubbleChosenColour;
        return any;
    }
    bool any = false;
    for (int n : spec_.fillIns[static_cast<size_t>(place - 36)].blanks)
        any = any || !ctl(spec_.blanks[static_cast<size_t>(n - 1)].box).text().empty();
    return any;
}

void PaperWindow::paintNumber(int place) {
    numberLabel(place).setBackColor(answered(place) ? SheetAnsweredColour : SheetUnansweredColour);
}

void PaperWindow::showQuestion(const std::vector<std::string>& lines) {
    ctl("Text18").setText(composeQuestionText(lines));
}

void PaperWindow::setHeading() {
    // Places 1..35 take the choice heading, 36 and on the fill-in one.
    ctl(spec_.headingLabel).setCaption(app().CurrentQuestion < 36 ? ChoiceHeading : FillInHeading);
}

void PaperWindow::Command1_Click(int index) {
    Control& box = ctl("Text18");
    box.setAlignment(Align::Left);
    box.setFontSize(10);
    std::int16_t& cq = app().CurrentQuestion;
    // Index 0 is 上一题 and 1 is 下一题; the move happens before the heading and painting below read cq.
    if (index == 0) {
        if (!app::stepBack(cq)) app::showCentredMessage(app(), "Form19", spec_.startMessage);
    } else if (index == 1) {
        app::stepOn(cq);
    }
    setHeading();
    const int last = spec_.lastPlace();
    // Only the new number and its two neighbours are repainted: stepping from 5 to 6 paints 6
    // green and returns 5 and 7 to their answered or unanswered colour.
    if (cq >= 1 && cq <= last) {
        numberLabel(cq).setBackColor(SheetCurrentColour);
        showQuestion(spec_.questions()[static_cast<size_t>(cq - 1)].navigation());
        if (cq >= 2) paintNumber(cq - 1);
        if (cq <= last - 1) paintNumber(cq + 1);
    } else if (cq > last) {
        app::showCentredMessage(app(), "Form19", spec_.endMessage);
        cq = static_cast<std::int16_t>(last);
    }
}

void PaperWindow::jump(int place, const std::string& painted) {
    Control& box = ctl("Text18");
    box.setAlignment(Align::Left);
    box.setFontSize(10);
    // Painted before the repaint loop; an extra label is no place, so the loop leaves it green.
    ctl(painted).setBackColor(SheetCurrentColour);
    app().CurrentQuestion = static_cast<std::int16_t>(place);
    setHeading();
    // A jump always shows the jump text, never navigation().
    showQuestion(spec_.questions()[static_cast<size_t>(place - 1)].jump);
    for (int p = 1; p <= spec_.lastPlace(); ++p)
        if (p != place) paintNumber(p);
}

void PaperWindow::bubble(int question, int index) {
    // Bubbles answer only while their own question is on screen; other clicks are ignored.
    if (app().CurrentQuestion != question) return;
    if (index < 1 || index > 4) return;
    const std::string& arrayName = spec_.choices[static_cast<size_t>(question - 1)].bubbles;
    // Exactly one of the four is chosen, so a second click replaces the first.
    for (int i = 1; i <= 4; ++i) ctl(arrayName, i).setBackColor(i == index ? BubbleChosenColour : BubbleClearColour);
}

void PaperWindow::Timer2_Timer() {
    // Warning opens Form17; TimeOver opens Form18 and stops both timers.
    const app::ExamClock::Tick t = clock_.tick();
    ctl("Label129").setCaption(std::to_string(clock_.minutes()));
    ctl("Label131").setCaption(std::to_string(clock_.seconds()));
    if (t == app::ExamClock::Tick::Warning) {
        app().form("Form17").show();
    } else if (t == app::ExamClock::Tick::TimeOver) {
        app().form("Form18").show();
        ctl("Timer1").setEnabled(false);
        ctl("Timer2").setEnabled(false);
    }
}

void PaperWindow::Command2_Click() {
    // Grading runs first, while the sheet the answers are read from is still loaded.
    gradeAndShowResults(*this);
    hide();
    unload();
}

void PaperWindow::Command3_Click() {
    Application& a = app();
    a.CurrentQuestion = 0;
    showWhereThePaperLeads(a);
    hide();
    unload();
}

void PaperWindow::Form_TitleClose() { Command3_Click(); }

void showWhereThePaperLeads(Application& a) {
    // Written training returns to Form10; otherwise Form52 opens only if tryForm finds it.
    if (app::studyMode(a) == app::Training && app::examType(a) == app::Written) {
        a.form("Form10").show();
    } else if (Form* draw = a.tryForm("Form52")) {
        draw->show();
    }
}

}  // namespace paper
