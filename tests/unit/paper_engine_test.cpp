// The paper engine on a small fixture paper (paper 3's table with two changes):
// a choice question that accepts two letters, and a blank label that jumps to
// its fill-in question as if the question's number were clicked.
#include <gtest/gtest.h>

#include <string>

#include "app/module1.h"
#include "forms/application.h"
#include "paper/p03/paper03.h"
#include "paper/paper_window.h"
#include "paper/window_layout.h"
#include "results/result_marks.h"
#include "support/fake_platform.h"

using namespace forms;

namespace {

// Built once through a static local, so the registered form and every expectation read the same
// spec: paper 3's table renamed FormFixture, choice 1 keyed "BD", and one extra jump added.
const paper::PaperSpec& fixturePaper() {
    static const paper::PaperSpec spec = [] {
        paper::PaperSpec p = paper::p03::spec();
        p.formName = "FormFixture";
        p.choices[0].key = "BD";
        // The tests below show what this entry does: a click on Label47 sets place 36 and paints
        // Label67 as current, while Label47 keeps its own colour.
        p.extraJumps.push_back({"Label47", 36, "Label67"});  // blank [2]'s label, as an alias of (1)
        return p;
    }();
    return spec;
}

class PaperEngine : public ::testing::Test {
protected:
    // Registration comes before the dispatched show, which looks the form up by name; StartUp and
    // show each run through dispatch, as events would.
    PaperEngine() : app(platform) {
        app::registerWindows(app);
        app.registerForm<paper::PaperWindow>("FormFixture", fixturePaper());
        app.dispatch([&] { app::StartUp(app); });
        app.dispatch([&] { app.form("FormFixture").show(); });
    }
    // An index of -1 names a control outside any control array; Command1 and the bubbles take
    // their array index.
    Control& ctl(const std::string& name, int index = -1) { return app.form("FormFixture").ctl(name, index); }
    void click(const std::string& name, int index = -1) {
        app.dispatch([&] { ctl(name, index).userClick(); });
    }
    // Clicks Command2 to hand in, then reads the colour that the result window Form13 gives choice
    // 1's mark.
    Color firstMarkAfterSubmitting() {
        click("Command2");
        return app.form("Form13").ctl(results::choiceMark(1)).backColor();
    }

    testing_support::FakePlatform platform;
    Application app;
};

}  // namespace

// keyNamed writes each accepted letter and puts 或 between them, so "ACD" gives A或C或D and a single
// letter stands alone.
TEST(PaperKeys, SeveralAcceptedLettersAreNamedJoinedByOr) {
    const struct {
        std::string key, named;
    } cases[] = {{"B", "B"}, {"BD", "B或D"}, {"ACD", "A或C或D"}};
    for (const auto& c : cases) {
        paper::ChoiceEntry e{"Label8", "Label38", c.key};
        EXPECT_EQ(e.keyNamed(), c.named);
    }
}

TEST_F(PaperEngine, EitherAcceptedLetterGradesRightAndAnyOtherWrong) {
    const struct {
        int bubble;  // 1..4 = A..D, 0 = none
        Color mark;
    } cases[] = {
        {2, fixturePaper().firstRightColour},
        {4, fixturePaper().firstRightColour},
        {1, results::MarkWrongColour},
        {3, results::MarkWrongColour},
        {0, results::MarkBlankColour},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bubble);
        // Shown again so that each case starts from the paper window; a bubble is clicked only
        // when one is given, so case 0 hands in with no answer.
        app.dispatch([&] { app.form("FormFixture").show(); });
        click(paper::choiceNumberLabel(1));
        if (c.bubble) click(paper::bubbleArray(1), c.bubble);
        EXPECT_EQ(firstMarkAfterSubmitting(), c.mark);
    }
}

// Label68 is made current first so that the jump's repaint of it to unanswered can be seen.
TEST_F(PaperEngine, AnAliasLabelJumpsAsItsPlacesNumberAndIsNeverPainted) {
    const Color labelColour = ctl("Label47").backColor();
    click("Label68");  // (2) current first, so that the repaint shows
    ASSERT_EQ(ctl("Label68").backColor(), paper::SheetCurrentColour);

    click("Label47");
    EXPECT_EQ(app.CurrentQuestion, 36);
    EXPECT_EQ(ctl("Text18").text(), paper::composeQuestionText(paper::p03::questions()[35].jump));
    EXPECT_EQ(ctl("Label67").backColor(), paper::SheetCurrentColour);
    EXPECT_EQ(ctl("Label68").backColor(), paper::SheetUnansweredColour);
    EXPECT_EQ(ctl("Label47").backColor(), labelColour);
    EXPECT_EQ(ctl("Label3").caption(), paper::FillInHeading);

    // 下一题 goes on from (1) as after a click on (1) itself.
    click("Command1", 1);
    // Command1(1) steps from place 36 to 37 and repaints Label68 and Label67, while the alias
    // label stays untouched.
    EXPECT_EQ(app.CurrentQuestion, 37);
    EXPECT_EQ(ctl("Label68").backColor(), paper::SheetCurrentColour);
    EXPECT_EQ(ctl("Label67").backColor(), paper::SheetUnansweredColour);
    EXPECT_EQ(ctl("Label47").backColor(), labelColour);
}

// Label65 is paper 3's own extra number at place 49, past the 48 places of its 13 fill-ins, and it
// stays current even after another number is clicked.
TEST_F(PaperEngine, AnExtraNumberOfItsOwnPaintsItselfAndIsNeverRepainted) {
    click("Label65");
    EXPECT_EQ(app.CurrentQuestion, 49);
    EXPECT_EQ(ctl("Label65").backColor(), paper::SheetCurrentColour);
    click("Label67");
    EXPECT_EQ(ctl("Label65").backColor(), paper::SheetCurrentColour);
}
