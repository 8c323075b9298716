// The fill-in part of every paper's answer sheet: the questions and the
// blanks each carries, each blank's box and what it takes, and a row in
// which every blank's number, "[n]" label, box and line stand in order.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "paper/papers.h"
#include "support/paper_checks.h"

using forms::ControlSpec;
using paper::PaperSpec;
using testing_support::controlNamed;

namespace {

// Controls of a row may touch by a pixel, no more.
constexpr int Pixel = 15;

// Expected sheet of one paper; the defaults hold the common layout, so each kSheets entry names
// only where its paper differs.
struct SheetShape {
    int paper;
    // Each fill-in question: its number label and the blanks it carries.
    std::vector<std::pair<std::string, std::vector<int>>> fillIns;
    // Count of the spec's extraJumps entries.
    size_t extraJumps = 0;
    // Blank [1]'s label; [n] after it is Label(45+n), or Label(46+n) where [1] is Label47.
    std::string firstBlankLabel = "Label47";
    // The boxes of [1] to [15]; empty: Text3 to Text17.
    std::vector<std::string> boxes = {};
    // Top of each row of five blanks, picked by (n-1)/5: blank [7] gives index 1, so its label's
    // top is 840.
    std::vector<int> rowTops = {360, 840, 1440};
    // Blanks whose box stands 30 twips above their label.
    std::set<int> raisedBoxes = {};
    // Blanks whose answer spans lines: their boxes take line breaks.
    std::set<int> multiLine = {};
    // Fill-in numbers are captioned "(m)", or "[m]" like the blanks.
    bool numbersLikeBlanks = false;
    // Fill-in numbers captioned otherwise still, by question.
    std::map<int, std::string> numberCaptions = {};
    // The lines run under the "[n]" labels too, not only under the boxes.
    bool underlinesFromLabels = false;
};

// One entry per paper; fillIns lists, in order, each fill-in question's number label and the
// blanks it carries, which together run [1] to [15].
const SheetShape kSheets[] = {
    {.paper = 1,
     .fillIns = {{"Label67", {1}}, {"Label68", {2}}, {"Label69", {3}}, {"Label70", {4}}, {"Label71", {5}},
                 {"Label72", {6}}, {"Label73", {7}}, {"Label74", {8}}, {"Label75", {9}}, {"Label76", {10}},
                 {"Label61", {11}}, {"Label62", {12, 13}}, {"Label63", {14}}, {"Label64", {15}}},
     .firstBlankLabel = "Label4",
     .boxes = {"Text3", "Text4", "Text5", "Text6", "Text7", "Text8", "Text9", "Text10", "Text11", "Text12", "Text14",
               "Text15", "Text16", "Text17", "Text19"},
     .numberCaptions = {{13, "(13])"}}},
    {.paper = 2,
     .fillIns = {{"Label67", {1}}, {"Label68", {2}}, {"Label69", {3}}, {"Label70", {4}}, {"Label71", {5}},
                 {"Label72", {6}}, {"Label73", {7}}, {"Label74", {8}}, {"Label75", {9}}, {"Label76", {10}},
                 {"Label61", {11}}, {"Label62", {12, 13, 14}}, {"Label63", {15}}},
     .firstBlankLabel = "Label4",
     .rowTops = {360, 840, 1320},
     .raisedBoxes = {6, 7, 8, 9, 10},
     .multiLine = {8},
     .underlinesFromLabels = true},
    {.paper = 3,
     .fillIns = {{"Label67", {1}}, {"Label68", {2}}, {"Label69", {3}}, {"Label70", {4}}, {"Label71", {5}},
                 {"Label72", {6}}, {"Label73", {7}}, {"Label74", {8}}, {"Label75", {9, 10}}, {"Label61", {11}},
                 {"Label62", {12}}, {"Label63", {13, 14}}, {"Label64", {15}}},
     .extraJumps = 1,
     .firstBlankLabel = "Label1",
     .multiLine = {15}},
    {.paper = 4,
     .fillIns = {{"Label67", {1}}, {"Label68", {2}}, {"Label69", {3}}, {"Label70", {4}}, {"Label71", {5}},
                 {"Label72", {6}}, {"Label73", {7}}, {"Label74", {8}}, {"Label75", {9}}, {"Label76", {10}},
                 {"Label61", {11}}, {"Label62", {12}}, {"Label63", {13}}, {"Label64", {14}}, {"Label65", {15}}},
     .firstBlankLabel = "Label4"},
    {.paper = 5,
     .fillIns = {{"Label67", {1}}, {"Label68", {2}}, {"Label69", {3}}, {"Label70", {4}}, {"Label71", {5}},
                 {"Label72", {6, 7}}, {"Label73", {8}}, {"Label74", {9}}, {"Label75", {10}}, {"Label76", {11}},
                 {"Label3", {12}}, {"Label4", {13}}, {"Label62", {14}}, {"Label63", {15}}},
     .numbersLikeBlanks = true},
    {.paper = 6,
     .fillIns = {{"Label67", {1}}, {"Label68", {2}}, {"Label69", {3}}, {"Label70", {4}}, {"Label71", {5}},
                 {"Label72", {6}}, {"Label73", {7}}, {"Label74", {8}}, {"Label75", {9}}, {"Label76", {10}},
                 {"Label3", {11, 12}}, {"Label4", {13, 14}}, {"Label62", {15}}}},
    {.paper = 7,
     .fillIns = {{"Label67", {1}}, {"Label68", {2}}, {"Label69", {3}}, {"Label70", {4}}, {"Label71", {5}},
                 {"Label72", {6}}, {"Label73", {7}}, {"Label74", {8}}, {"Label75", {9}}, {"Label76", {10}},
                 {"Label3", {11, 12}}, {"Label4", {13}}, {"Label62", {14}}, {"Label63", {15}}},
     .underlinesFromLabels = true},
    {.paper = 8,
     .fillIns = {{"Label67", {1}}, {"Label68", {2}}, {"Label69", {3}}, {"Label70", {4}}, {"Label71", {5}},
                 {"Label72", {6}}, {"Label73", {7}}, {"Label74", {8}}, {"Label75", {9, 10}}, {"Label76", {11, 12}},
                 {"Label3", {13}}, {"Label4", {14}}, {"Label62", {15}}},
     .extraJumps = 1,
     .multiLine = {8}},
    {.paper = 9,
     .fillIns = {{"Label67", {1}}, {"Label68", {2}}, {"Label69", {3}}, {"Label70", {4}}, {"Label71", {5}},
                 {"Label72", {6}}, {"Label73", {7}}, {"Label74", {8}}, {"Label75", {9}}, {"Label3", {10}},
                 {"Label4", {11}}, {"Label62", {12, 13, 14}}, {"Label63", {15}}}},
    {.paper = 10,
     .fillIns = {{"Label67", {1}}, {"Label68", {2}}, {"Label69", {3}}, {"Label70", {4}}, {"Label71", {5}},
                 {"Label72", {6, 7}}, {"Label73", {8}}, {"Label74", {9, 10}}, {"Label75", {11, 12}},
                 {"Label76", {13}}, {"Label3", {14}}, {"Label4", {15}}}},
};

// Lets gtest print a failing parameter as "paper n" rather than as raw bytes.
void PrintTo(const SheetShape& s, std::ostream* os) { *os << "paper " << s.paper; }

class PaperSheetShape : public ::testing::TestWithParam<SheetShape> {
protected:
    const SheetShape& shape() const { return GetParam(); }
    const PaperSpec& spec() const { return *paper::paperNumbered(shape().paper); }
    // Labels after [1] follow from it: with Label4, [2] is Label47 and [15] is Label60; with
    // Label47, [2] is Label48. Paper 3's Label1 takes the 45 + n rule, so its [2] is Label47.
    std::string blankLabel(int n) const {
        if (n == 1) return shape().firstBlankLabel;
        return "Label" + std::to_string(shape().firstBlankLabel == "Label47" ? 46 + n : 45 + n);
    }
    // Without a list, blank n's box is Text(n + 2), from Text3 for [1] to Text17 for [15]; with a
    // list, it is entry n - 1, and at() throws if the list is short.
    std::string box(int n) const {
        return shape().boxes.empty() ? "Text" + std::to_string(n + 2) : shape().boxes.at(static_cast<size_t>(n - 1));
    }
};

// Names each instance by its paper, for example Paper9, instead of by its index in kSheets.
std::string nameOf(const ::testing::TestParamInfo<SheetShape>& info) { return "Paper" + std::to_string(info.param.paper); }

}  // namespace

