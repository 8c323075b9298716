/*
 * Builds a question's two texts by putting the shared lines before the jump lines and, when nav
 * lines exist, before those as well.
 */
#include "paper/choice_text.h"

namespace paper {

QuestionText choice(const Choice& c) {
    QuestionText q;
    q.jump = c.common;
    q.jump.insert(q.jump.end(), c.jump.begin(), c.jump.end());
    if (c.nav.empty()) return q;
    q.nav = c.common;
    q.nav.insert(q.nav.end(), c.nav.begin(), c.nav.end());
    return q;
}

}  // namespace paper
