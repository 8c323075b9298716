/*
 * Turns each question's Choice into its jump and stepping line lists, and gathers the four section
 * builders into one list built once.
 */
#include "paper/p02/paper02.h"
#include "paper/p02/questions_parts.h"

namespace paper::p02 {

QuestionText choice(const Choice& c) {
    QuestionText q;
    q.jump = c.lead;
    for (size_t i = 0; i < c.jumpOptions.size(); ++i) q.jump.push_back(i == 0 ? c.runOn + c.jumpOptions[i] : c.jumpOptions[i]);
    if (c.navOptions.empty()) return q;

    q.nav = c.lead;
    // navLines counts from 1, so {2, text} replaces lead[1]; at() throws std::out_of_range for a
    // number past the lead.
    for (const auto& [line, text] : c.navLines) q.nav.at(static_cast<size_t>(line - 1)) = text;
    // A non-empty runOn gets its own line when stepping.
    if (!c.runOn.empty()) q.nav.push_back(c.runOn);
    q.nav.insert(q.nav.end(), c.navOptions.begin(), c.navOptions.end());
    return q;
}

QuestionText fillIn(std::vector<std::string> lines) { return {std::move(lines), {}}; }

// In place order: choice questions 1 to 35, then fill-in questions 1 to 13.
const std::vector<QuestionText>& questions() {
    static const std::vector<QuestionText> q =
        inPlaceOrder({choiceQuestions1To12, choiceQuestions13To24, choiceQuestions25To35, fillInQuestions});
    return q;
}

}  // namespace paper::p02
