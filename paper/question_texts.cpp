/*
 * Builds question records whose stepping text can differ from the jump text; nav is filled only
 * when something differs, so navigation() otherwise falls back to the jump lines.
 */
#include "paper/question_texts.h"

namespace paper {

namespace {

std::vector<std::string> stepped(std::vector<std::string> lines, const NavLines& navLines) {
    // Keys count from 1; at() throws std::out_of_range for a key past the last line.
    for (const auto& [line, text] : navLines) lines.at(static_cast<size_t>(line - 1)) = text;
    return lines;
}

}  // namespace

QuestionText choice(const ChoiceTexts& c) {
    QuestionText q;
    q.jump = c.common;
    q.jump.insert(q.jump.end(), c.jump.begin(), c.jump.end());
    if (c.nav.empty() && c.navLines.empty()) return q;
    q.nav = stepped(c.common, c.navLines);
    // Stepping shows the stepped common lines, then the nav options, or the jump options when nav
    // is empty.
    const std::vector<std::string>& options = c.nav.empty() ? c.jump : c.nav;
    q.nav.insert(q.nav.end(), options.begin(), options.end());
    return q;
}

QuestionText fillIn(std::vector<std::string> lines, const NavLines& navLines) {
    QuestionText q{std::move(lines), {}};
    if (!navLines.empty()) q.nav = stepped(q.jump, navLines);
    return q;
}

}  // namespace paper
