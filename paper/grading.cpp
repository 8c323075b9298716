/*
 * Grades a submitted paper. Each of the 35 choices is judged from the colours of its four bubbles
 * and each of the 15 blanks from its box's text. Every verdict colours a mark in Form13 and counts
 * towards Totals. The timers stop first, the paper's number is stored on the application, and
 * Form13 is shown before its total captions are written.
 */
#include "paper/grading.h"

#include <cstdint>

#include "forms/application.h"
#include "paper/paper_window.h"
#include "results/result_marks.h"

namespace paper {

using namespace forms;

Verdict judgeBlank(const std::string& answer, const std::vector<std::string>& accepted) {
    for (const std::string& a : accepted)
        if (answer == a) return Verdict::Right;
    return answer.empty() ? Verdict::Blank : Verdict::Wrong;
}

namespace {

struct Totals {
    std::int16_t blank = 0, right = 0, wrong = 0, score = 0;
    void count(Verdict v) {
        // Only right items score, two points each: 50 items give at most 100, and 30 right give
        // 60.
        if (v == Verdict::Right) ++right, score += 2;
        else if (v == Verdict::Wrong) ++wrong;
        else ++blank;
    }
};

// Each key letter maps to a bubble number, so 'C' maps to 3. If a key letter's bubble has the
// chosen colour, the item is right. Otherwise any bubble off the clear colour makes it wrong, and
// four clear bubbles leave it blank.
Verdict judgeChoice(PaperWindow& paper, const ChoiceEntry& c) {
    for (char letter : c.key)
        if (paper.ctl(c.bubbles, letter - 'A' + 1).backColor() == BubbleChosenColour) return Verdict::Right;
    for (int i = 1; i <= 4; ++i)
        if (paper.ctl(c.bubbles, i).backColor() != BubbleClearColour) return Verdict::Wrong;
    return Verdict::Blank;
}

Color markColour(Verdict v, Color right) {
    return v == Verdict::Right ? right : v == Verdict::Wrong ? results::MarkWrongColour : results::MarkBlankColour;
}

}  // namespace

void gradeAndShowResults(PaperWindow& paper) {
    const PaperSpec& spec = paper.spec();
    Application& a = paper.app();
    paper.ctl("Timer1").setEnabled(false);
    paper.ctl("Timer2").setEnabled(false);
    paper.ctl("Label129").setCaption("89");
    paper.ctl("Label131").setCaption("60");

    Form& results = a.form("Form13");
    Totals t;
    for (int k = 1; k <= 35; ++k) {
        Verdict v = judgeChoice(paper, spec.choices[static_cast<size_t>(k - 1)]);
        t.count(v);
        // Question 1's right mark takes the paper's own colour; every other right mark takes the
        // shared one.
        Color right = k == 1 ? spec.firstRightColour : results::MarkRightColour;
        results.ctl(results::choiceMark(k)).setBackColor(markColour(v, right));
    }
    for (int n = 1; n <= 15; ++n) {
        const Blank& b = spec.blanks[static_cast<size_t>(n - 1)];
        Verdict v = judgeBlank(paper.ctl(b.box).text(), b.accepted);
        t.count(v);
        results.ctl(results::blankMark(n)).setBackColor(markColour(v, results::MarkRightColour));
    }
    a.GradedPaper = static_cast<std::int16_t>(spec.number);
    results.show();
    results.ctl("Label2").setCaption(std::to_string(t.right));
    results.ctl("Label4").setCaption(std::to_string(t.wrong));
    results.ctl("Label8").setCaption(std::to_string(t.score));
    results.ctl("Label6").setCaption(std::to_string(t.blank));
}

}  // namespace paper
