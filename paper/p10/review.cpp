// Paper 10's review table: each entry is the question as its number shows it,
// then the answer; no entry of this paper has an analysis.
#include "paper/p10/paper10.h"
#include "paper/review_entries.h"

namespace paper::p10 {

namespace {

using namespace review;

std::vector<ReviewEntry> build() {
    std::vector<ReviewEntry> r;
    // Choice questions: the answer names every letter the grader takes ("A或D" for 33).
    for (const ChoiceEntry& c : spec().choices) r.push_back(choice(c.keyNamed()));
    // Blanks [1] to [15]: the fill-in question that holds the blank, then its answer.
    // [6] and [7] share question 6, [9] and [10] question 8, [11] and [12] question 9.
    const char* answers[15] = {"19",   "对象",         "程序调试",         "关系",           "算法",
                               "*str=='\\0'", "0", "C",                "friend Date",    "Date",
                               "virtual public A", "virtual public A", "this->ID==s.ID", "m=a[i]", "xxxxxHello"};
    for (int n = 1; n <= 15; ++n) r.push_back(blank(n, {answers[n - 1]}));
    // [15]'s entry drops the question's number.
    r.back() = numbered("", r.back());
    return r;
}

}  // namespace

const std::vector<ReviewEntry>& review() {
    static const std::vector<ReviewEntry> r = build();
    return r;
}

}  // namespace paper::p10