// Number labels and blank lists must both match in order; fill-in places run from 36 onward, so
// paper 2's 13 fill-ins end at place 48.
TEST_P(PaperSheetShape, FillInQuestionsCarryTheirBlanks) {
    const PaperSpec& p = spec();
    // ASSERT so that the indexed loop below never reads past a shorter table.
    ASSERT_EQ(p.fillIns.size(), shape().fillIns.size());
    for (size_t m = 0; m < p.fillIns.size(); ++m) {
        EXPECT_EQ(p.fillIns[m].numberLabel, shape().fillIns[m].first) << "fill-in " << m + 1;
        EXPECT_EQ(p.fillIns[m].blanks, shape().fillIns[m].second) << "fill-in " << m + 1;
    }
    EXPECT_EQ(p.lastPlace(), 35 + static_cast<int>(shape().fillIns.size()));
    EXPECT_EQ(p.extraJumps.size(), shape().extraJumps);
}

// multiLine must match the set both ways: a listed blank must report it, and no other blank may.
TEST_P(PaperSheetShape, EachBlankHasItsBoxAndOnlyAnswersOfSeveralLinesTakeBreaks) {
    for (int n = 1; n <= 15; ++n) {
        const paper::Blank& b = spec().blanks.at(static_cast<size_t>(n - 1));
        EXPECT_EQ(b.box, box(n)) << "[" << n << "]";
        EXPECT_EQ(b.multiLine(), shape().multiLine.contains(n)) << "[" << n << "]";
    }
}

