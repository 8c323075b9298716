#include "paper/p01/paper01.h"
#include "paper/p01/questions_parts.h"

namespace paper::p01 {

namespace {

void replaceFirst(std::string& s, const std::string& from, const std::string& to) {
    const size_t at = s.find(from);
    if (at != std::string::npos) s.replace(at, from.size(), to);
}

}  // namespace

QuestionText choice(const Choice& c) {
    QuestionText q;
    q.jump.push_back(c.stem);
    q.jump.insert(q.jump.end(), c.listing.begin(), c.listing.end());
    q.jump.insert(q.jump.end(), c.jumpOptions.begin(), c.jumpOptions.end());
    if (c.navOptions.empty() && !c.navCurlyInclude) return q;

    q.nav.push_back(c.stem);
    for (std::string line : c.listing) {
        if (c.navCurlyInclude && line.starts_with("#include")) {
            replaceFirst(line, "″", "“");
            replaceFirst(line, "″", "”");
        }
        q.nav.push_back(std::move(line));
    }
    const auto& options = c.navOptions.empty() ? c.jumpOptions : c.navOptions;
    q.nav.insert(q.nav.end(), options.begin(), options.end());
    return q;
}

QuestionText fillIn(std::vector<std::string> lines) { return {std::move(lines), {}}; }

// In place order: choice questions 1 to 35, then fill-in questions 1 to 14.
const std::vector<QuestionText>& questions() {
    static const std::vector<QuestionText> q =
        inPlaceOrder({choiceQuestions1To12, choiceQuestions13To24, choiceQuestions25To35, fillInQuestions});
    return q;
}

}  // namespace paper::p01
