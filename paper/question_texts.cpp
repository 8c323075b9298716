#include "paper/question_texts.h"

namespace paper {

QuestionText choice(const ChoiceTexts& c) {
    QuestionText q;
    q.jump = c.common;
    q.jump.insert(q.jump.end(), c.jump.begin(), c.jump.end());
    if (c.nav.empty()) return q;
    q.nav = c.common;
    q.nav.insert(q.nav.end(), c.nav.begin(), c.nav.end());
    return q;
}

QuestionText fillIn(std::vector<std::string> lines) { return {std::move(lines), {}}; }

}  // namespace paper