// In each row, left to right: a question's number, then each of its blanks'
// "[n]" label and box, with the line under them; all inside the frame.
TEST_P(PaperSheetShape, EachBlankStandsInItsRowOnItsLine) {
    const forms::WindowLayout w = spec().layout();
    const ControlSpec& frame = controlNamed(w, "Frame4");
    // Only a question's first blank is preceded by its number: for paper 2's (12), which carries
    // [12] to [14], the entry sits at 12, and [13] and [14] stand without one.
    std::map<int, std::pair<std::string, int>> opens;  // blank → its question's number label and number
    for (size_t m = 0; m < spec().fillIns.size(); ++m)
        opens[spec().fillIns[m].blanks.front()] = {spec().fillIns[m].numberLabel, static_cast<int>(m + 1)};

    // previousTop starts at -1 so that [1] opens a row; whenever a label's top changes,
    // previousRight returns to 0, so a row's first blank is not checked against the last blank of
    // the row above.
    int previousRight = 0, previousTop = -1;
    for (int n = 1; n <= 15; ++n) {
        SCOPED_TRACE("[" + std::to_string(n) + "]");
        const ControlSpec& label = controlNamed(w, blankLabel(n));
        const ControlSpec& box = controlNamed(w, spec().blanks.at(static_cast<size_t>(n - 1)).box);
        const std::string caption = "[" + std::to_string(n) + "]";
        EXPECT_EQ(label.text, caption);
        EXPECT_EQ(label.container, "Frame4");
        // Labels of one-digit blanks are 255 twips wide and labels of two-digit blanks 375.
        EXPECT_EQ(label.width, n <= 9 ? 255 : 375);
        EXPECT_EQ(label.top, shape().rowTops.at(static_cast<size_t>((n - 1) / 5)));
        EXPECT_EQ(box.kind, forms::Kind::TextBox);
        EXPECT_EQ(box.container, "Frame4");
        EXPECT_EQ(box.height, 180);
        // Raised boxes stand 30 above their label; all other boxes share its top.
        EXPECT_EQ(box.top, label.top - (shape().raisedBoxes.contains(n) ? 30 : 0));
        if (label.top != previousTop) previousRight = 0;

        // The blank's leftmost edge is its label, or its question's number where the blank opens a
        // question, so the overlap check below covers the number too.
        int left = label.left;
        const auto number = opens.find(n);
        if (number != opens.end()) {
            const ControlSpec& c = controlNamed(w, number->second.first);
            const std::string m = std::to_string(number->second.second);
            // The caption is chosen in order: the paper's own caption for that question, then
            // "[m]" when numbers look like blanks, else "(m)"; paper 1's question 13 keeps "(13])"
            // as listed.
            const auto own = shape().numberCaptions.find(number->second.second);
            EXPECT_EQ(c.text, own != shape().numberCaptions.end() ? own->second
                              : shape().numbersLikeBlanks         ? "[" + m + "]"
                                                                  : "(" + m + ")");
            EXPECT_EQ(c.container, "Frame4");
            EXPECT_EQ(c.top, label.top);
            EXPECT_LT(c.left, label.left);
            // The number must start left of the label and end no more than Pixel (15) past the
            // label's left edge.
            EXPECT_LE(c.left + c.width, label.left + Pixel) << "the number covers the label";
            left = c.left;
        }
        // Each blank may reach at most Pixel left of the previous box's right edge in the same
        // row.
        EXPECT_GE(left + Pixel, previousRight) << "overlaps the blank before";
        EXPECT_LT(label.left, box.left);
        EXPECT_LE(label.left + label.width, box.left + Pixel) << "the label covers the box";
        // The box's right edge must not pass the frame's width.
        EXPECT_LE(box.left + box.width, frame.width);

        // A line (x1, y1, x2, y2 in left, top, width, height) under the box.
        const int lineFrom = shape().underlinesFromLabels ? label.left : box.left;
        // A Line in Frame4 underlines the blank when it is flat (top equals height, so y1 = y2),
        // lies 240 below the label's top, starts at or before lineFrom and ends no more than Pixel
        // short of the box's right edge.
        bool underlined = false;
        for (const ControlSpec& c : w.controls)
            underlined = underlined || (c.kind == forms::Kind::Line && c.container == "Frame4" && c.top == c.height &&
                                        c.top == label.top + 240 && c.left <= lineFrom &&
                                        c.width + Pixel >= box.left + box.width);
        EXPECT_TRUE(underlined);
        // Remembered for the next blank's overlap and row checks.
        previousRight = box.left + box.width;
        previousTop = label.top;
    }
}

// Runs each TEST_P once per kSheets entry, named by nameOf.
INSTANTIATE_TEST_SUITE_P(PaperSheets, PaperSheetShape, ::testing::ValuesIn(kSheets), nameOf);

// A paper added to allPapers without a kSheets entry would escape every parametrised test above,
// so its absence fails here.
TEST(PaperSheets, EveryPaperHasItsShape) {
    std::set<int> shaped;
    for (const SheetShape& s : kSheets) shaped.insert(s.paper);
    for (const PaperSpec* p : paper::allPapers()) EXPECT_TRUE(shaped.contains(p->number)) << p->formName;
}
