/*
 * Implements the table helpers: naming a choice key for the review, turning choice lines and
 * fill-in lines into QuestionText records, gathering a paper's records in place order and joining
 * lines with CR LF for the question box.
 */
#include "paper/paper_spec.h"

#include "forms/lines.h"

namespace paper {

bool Blank::multiLine() const {
    for (const std::string& a : accepted)
        if (a.find("\r\n") != std::string::npos) return true;
    return false;
}

std::string ChoiceEntry::keyNamed() const {
    std::string named;
    for (char letter : key) {
        // The separator goes only between letters, so "BD" becomes "B或D" and "B" stays "B".
        if (!named.empty()) named += "或";
        named += letter;
    }
    return named;
}

QuestionText choice(const ChoiceLines& c) {
    QuestionText q;
    q.jump = c.common;
    q.jump.insert(q.jump.end(), c.jump.begin(), c.jump.end());
    // With no stepping lines, nav stays empty and navigation() falls back to the jump text.
    if (c.nav.empty()) return q;
    q.nav = c.common;
    q.nav.insert(q.nav.end(), c.nav.begin(), c.nav.end());
    return q;
}

QuestionText fillIn(std::vector<std::string> lines) { return {std::move(lines), {}}; }

std::vector<QuestionText> inPlaceOrder(std::initializer_list<std::vector<QuestionText> (*)()> parts) {
    std::vector<QuestionText> all;
    for (auto part : parts) {
        std::vector<QuestionText> p = part();
        // Records are moved across part by part, so the order of `parts` is the place order.
        all.insert(all.end(), std::make_move_iterator(p.begin()), std::make_move_iterator(p.end()));
    }
    return all;
}

std::string composeQuestionText(const std::vector<std::string>& lines) { return forms::joinCrLf(lines); }

}  // namespace paper
