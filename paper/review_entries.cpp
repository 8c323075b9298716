/*
 * Builds review entries: choice and blank make the answer lines, and each other helper takes an
 * entry by value, sets one field and returns it, so they nest, as in numbered("", blank(15, …)).
 */
#include "paper/review_entries.h"

namespace paper::review {

ReviewEntry choice(std::string key, std::vector<std::string> analysis) {
    ReviewEntry e;
    e.answer = {"正确答案：" + key};
    e.analysis = std::move(analysis);
    return e;
}

ReviewEntry blank(int n, std::vector<std::string> answer, std::vector<std::string> analysis) {
    ReviewEntry e;
    // An empty answer still gets a line, e.g. blank(3, {}) gives "[3]题正确答案：".
    if (answer.empty()) answer.emplace_back();
    // Only the first line takes the prefix; further lines continue the answer as they are.
    answer.front() = "[" + std::to_string(n) + "]题正确答案：" + answer.front();
    e.answer = std::move(answer);
    e.analysis = std::move(analysis);
    return e;
}

ReviewEntry runOn(std::string explanation, ReviewEntry e) {
    e.answerRunOn = std::move(explanation);
    return e;
}

ReviewEntry from(ReviewEntry::Source s, ReviewEntry e) {
    e.source = s;
    return e;
}

ReviewEntry firstLines(int n, ReviewEntry e) {
    e.source = ReviewEntry::Source::FirstLines;
    e.firstLines = n;
    return e;
}

ReviewEntry own(std::vector<std::string> lines, ReviewEntry e) {
    e.source = ReviewEntry::Source::Own;
    e.own = std::move(lines);
    return e;
}

ReviewEntry numbered(std::string number, ReviewEntry e) {
    e.number = std::move(number);
    return e;
}

}  // namespace paper::review
