// What the tests of the written papers share: a paper's question records by
// place, the blank markers of a text, a review entry's question lines, and
// the loops that hold a paper's own cases (look-alike characters, blank
// verdicts) against it.
#pragma once

#include <gtest/gtest.h>

#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

#include "forms/layout.h"
#include "paper/grading.h"
#include "paper/paper_spec.h"
#include "results/review.h"

namespace testing_support {

// Place k is choice question k, place 35 + m fill-in question m.
inline const paper::QuestionText& recordAt(const std::vector<paper::QuestionText>& records, int place) {
    return records.at(static_cast<size_t>(place - 1));
}

inline std::string describePlace(int place) {
    return place <= 35 ? "choice " + std::to_string(place) : "fill-in " + std::to_string(place - 35);
}

inline std::string joined(const std::vector<std::string>& lines) { return paper::composeQuestionText(lines); }

// Characters, not bytes: a Chinese character counts one, as on screen.
inline size_t codePoints(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

// A blank's marker in a question: underscores, "[n]" or "【n】", underscores.
struct BlankMarker {
    int blank;
    bool fullWidth;  // 【n】
    size_t underscoresBefore, underscoresAfter;
};

inline std::vector<BlankMarker> blankMarkers(const std::string& text) {
    static const std::regex marker("(_+)(\\[([0-9]+)\\]|【([0-9]+)】)(_+)");
    std::vector<BlankMarker> out;
    for (std::sregex_iterator i(text.begin(), text.end(), marker), end; i != end; ++i) {
        const std::smatch& m = *i;
        const bool full = m[4].matched;
        out.push_back({std::stoi(full ? m[4].str() : m[3].str()), full, static_cast<size_t>(m[1].length()),
                       static_cast<size_t>(m[5].length())});
    }
    return out;
}

inline std::vector<int> blankNumbers(const std::string& text) {
    std::vector<int> out;
    for (const BlankMarker& m : blankMarkers(text)) out.push_back(m.blank);
    return out;
}

// A piece of a question's text, looked for in its jump text or its stepping text.
struct PrintedPiece {
    int place;
    bool jump;
    std::string piece;
};

inline void expectPiecesAsPrinted(const std::vector<paper::QuestionText>& records,
                                  const std::vector<PrintedPiece>& pieces) {
    for (const PrintedPiece& c : pieces) {
        const paper::QuestionText& q = recordAt(records, c.place);
        const std::string text = joined(c.jump ? q.jump : q.navigation());
        EXPECT_NE(text.find(c.piece), std::string::npos)
            << describePlace(c.place) << (c.jump ? " jump" : " stepping") << " lacks \"" << c.piece << "\"";
    }
}

// What a candidate types into blank n and how the grader judges it.
struct TypedAnswer {
    int blank;
    std::string typed;
    paper::Verdict verdict;
};

inline void expectVerdicts(const paper::PaperSpec& p, const std::vector<TypedAnswer>& cases) {
    for (const TypedAnswer& c : cases)
        EXPECT_EQ(paper::judgeBlank(c.typed, p.blanks.at(static_cast<size_t>(c.blank - 1)).accepted), c.verdict)
            << "[" << c.blank << "] \"" << c.typed << "\"";
}

// The lines a review entry shows before its answer: its question.
inline std::vector<std::string> reviewQuestionLines(const paper::PaperSpec& p, int item) {
    const paper::ReviewEntry& e = p.review().at(static_cast<size_t>(item - 1));
    std::vector<std::string> lines = results::reviewLines(p, item);
    lines.resize(lines.size() - e.answer.size() - e.analysis.size());
    return lines;
}

// The row of `name` (element `index`) in a layout.
inline const forms::ControlSpec& controlNamed(const forms::WindowLayout& w, const std::string& name, int index = -1) {
    for (const auto& c : w.controls)
        if (c.name == name && c.index == index) return c;
    throw std::out_of_range(name);
}

}  // namespace testing_support
