#include "paper/p06/paper06.h"
#include "paper/p06/questions_parts.h"

namespace paper::p06 {

QuestionText choice(const Choice& c) {
    QuestionText q{c.jump, {}};
    if (c.stepped.empty()) return q;
    q.nav = c.jump;
    // From the last stretch back, so that the line numbers of the earlier ones still hold.
    for (auto s = c.stepped.rbegin(); s != c.stepped.rend(); ++s) {
        const auto from = q.nav.begin() + (s->first - 1);
        q.nav.insert(q.nav.erase(from, q.nav.begin() + s->last), s->lines.begin(), s->lines.end());
    }
    return q;
}

// In place order: choice questions 1 to 35, then fill-in questions 1 to 13.
const std::vector<QuestionText>& questions() {
    static const std::vector<QuestionText> q =
        inPlaceOrder({choiceQuestions1To12, choiceQuestions13To24, choiceQuestions25To35, fillInQuestions});
    return q;
}

}  // namespace paper::p06
