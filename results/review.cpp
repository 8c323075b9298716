#include "results/review.h"

#include "app/state_store.h"
#include "paper/papers.h"

namespace results {

using paper::PaperSpec;
using paper::QuestionText;
using paper::ReviewEntry;

const PaperSpec* reviewedPaper(forms::Application& a) {
    if (a.GradedPaper != 0) return paper::paperNumbered(a.GradedPaper);
    // Reading the set loads the set chooser, which then reads "第1套".
    const int n = app::writtenSetNumber(app::currentSet(a));
    return n != 0 ? paper::paperNumbered(n) : nullptr;
}

namespace {

// The question record an item refers to: choice question k, or the fill-in
// question that holds blank n.
const QuestionText* questionOf(const PaperSpec& p, int item) {
    if (!p.questions) return nullptr;
    const std::vector<QuestionText>& q = p.questions();
    size_t place = 0;
    if (item <= 35) {
        place = static_cast<size_t>(item);
    } else {
        const int blank = item - 35;
        for (size_t m = 0; m < p.fillIns.size() && !place; ++m)
            for (int b : p.fillIns[m].blanks)
                if (b == blank) place = 36 + m;
    }
    return place >= 1 && place <= q.size() ? &q[place - 1] : nullptr;
}

std::vector<std::string> questionLines(const PaperSpec& p, int item, const ReviewEntry& e) {
    if (e.source == ReviewEntry::Source::Own) return e.own;
    const QuestionText* q = questionOf(p, item);
    if (!q) return {};
    std::vector<std::string> lines = e.source == ReviewEntry::Source::Navigation ? q->navigation() : q->jump;
    if (e.source == ReviewEntry::Source::FirstLines && lines.size() > static_cast<size_t>(e.firstLines))
        lines.resize(static_cast<size_t>(e.firstLines));
    // A question whose text ends with a line break: the answer line follows
    // its last line directly, no empty line between.
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    if (e.number && !lines.empty()) {
        std::string& first = lines.front();
        size_t digits = first.find_first_not_of("0123456789");
        if (digits == std::string::npos) digits = first.size();
        if (digits < first.size() && first[digits] == '.') ++digits;
        first = *e.number + first.substr(digits);
    }
    return lines;
}

}  // namespace

std::vector<std::string> reviewLines(const PaperSpec& p, int item) {
    if (!p.review || item < 1) return {};
    const std::vector<ReviewEntry>& table = p.review();
    if (static_cast<size_t>(item) > table.size()) return {};
    const ReviewEntry& e = table[static_cast<size_t>(item - 1)];
    std::vector<std::string> lines = questionLines(p, item, e);
    lines.insert(lines.end(), e.answer.begin(), e.answer.end());
    if (!e.answer.empty()) lines.back() += e.answerRunOn;
    lines.insert(lines.end(), e.analysis.begin(), e.analysis.end());
    return lines;
}

std::string reviewText(const PaperSpec& p, int item) { return paper::composeQuestionText(reviewLines(p, item)); }

}  // namespace results
