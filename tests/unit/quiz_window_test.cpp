// The quiz windows on an application that holds only them, the review grid,
// the training menu and the dialogs.
#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <string>

#include "app/form59.h"
#include "app/message_dialogs.h"
#include "forms/application.h"
#include "quiz/cells.h"
#include "quiz/quiz_window.h"
#include "quiz/windows.h"
#include "support/fake_platform.h"

using namespace forms;
using namespace quiz;

namespace {

class QuizWindows : public ::testing::Test {
protected:
    // platform is declared before app, so it already exists when app is built on it; the dialogs,
    // Form59 and the quiz windows are registered before any test opens a form.
    QuizWindows() : app(platform) {
        app::registerMessageDialogs(app);
        app.registerForm<app::Form59>("Form59");
        registerWindows(app);
    }
    // The click runs through app.dispatch, as an event from the loop would; index picks an element
    // of a control array, such as cmd(1).
    void click(const std::string& form, const std::string& control, int index = -1) {
        app.dispatch([&] { app.form(form).ctl(control, index).userClick(); });
    }
    // Assumes the named form is a QuizWindow; the static_cast does not check.
    QuizWindow& window(const std::string& name) { return static_cast<QuizWindow&>(app.form(name)); }

    testing_support::FakePlatform platform;
    Application app;
};

TEST(QuizCells, IrregularNamesAndOneCellPerColumn) {
    struct Case {
        int k;
        const char *number, *answer, *gridNumber, *gridChosen, *gridKey;
    };
    // The cell names follow no formula, so samples are pinned; Label71 is question 34's answer
    // cell in the quiz window and question 33's key cell in the grid.
    const Case cases[] = {
        {1, "Label7", "Label9", "Label3", "Label9", "Label99"},
        {2, "Label3", "Label4", "Label5", "Label4", "Label100"},
        {5, "Label13", "Label14", "Label13", "Label14", "Label103"},
        {6, "Label15", "Label16", "Label15", "Label16", "Label98"},
        {33, "Label69", "Label70", "Label69", "Label70", "Label71"},
        {34, "Label72", "Label71", "Label143", "Label144", "Label142"},
        {39, "Label82", "Label81", "Label174", "Label175", "Label173"},
        {40, "Label84", "Label83", "Label178", "Label179", "Label177"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(quizNumberCell(c.k), c.number) << c.k;
        EXPECT_EQ(quizAnswerCell(c.k), c.answer) << c.k;
        EXPECT_EQ(gridNumberCell(c.k), c.gridNumber) << c.k;
        EXPECT_EQ(gridChosenCell(c.k), c.gridChosen) << c.k;
        EXPECT_EQ(gridKeyCell(c.k), c.gridKey) << c.k;
    }
    std::set<std::string> quizCells, gridCells;
    // The sets must hold 80 quiz names, two per cell, and 120 grid names, three per cell, so no
    // name serves two cells in one window.
    for (int k = 1; k <= kCells; ++k) {
        quizCells.insert({quizNumberCell(k), quizAnswerCell(k)});
        gridCells.insert({gridNumberCell(k), gridChosenCell(k), gridKeyCell(k)});
    }
    EXPECT_EQ(quizCells.size(), 80u);
    EXPECT_EQ(gridCells.size(), 120u);
}

// Every cell is a control of its own: no name of a cell is taken twice in the layout.
TEST_F(QuizWindows, LayoutsHoldEveryCellOnce) {
    // A name paired with its index must be unique, so two elements of one control array do not
    // clash.
    for (const char* name : {"Form4", "Form48", "Form3"}) {
        std::set<std::string> names;
        for (Control* c : app.form(name).controls())
            EXPECT_TRUE(names.insert(c->name() + "#" + std::to_string(c->index())).second) << name << " " << c->name();
    }
    // The last cell in each layout carries the same back colour.
    EXPECT_EQ(app.form("Form4").ctl(quizAnswerCell(40)).backColor(), 0xC0E0FFu);
    EXPECT_EQ(app.form("Form3").ctl(gridKeyCell(40)).backColor(), 0xC0E0FFu);
}

// The counter belongs to the window object: unloading keeps it, and without a
// chapter 下一题 stops at the top of its range.
TEST_F(QuizWindows, CounterOutlivesUnloadAndSaturates) {
    QuizWindow& w = window("Form48");
    app.dispatch([&] { w.show(); });
    // At the int16_t maximum, 下一题 with no chapter chosen leaves the counter where it is and shows
    // the Form19 prompt instead of moving.
    w.QuizQuestion = std::numeric_limits<std::int16_t>::max();
    click("Form48", "cmd", 1);
    EXPECT_EQ(w.QuizQuestion, std::numeric_limits<std::int16_t>::max());
    EXPECT_EQ(app.form("Form19").ctl("Label1").caption(), "请先选择测验章节！");

    // Command2 unloads the window, but the counter lives on the object and keeps 12.
    w.QuizQuestion = 12;
    click("Form48", "Command2");
    EXPECT_FALSE(w.isLoaded());
    EXPECT_EQ(w.QuizQuestion, 12);
    // Opened again, an option chosen before any chapter records into the old column.
    app.dispatch([&] { w.show(); });
    // Option 2 records "C", so indexes 0 to 3 stand for A to D, and it lands in question 12's cell
    // while Combo1 still shows no chapter.
    click("Form48", "Optbutton", 2);
    EXPECT_EQ(w.ctl(quizAnswerCell(12)).caption(), "C");
    EXPECT_EQ(w.ctl("Combo1").text(), "");
}

TEST_F(QuizWindows, ChapterListIsTheSameInBothWindows) {
    for (const char* name : {"Form4", "Form48"}) {
        Control& list = app.form(name).ctl("Combo1");
        // Both windows list all 14 chapters in the quiz bank's order.
        ASSERT_EQ(list.listCount(), 14) << name;
        EXPECT_EQ(list.list(0), "数据结构与算法");
        EXPECT_EQ(list.list(4), "C++语言概述");
        EXPECT_EQ(list.list(13), "C++流");
    }
}

}  // namespace
