// Every paper table present must describe a sheet the engine can run.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/form53.h"
#include "paper/papers.h"
#include "results/result_marks.h"

using namespace paper;

namespace {

// Keys each control by name and array index (-1 outside arrays); a later control with the same
// pair replaces the earlier pointer.
std::map<std::pair<std::string, int>, const forms::ControlSpec*> index(const forms::WindowLayout& w) {
    std::map<std::pair<std::string, int>, const forms::ControlSpec*> out;
    for (const auto& c : w.controls) out[{c.name, c.index}] = &c;
    return out;
}

// Checks every paper's table against its own layout: required controls, keys, number labels,
// blanks, boxes, question records and tab indexes.
TEST(PaperTables, SheetMapsKeysAndBlanksAreConsistent) {
    ASSERT_FALSE(allPapers().empty());
    for (const PaperSpec* p : allPapers()) {
        SCOPED_TRACE(p->formName);
        const forms::WindowLayout w = p->layout();
        auto controls = index(w);
        auto has = [&](const std::string& n, int i = -1) { return controls.count({n, i}) != 0; };

        ASSERT_TRUE(has(p->headingLabel));
        // Controls the test requires of every paper window, besides its heading label.
        for (const char* n : {"Text18", "Label129", "Label130", "Label131", "Label132", "Label133", "Label7",
                              "Command2", "Command3", "Timer1", "Timer2"})
            EXPECT_TRUE(has(n)) << n;

        // Every number label maps to exactly one place.
        std::set<std::string> numbers;
        for (const ChoiceEntry& c : p->choices) {
            EXPECT_FALSE(c.key.empty()) << c.numberLabel;
            // Each key is one or more of the letters A to D; several letters mean several accepted
            // answers.
            for (char letter : c.key) EXPECT_TRUE(letter >= 'A' && letter <= 'D') << c.numberLabel;
            EXPECT_TRUE(has(c.numberLabel)) << c.numberLabel;
            // Choice and fill-in number labels share one set, so a label used by two places of
            // either kind fails.
            EXPECT_TRUE(numbers.insert(c.numberLabel).second) << c.numberLabel;
            for (int i = 1; i <= 4; ++i) EXPECT_TRUE(has(c.bubbles, i)) << c.bubbles << i;
            // Bubble arrays hold indexes 1 to 4, and neither 0 nor 5 may exist.
            EXPECT_FALSE(has(c.bubbles, 0) || has(c.bubbles, 5)) << c.bubbles;
        }
        EXPECT_GE(p->fillIns.size(), 12u);
        EXPECT_LE(p->fillIns.size(), 15u);
        // nextBlank must meet each blank in turn and end at 16, so [1] to [15] appear once each
        // and in order; paper 2's {12, 13, 14} moves it from 12 to 15.
        int nextBlank = 1;
        for (const FillInEntry& f : p->fillIns) {
            EXPECT_TRUE(has(f.numberLabel)) << f.numberLabel;
            EXPECT_TRUE(numbers.insert(f.numberLabel).second) << f.numberLabel;
            ASSERT_FALSE(f.blanks.empty());
            for (int b : f.blanks) EXPECT_EQ(b, nextBlank++) << f.numberLabel;  // consecutive blanks, in order
        }
        EXPECT_EQ(nextBlank, 16);

        // Every blank has its own answer box; a multi-line answer needs a box that takes line breaks.
        std::set<std::string> boxes;
        for (const Blank& b : p->blanks) {
            ASSERT_TRUE(has(b.box)) << b.box;
            // Looked up at index -1, since the has check above has already required such an entry.
            const forms::ControlSpec& box = *controls[{b.box, -1}];
            EXPECT_EQ(box.kind, forms::Kind::TextBox) << b.box;
            EXPECT_TRUE(box.enabled) << b.box;
            EXPECT_TRUE(boxes.insert(b.box).second) << b.box;
            EXPECT_FALSE(b.accepted.empty()) << b.box;
            EXPECT_EQ(box.multiLine, b.multiLine()) << b.box;
        }

        // questions must be set before it is called; it may return more records than places,
        // because extra numbers take places past the last one.
        ASSERT_TRUE(p->questions);
        EXPECT_GE(static_cast<int>(p->questions().size()), p->lastPlace());

        // No two controls share a tab index.
        std::set<int> tabs;
        for (const auto& c : w.controls) {
            // Controls with a negative tab index take no stop and are not compared.
            if (c.tabIndex >= 0) {
                EXPECT_TRUE(tabs.insert(c.tabIndex).second) << c.name;
            }
        }
    }
}

// The order in which the keyboard walks each paper's window: most run the
// buttons, the names, the answer boxes, then 交卷, 返回 and the question box.
TEST(PaperTables, KeyboardFocusRunsInEachPapersOrder) {
    // Text`from` to Text`to`, either way.
    auto boxes = [](int from, int to) {
        // Inclusive either way: boxes(17, 1) yields Text17 down to Text1, and the loop stops at to
        // + step.
        std::vector<std::string> names;
        const int step = from <= to ? 1 : -1;
        for (int n = from; n != to + step; n += step) names.push_back("Text" + std::to_string(n));
        return names;
    };
    auto join = [](std::initializer_list<std::vector<std::string>> parts) {
        std::vector<std::string> all;
        for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
        return all;
    };
    // Papers 1, 7 and 8 keep their own order in own; every other paper must match usual exactly.
    const std::vector<std::string> usual =
        join({{"Command1(0)", "Command1(1)", "Text1", "Text2"}, boxes(3, 17), {"Command2", "Command3", "Text18"}});
    const std::map<int, std::vector<std::string>> own = {
        // Text13 takes no input; Text19 holds [15] and comes last.
        {1, join({{"Command1(0)", "Command1(1)"}, boxes(1, 12), {"Command2", "Command3"}, boxes(14, 17),
                  {"Text18", "Text19"}})},
        // The buttons and the question box before the names.
        {7, join({{"Command1(0)", "Command1(1)", "Command3", "Text18", "Text1", "Text2"}, boxes(3, 17), {"Command2"}})},
        // The window opens with the focus on 交卷; the boxes follow from the last.
        {8, join({{"Command2"}, boxes(17, 1), {"Text18", "Command3", "Command1(1)", "Command1(0)"}})},
    };
    for (const PaperSpec* p : allPapers()) {
        const forms::WindowLayout w = p->layout();
        std::vector<const forms::ControlSpec*> stops;
        for (const auto& c : w.controls)
            if (c.tabIndex >= 0) stops.push_back(&c);
        // Stops sorted by tab index give the keyboard's order; array members are written as
        // Command1(0) to match the expected lists.
        std::sort(stops.begin(), stops.end(), [](auto* a, auto* b) { return a->tabIndex < b->tabIndex; });
        std::vector<std::string> order;
        for (const auto* c : stops) order.push_back(c->index >= 0 ? c->name + "(" + std::to_string(c->index) + ")" : c->name);
        const auto o = own.find(p->number);
        EXPECT_EQ(order, o == own.end() ? usual : o->second) << p->formName;
    }
}

TEST(PaperTables, NumbersAndFormsAreUnique) {
    std::set<int> numbers;
    std::set<std::string> forms;
    for (const PaperSpec* p : allPapers()) {
        // Paper numbers and form names are each unique, and paperNumbered returns the very pointer
        // listed in allPapers.
        EXPECT_TRUE(numbers.insert(p->number).second);
        EXPECT_TRUE(forms.insert(p->formName).second);
        EXPECT_EQ(paperNumbered(p->number), p);
    }
}

TEST(ResultMarks, FiftyDistinctMarks) {
    std::set<std::string> marks;
    // The 35 choice marks and 15 blank marks must be 50 distinct control names, four of them
    // pinned to known labels.
    for (int k = 1; k <= 35; ++k) marks.insert(results::choiceMark(k));
    for (int n = 1; n <= 15; ++n) marks.insert(results::blankMark(n));
    EXPECT_EQ(marks.size(), 50u);
    EXPECT_EQ(results::choiceMark(1), "Label128");
    EXPECT_EQ(results::choiceMark(31), "Label42");
    EXPECT_EQ(results::blankMark(11), "Label40");
    EXPECT_EQ(results::blankMark(13), "Label77");
}

TEST(ExamGroups, DrawnSetsOpenPaperTwoOrThree) {
    for (int n = 1; n <= 6; ++n) EXPECT_EQ(app::examPaperWindow("第" + std::to_string(n) + "套"), "Form20");
    for (int n = 7; n <= 10; ++n) EXPECT_EQ(app::examPaperWindow("第" + std::to_string(n) + "套"), "Form21");
    // 第1套 to 第6套 open Form20 and 第7套 to 第10套 open Form21; 第11套, a zero-padded number, an empty
    // string and a trailing space each give an empty name.
    for (const char* other : {"第11套", "第01套", "", "第1套 "}) EXPECT_EQ(app::examPaperWindow(other), "") << other;
}

}  // namespace
