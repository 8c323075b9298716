// The shape every paper's question texts keep, both ways of reaching a
// question: a record for every place, the number each text opens with, the
// four options in order, what stepping shows of the jump text, and the blank
// markers of the fill-in questions. A paper's own departures are its data.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "paper/papers.h"
#include "support/paper_checks.h"

using paper::PaperSpec;
using paper::QuestionText;
using testing_support::describePlace;
using testing_support::joined;

namespace {

struct TextShape {
    int paper;
    size_t records;
    // First lines that open otherwise than with their number and a full stop.
    std::map<int, std::string> openings = {};
    // Texts that end with a line break: their last line is empty.
    std::set<int> endWithBreak = {};
    // Choice questions that stepping shows just as a jump does.
    std::set<int> choicesAlike = {};
    // Lines before the options (the whole text of a fill-in question) that
    // stepping shows otherwise, by place.
    std::map<int, std::vector<int>> steppedLines = {};
    // Choice questions whose jump runs a line into (A); stepping gives that line one of its own.
    std::set<int> runOn = {};
    // Option labels printed otherwise than "(X)", by place: with a full-width
    // bracket, or a blank where the opening bracket belongs.
    std::multimap<int, std::string> otherLabels = {};
    // The first blank whose marker is written 【n】; those before it are [n].
    int firstFullWidthMarker = 1;
};

const TextShape kShapes[] = {
    {.paper = 1,
     .records = 49,
     .openings = {{36, "1栈"}},
     .endWithBreak = {35 + 6, 35 + 9},
     .choicesAlike = {8, 9},
     .steppedLines = {{14, {2}}, {18, {2}}, {33, {2}}},
     .firstFullWidthMarker = 5},
    {.paper = 2,
     .records = 48,
     .choicesAlike = {9},
     .steppedLines = {{15, {2, 11}}, {16, {7}}, {33, {4, 11}}},
     .runOn = {15, 16, 21, 31, 34},
     .otherLabels = {{35, " A)"}},
     .firstFullWidthMarker = 5},
    {.paper = 3, .records = 49, .choicesAlike = {15, 31}, .runOn = {16, 17, 20}, .firstFullWidthMarker = 5},
    {.paper = 4,
     .records = 50,
     .choicesAlike = {4, 8},
     .steppedLines = {{35 + 8, {1}}},
     .runOn = {30},
     .firstFullWidthMarker = 7},
    {.paper = 5, .records = 49},
    {.paper = 6, .records = 48, .endWithBreak = {35 + 11}, .choicesAlike = {10}, .steppedLines = {{23, {1, 2}}, {28, {1}}}},
    {.paper = 7, .records = 49, .choicesAlike = {2, 3, 4, 10}},
    {.paper = 8, .records = 48, .choicesAlike = {6, 7}, .steppedLines = {{30, {1}}, {32, {5}}}},
    {.paper = 9,
     .records = 48,
     .choicesAlike = {4, 6, 13, 25},
     .otherLabels = {{12, "（D）"}, {25, "（A）"}, {25, "（B）"}, {25, "（C）"}, {25, "（D）"}}},
    {.paper = 10,
     .records = 47,
     .openings = {{29, "29有"}},
     .choicesAlike = {1, 2, 14, 18},
     .otherLabels = {{17, "（B)"}, {21, "（A)"}}},
};

void PrintTo(const TextShape& s, std::ostream* os) { *os << "paper " << s.paper; }

class PaperTextShape : public ::testing::TestWithParam<TextShape> {
protected:
    const TextShape& shape() const { return GetParam(); }
    const PaperSpec& spec() const { return *paper::paperNumbered(shape().paper); }
    const std::vector<QuestionText>& records() const { return spec().questions(); }
    const QuestionText& at(int place) const { return testing_support::recordAt(records(), place); }
    int places() const { return static_cast<int>(records().size()); }
    // The ways the question at a place prints option `letter`: "(X)" and those of its own.
    std::vector<std::string> labelsOf(int place, char letter) const {
        std::vector<std::string> labels = {std::string("(") + letter + ")"};
        const auto [from, to] = shape().otherLabels.equal_range(place);
        for (auto l = from; l != to; ++l)
            if (l->second.find(letter) != std::string::npos) labels.push_back(l->second);
        return labels;
    }
};

std::string nameOf(const ::testing::TestParamInfo<TextShape>& info) { return "Paper" + std::to_string(info.param.paper); }

// Both texts of a place: the jump's and stepping's.
std::vector<std::pair<const char*, const std::vector<std::string>*>> bothTexts(const QuestionText& q) {
    return {{"jump", &q.jump}, {"stepping", &q.navigation()}};
}

// The first line that holds one of the labels of option (A), or the end of the text.
size_t firstOptionLine(const std::vector<std::string>& lines, const std::vector<std::string>& labelsOfA) {
    size_t i = 0;
    const auto holdsA = [&](const std::string& line) {
        return std::any_of(labelsOfA.begin(), labelsOfA.end(),
                           [&](const std::string& l) { return line.find(l) != std::string::npos; });
    };
    while (i < lines.size() && !holdsA(lines[i])) ++i;
    return i;
}

}  // namespace

TEST_P(PaperTextShape, OneRecordForEveryPlaceAndEveryExtraNumber) {
    int last = spec().lastPlace();
    for (const paper::ExtraJump& x : spec().extraJumps) last = std::max(last, x.place);
    EXPECT_EQ(records().size(), shape().records);
    EXPECT_EQ(places(), last);
}

