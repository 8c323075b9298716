/*
 * Turns paper 8's question data into records. choice joins the stem with its click options and,
 * when stepping options exist, joins them to a separately patched copy of the stem. fillIn keeps a
 * single text, and questions builds the whole list once.
 */
#include "paper/p08/paper08.h"
#include "paper/p08/questions_parts.h"

namespace paper::p08 {

QuestionText choice(const Choice& c) {
    QuestionText q;
    q.jump = c.lead;
    q.jump.insert(q.jump.end(), c.jump.begin(), c.jump.end());
    if (c.nav.empty()) return q;

    q.nav = c.lead;
    // Line numbers count stem lines from 1, and only the stepping copy is changed, so a click
    // still shows the original. A number of 0 or past the stem makes at throw std::out_of_range.
    for (const auto& [line, text] : c.navLines) q.nav.at(static_cast<size_t>(line - 1)) = text;
    q.nav.insert(q.nav.end(), c.nav.begin(), c.nav.end());
    return q;
}

QuestionText fillIn(std::vector<std::string> lines) { return {std::move(lines), {}}; }

// In place order: choice questions 1 to 35, then fill-in questions 1 to 13.
const std::vector<QuestionText>& questions() {
    // A function-local static, so it is built on the first call and the same list is returned
    // afterwards.
    static const std::vector<QuestionText> q =
        inPlaceOrder({choiceQuestions1To12, choiceQuestions13To24, choiceQuestions25To35, fillInQuestions});
    return q;
}

}  // namespace paper::p08