TEST_P(PaperTextShape, EveryTextOpensWithItsNumberAndHasNoStrayBreaks) {
    for (int place = 1; place <= places(); ++place) {
        const auto opening = shape().openings.find(place);
        const std::string number = opening != shape().openings.end()
                                       ? opening->second
                                       : std::to_string(place <= 35 ? place : place - 35) + ".";
        const bool endsWithBreak = shape().endWithBreak.contains(place);
        for (const auto& [way, lines] : bothTexts(at(place))) {
            SCOPED_TRACE(describePlace(place) + ", " + way);
            ASSERT_FALSE(lines->empty());
            EXPECT_EQ(lines->front().rfind(number, 0), 0u) << lines->front();
            for (size_t i = 0; i < lines->size(); ++i) {
                const std::string& line = (*lines)[i];
                EXPECT_EQ(line.empty(), endsWithBreak && i + 1 == lines->size()) << "line " << i + 1;
                EXPECT_EQ(line.find_first_of("\r\n\t"), std::string::npos) << "line " << i + 1 << ": " << line;
            }
            EXPECT_EQ(joined(*lines).ends_with("\r\n"), endsWithBreak);
        }
    }
}

// Each label (A) to (D) once, in order, in both texts of every choice
// question; a label the paper prints otherwise is its data.
TEST_P(PaperTextShape, EveryChoiceTextOffersTheFourOptionsInOrder) {
    for (int k = 1; k <= 35; ++k) {
        for (const auto& [way, lines] : bothTexts(at(k))) {
            SCOPED_TRACE(describePlace(k) + ", " + way);
            const std::string text = joined(*lines);
            size_t last = 0;
            for (const char letter : {'A', 'B', 'C', 'D'}) {
                const std::vector<std::string> labels = labelsOf(k, letter);
                size_t at = std::string::npos, found = 0;
                for (const std::string& label : labels)
                    for (size_t i = text.find(label); i != std::string::npos; i = text.find(label, i + 1)) at = i, ++found;
                ASSERT_EQ(found, 1u) << labels.front();
                EXPECT_GT(at, last) << labels.front();
                last = at;
            }
        }
    }
}

// Stepping shows its own text for every choice question but those alike, and
// for no fill-in question but those whose lines it shows otherwise.
TEST_P(PaperTextShape, SteppingHasItsOwnTextExceptWhereBothAgree) {
    for (int place = 1; place <= places(); ++place) {
        const bool alike =
            place <= 35 ? shape().choicesAlike.contains(place) : !shape().steppedLines.contains(place);
        EXPECT_EQ(at(place).navigation() == at(place).jump, alike) << describePlace(place);
    }
}

// Stepping keeps the stem and the listing: every line before the options,
// but those it shows otherwise; where a jump runs the question line into
// (A), stepping gives it a line of its own and its options follow it.
TEST_P(PaperTextShape, SteppingKeepsTheLinesBeforeTheOptions) {
    for (int place = 1; place <= places(); ++place) {
        SCOPED_TRACE(describePlace(place));
        const std::vector<std::string>& jump = at(place).jump;
        const std::vector<std::string>& nav = at(place).navigation();
        const std::vector<std::string> labelsOfA = labelsOf(place, 'A');
        const size_t lead = firstOptionLine(jump, labelsOfA);
        const bool runOn = shape().runOn.contains(place);
        if (place <= 35) {
            ASSERT_LT(lead, jump.size());
            EXPECT_EQ(firstOptionLine(nav, labelsOfA), lead + (runOn ? 1 : 0));
        } else {
            EXPECT_EQ(nav.size(), jump.size());
        }
        ASSERT_GE(nav.size(), lead);
        std::vector<int> otherwise;
        for (size_t i = 0; i < lead; ++i)
            if (nav[i] != jump[i]) otherwise.push_back(static_cast<int>(i + 1));
        const auto stepped = shape().steppedLines.find(place);
        EXPECT_EQ(otherwise, stepped == shape().steppedLines.end() ? std::vector<int>{} : stepped->second);
        if (runOn) {
            EXPECT_FALSE(nav[lead].empty());
            EXPECT_EQ(jump[lead].rfind(nav[lead], 0), 0u) << jump[lead];
        }
    }
}

// A fill-in question's markers are the blanks it carries, in order, both
// ways; [n] up to the paper's first 【n】, and no marker in a choice question.
TEST_P(PaperTextShape, FillInMarkersAreTheBlanksOfTheirQuestion) {
    const std::vector<paper::FillInEntry>& fillIns = spec().fillIns;
    for (int place = 1; place <= spec().lastPlace(); ++place) {
        const std::vector<int> blanks =
            place <= 35 ? std::vector<int>{} : fillIns.at(static_cast<size_t>(place - 36)).blanks;
        for (const auto& [way, lines] : bothTexts(at(place))) {
            SCOPED_TRACE(describePlace(place) + ", " + way);
            const std::vector<testing_support::BlankMarker> markers = testing_support::blankMarkers(joined(*lines));
            EXPECT_EQ(testing_support::blankNumbers(joined(*lines)), blanks);
            for (const auto& m : markers) EXPECT_EQ(m.fullWidth, m.blank >= shape().firstFullWidthMarker) << m.blank;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(PaperTexts, PaperTextShape, ::testing::ValuesIn(kShapes), nameOf);

TEST(PaperTexts, EveryPaperHasItsShape) {
    std::set<int> shaped;
    for (const TextShape& s : kShapes) shaped.insert(s.paper);
    for (const PaperSpec* p : paper::allPapers()) EXPECT_TRUE(shaped.contains(p->number)) << p->formName;
}
