// The fill-in window, its retry gate and the operation and application windows
// on the whole program, with small fixture banks and exercise tables where the
// program's own hold nothing to find.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "app/module1.h"
#include "forms/application.h"
#include "support/fake_platform.h"
#include "training/catalogue.h"
#include "training/fill_in_kinds.h"
#include "training/form5.h"
#include "training/form7.h"
#include "training/form8.h"

using namespace forms;
using namespace training;

namespace {

using enum Break;

// One fill-in question whose stem, answer and single analysis piece make up the row that the gate
// test expects under 数据结构与算法/算法.
constexpr FillInQuestion kAlgorithms[] = {
    {1, {"1.算法的基本要素包括（）两个方面。"}, CrLf, "对数据对象的运算和操作、算法的控制结构", {{LfLf, " "}}},
};
// Shared by two fixture sets below; its analysis piece is what the 评析 check for 类和对象的定义 expects
// after the correct answer.
constexpr FillInQuestion kClasses[] = {
    {1, {"1.类的成员默认的访问权限是（）。"}, LfLf, "private", {{LfLf, "  class定义的类，成员默认为私有的。"}}},
};
// The third entry reuses kClasses with false: the test shows its stem in Text2, while neither 评析
// nor the gate opens the analysis window for 友元.
constexpr FillInSet kFixtureSets[] = {
    {"数据结构与算法", "算法", kAlgorithms},
    {"类和对象", "类和对象的定义", kClasses},
    {"类和对象", "友元", kClasses, false},  // stems of another section, no rows
};
// A FillInBank is built from this function rather than from the array, so the bank holds the
// function and reads the sets through it.
std::span<const FillInSet> fixtureSets() { return kFixtureSets; }
constexpr FillInBank kFixtureBanks[] = {fixtureSets};

// The first set pairs two task lines with two hints, the second of them null: clicking Command1 at
// index 1, or at 4 past the end, leaves Form30 showing "int x=5;".
const ExerciseSet kOperationSets[] = {
    {"第一套", {"1.定义整型变量x并赋初值5", "2.用复合赋值运算符使x的值增加3"}, {"int x=5;", nullptr}, {}, {}},
    {"第二套", {"1.用条件运算符求a和b中的较大者"}, {}, {}, {}},
};
const ExerciseSection kOperations[] = {
    {"数据类型、运算符和表达式", "运算符和表达式", {"选择题", "填空题", "操作题", "应用题"}, kOperationSets},
};

// The trailing {"Form30"} is what Command3 on the application window opens; the three solution
// lines reach Form51 joined by CR LF.
const ExerciseSet kApplicationSets[] = {
    {"第一套", {"编写程序，输入两个整数，交换后输出。"}, {}, {"int a,b,t;", "cin>>a>>b;", "t=a;a=b;b=t;"}, {"Form30"}},
};
// The second section shares its chapter and section names with kOperations but has no sets, so the
// table lists kinds there without offering any exercise.
const ExerciseSection kApplications[] = {
    {"基本控制结构", "顺序结构", {"选择题", "填空题", "应用题"}, kApplicationSets},
    {"数据类型、运算符和表达式", "运算符和表达式", {"选择题", "填空题", "操作题", "应用题"}, {}},
};

class FillIn : public ::testing::Test {
protected:
    // Registers the program's own windows; the with… helpers below register again under the same
    // names to put fixture data in their place.
    FillIn() : app(platform) { app::registerWindows(app); }

    // Must run before the fill-in window is first created, since only the factory decides which
    // banks Form5 is given.
    void withFixtureBanks() {
        app.registerForm("Form5", [](Application& a, const std::string& n) {
            return std::unique_ptr<Form>(new Form5(a, n, kFixtureBanks));
        });
    }
    // Replaces the Form7 and Form8 factories so the operation and application windows read these
    // tables instead of the program's own.
    void withFixtureTables() {
        app.registerForm("Form7", [](Application& a, const std::string& n) {
            return std::unique_ptr<Form>(new Form7(a, n, kOperations));
        });
        app.registerForm("Form8", [](Application& a, const std::string& n) {
            return std::unique_ptr<Form>(new Form8(a, n, kApplications));
        });
    }

    // An index of -1 reaches a plain control; any other index picks an element of a control array
    // such as Optton or Command1.
    void click(const std::string& form, const std::string& control, int index = -1) {
        app.dispatch([&] { app.form(form).ctl(control, index).userClick(); });
    }
    // Picks by caption rather than position, so the tests keep working if list order changes; a
    // missing item fails the test and returns without dispatching.
    void pick(const std::string& form, const std::string& control, const std::string& item) {
        Control& c = app.form(form).ctl(control);
        for (int i = 0; i < c.listCount(); ++i)
            if (c.list(i) == item) return app.dispatch([&] { c.userPick(i); });
        FAIL() << form << "." << control << " has no item " << item;
    }
    void type(const std::string& form, const std::string& control, const std::string& text) {
        app.dispatch([&] { app.form(form).ctl(control).userType(text); });
    }
    // Chooser → chapter → section → the single-choice window, then 填空题.
    Form5& openFillIn(const std::string& chapter, const std::string& section) {
        const Chapter* c = chapterNamed(chapter);
        app.dispatch([&] { app.form("Form2").show(); });
        click("Form2", "Optton", c->option);
        pick("Form2", "List1", section);
        click("Form2", "Command1");
        pick(c->choiceWindow, "Combo3", "填空题");
        return dynamic_cast<Form5&>(app.form("Form5"));
    }
    // What an opener of the gate does.
    void openGate(Form5& fillIn, std::int16_t attempts) {
        fillIn.FillInAttempts = attempts;
        app.dispatch([&] {
            app.form("Form49").ctl("Label1").setCaption("答案不对，请再想一想。");
            app.form("Form49").show();
        });
    }
    Form& analysis() { return app.form("Form9"); }

    testing_support::FakePlatform platform;
    Application app;
};

// Every catalogue section must offer at least 选择题 and 填空题, in that order; a section name with a
// trailing space and option 0 both find nothing.
TEST_F(FillIn, EveryCatalogueSectionListsSingleChoiceAndFillIn) {
    for (const Chapter& c : chapters())
        for (const Section& s : c.sections) {
            const auto kinds = fillInKinds(c.option, s.name);
            ASSERT_GE(kinds.size(), 2u) << s.name;
            EXPECT_STREQ(kinds[0], "选择题");
            EXPECT_STREQ(kinds[1], "填空题");
        }
    EXPECT_TRUE(fillInKinds(1, "运算符和表达式 ").empty());
    EXPECT_TRUE(fillInKinds(0, "常量与变量").empty());
}

// from/to trace CurrentQuestion across Command1 at the given index, for example index 1 from 0
// moves to 1, while index 1 from 2 and index 0 from -3 leave the value unchanged.
TEST_F(FillIn, EveryStepResetsTheAttemptsClosesTheAnalysisAndFocusesTheAnswer) {
    struct Case {
        const char* chapter;
        const char* section;
        int index;
        std::int16_t from, to;
    };
    const Case cases[] = {
        {"C++语言概述", "C++语言简介", 0, 0, 0},
        {"C++语言概述", "C++语言简介", 1, 0, 1},
        {"C++语言概述", "C++语言简介", 1, 2, 2},
        {"基本控制结构", "顺序结构", 1, 1, 1},
        {"数组、指针与引用", "动态存储分配", 1, std::numeric_limits<std::int16_t>::max(),
         std::numeric_limits<std::int16_t>::max()},
        {"数组、指针与引用", "动态存储分配", 0, -3, -3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.section) + " " + std::to_string(c.index) + " from " + std::to_string(c.from));
        Form5& w = openFillIn(c.chapter, c.section);
        app.CurrentQuestion = c.from;
        // A nonzero counter and an open analysis window are set up first so that the step can be
        // seen resetting both.
        w.FillInAttempts = 6;
        app.dispatch([&] { analysis().show(); });
        type("Form5", "Text1", "答案");
        // focusRequest only counts requests, so each step must raise it above this snapshot and
        // aim it at Text1.
        const auto focus = w.focusRequest();
        click("Form5", "Command1", c.index);
        EXPECT_EQ(app.CurrentQuestion, c.to);
        EXPECT_EQ(w.FillInAttempts, 0);
        EXPECT_FALSE(analysis().isLoaded());
        EXPECT_EQ(w.ctl("Text1").text(), "");
        EXPECT_GT(w.focusRequest(), focus);
        EXPECT_EQ(w.focusTarget(), &w.ctl("Text1"));
        // Closing the fill-in window lets the next case start again from the chooser.
        click("Form5", "Command3");
    }
}

// By the cases below, the gate shows the analysis when the counter is at most 0 or exactly 3, for
// example -1, 0 and 3; at 1, 2, 4, 100 and the maximum it returns focus to the answer.
TEST_F(FillIn, GateSendsBackToTheAnswerOrShowsTheAnalysisByTheCounter) {
    withFixtureBanks();
    Form5& w = openFillIn("数据结构与算法", "算法");
    // One step onto question 1 with answer abc, so that the row holds both the typed and the
    // correct answer.
    click("Form5", "Command1", 1);
    type("Form5", "Text1", "abc");
    const std::string row = "你输入的答案是：abc\n\n正确答案是：对数据对象的运算和操作、算法的控制结构\n\n ";
    struct Case {
        std::int16_t attempts;
        bool analyses;
    };
    const Case cases[] = {
        {std::numeric_limits<std::int16_t>::min(), true}, {-1, true}, {0, true}, {1, false}, {2, false},
        {3, true}, {4, false}, {100, false}, {std::numeric_limits<std::int16_t>::max(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attempts);
        for (bool analysisOpen : {false, true}) {
            SCOPED_TRACE(analysisOpen ? "analysis open" : "analysis closed");
            // Every round starts with the analysis window unloaded, then reopens it through 评析
            // when the case needs it open.
            app.dispatch([&] { analysis().unload(); });
            if (analysisOpen) click("Form5", "Command2");  // 评析: its first break is CR LF
            // Records the text of an open analysis so that a non-analysing gate can be shown to
            // leave it untouched.
            const std::string before = analysis().isLoaded() ? analysis().ctl("Text1").text() : "";
            const auto focus = w.focusRequest();
            openGate(w, c.attempts);
            EXPECT_EQ(app.form("Form49").ctl("Label1").caption(), "答案不对，请再想一想。");
            click("Form49", "Command1");

            EXPECT_FALSE(app.form("Form49").isLoaded());
            // Neither branch of the gate changes the counter, the question number or the typed
            // answer.
            EXPECT_EQ(w.FillInAttempts, c.attempts);
            EXPECT_EQ(app.CurrentQuestion, 1);
            EXPECT_EQ(w.ctl("Text1").text(), "abc");
            if (c.analyses) {
                EXPECT_TRUE(analysis().shownState());
                // When the gate analyses, it rewrites the row even over an analysis window that
                // was already open, and it makes no focus request.
                EXPECT_EQ(analysis().ctl("Text1").text(), row);
                EXPECT_EQ(w.focusRequest(), focus);
            } else {
                EXPECT_EQ(analysis().shownState(), analysisOpen);
                if (analysisOpen) {
                    EXPECT_EQ(analysis().ctl("Text1").text(), before);
                }
                EXPECT_GT(w.focusRequest(), focus);
                EXPECT_EQ(w.focusTarget(), &w.ctl("Text1"));
            }
        }
    }
}

// Four situations in which the gate or 评析 opens less than the full analysis, each started from a
// freshly opened fill-in window.
TEST_F(FillIn, GateAnalysesOnlyItsChaptersAndOnlyWhereTheFillInWindowIsOnScreen) {
    withFixtureBanks();
    // 类和对象: 评析 shows the row, the gate only closes.
    openFillIn("类和对象", "类和对象的定义");
    click("Form5", "Command1", 1);
    click("Form5", "Command2");
    EXPECT_EQ(analysis().ctl("Text1").text(), "你输入的答案是：\n\n正确答案是：private\n\n  class定义的类，成员默认为私有的。");
    app.dispatch([&] { analysis().unload(); });
    // Counter 0 would analyse under 数据结构与算法, yet here the analysis window stays closed.
    openGate(dynamic_cast<Form5&>(app.form("Form5")), 0);
    click("Form49", "Command1");
    EXPECT_FALSE(app.form("Form49").isLoaded());
    EXPECT_FALSE(analysis().isLoaded());

    // A section that shows stems but has no rows: neither 评析 nor the gate opens anything.
    click("Form5", "Command3");
    openFillIn("类和对象", "友元");
    click("Form5", "Command1", 1);
    // Text2 shows the stem from kClasses even though this set is marked false.
    EXPECT_EQ(app.form("Form5").ctl("Text2").text(), "1.类的成员默认的访问权限是（）。");
    click("Form5", "Command2");
    EXPECT_FALSE(analysis().isLoaded());

    // Before the first step the analysis window opens as loaded: empty.
    click("Form5", "Command3");
    Form5& w = openFillIn("数据结构与算法", "算法");
    // A counter of 3 analyses before any question has been answered, which leaves the analysis
    // loaded but empty.
    openGate(w, 3);
    click("Form49", "Command1");
    EXPECT_TRUE(analysis().shownState());
    EXPECT_EQ(analysis().ctl("Text1").text(), "");

    // Without the fill-in window on screen the gate only closes; the title-bar close is 确定.
    click("Form5", "Command3");
    // With Form5 now closed, the gate is opened through the reference kept from the previous
    // block.
    app.dispatch([&] { analysis().unload(); });
    for (bool titleClose : {false, true}) {
        openGate(w, 0);
        if (titleClose) {
            // The title-bar close must act the same as 确定: Form49 unloads and nothing else is
            // opened.
            app.dispatch([&] { app.form("Form49").Form_TitleClose(); });
        } else {
            click("Form49", "Command1");
        }
        EXPECT_FALSE(app.form("Form49").isLoaded());
        EXPECT_FALSE(app.form("Form5").isLoaded());
        EXPECT_FALSE(analysis().isLoaded());
    }
}

// Uses kOperations: four kinds in Combo3, two sets in List1 with the first selected, and task
// lines joined by CR LF.
TEST_F(FillIn, OperationWindowShowsTheTasksAndHintsOfItsTable) {
    withFixtureTables();
    openFillIn("数据类型、运算符和表达式", "运算符和表达式");
    // Typing before the switch shows that returning to 填空题 clears Text1 rather than keeping it.
    type("Form5", "Text1", "x");
    pick("Form5", "Combo3", "操作题");
    Form& w = app.form("Form7");
    ASSERT_TRUE(w.shownState());
    EXPECT_EQ(w.ctl("Combo3").listCount(), 4);
    EXPECT_EQ(w.ctl("Combo3").text(), "操作题");
    EXPECT_EQ(w.ctl("List1").listCount(), 2);
    EXPECT_EQ(w.ctl("List1").listIndex(), 0);
    EXPECT_EQ(w.ctl("Label3").caption(), "1.定义整型变量x并赋初值5\r\n2.用复合赋值运算符使x的值增加3");

    click("Form7", "Command1", 0);
    EXPECT_TRUE(app.form("Form30").shownState());
    EXPECT_EQ(app.form("Form30").ctl("Label1").caption(), "int x=5;");
    click("Form7", "Command1", 1);  // no hint for this line: the text stays
    click("Form7", "Command1", 4);
    EXPECT_EQ(app.form("Form30").ctl("Label1").caption(), "int x=5;");
    pick("Form7", "List1", "第二套");
    EXPECT_EQ(w.ctl("Label3").caption(), "1.用条件运算符求a和b中的较大者");

    // Its own switch back to 填空题 opens the fill-in window afresh from its labels.
    app.CurrentQuestion = 4;
    pick("Form7", "Combo3", "填空题");
    Form& fillIn = app.form("Form5");
    EXPECT_TRUE(fillIn.shownState());
    // The operation window is hidden but stays loaded, while the single-choice window Form6 is
    // unloaded.
    EXPECT_FALSE(w.shownState());
    EXPECT_TRUE(w.isLoaded());
    EXPECT_FALSE(app.form("Form6").isLoaded());
    EXPECT_EQ(app.CurrentQuestion, 0);
    EXPECT_EQ(fillIn.ctl("Label6").caption(), "数据类型、运算符和表达式");
    EXPECT_EQ(fillIn.ctl("Label3").caption(), "运算符和表达式");
    EXPECT_EQ(fillIn.ctl("Text2").text(), "请单击“下一题”按钮开始做填空题");
    EXPECT_EQ(fillIn.ctl("Text1").text(), "");
}

// Enters through the chooser with option 2 and the single-choice window, then switches to 应用题
// there.
TEST_F(FillIn, ApplicationWindowShowsTheExerciseSolutionAndPicturesOfItsTable) {
    withFixtureTables();
    app.dispatch([&] { app.form("Form2").show(); });
    click("Form2", "Optton", 2);
    pick("Form2", "List1", "顺序结构");
    click("Form2", "Command1");
    pick("Form6", "Combo3", "应用题");
    Form& w = app.form("Form8");
    ASSERT_TRUE(w.shownState());
    EXPECT_EQ(w.ctl("List1").listIndex(), 0);
    EXPECT_EQ(w.ctl("Text1").text(), "编写程序，输入两个整数，交换后输出。");

    click("Form8", "Command1");
    EXPECT_TRUE(app.form("Form51").shownState());
    EXPECT_EQ(app.form("Form51").ctl("Text1").text(), "int a,b,t;\r\ncin>>a>>b;\r\nt=a;a=b;b=t;");
    click("Form8", "Command3");
    EXPECT_TRUE(app.form("Form30").shownState());

    // Its own switches: 选择题 back to the single-choice window, 填空题 to the fill-in window.
    pick("Form8", "Combo3", "选择题");
    EXPECT_TRUE(app.form("Form6").shownState());
    EXPECT_FALSE(w.shownState());
    EXPECT_EQ(app.form("Form6").ctl("Label4").caption(), "顺序结构");
    pick("Form6", "Combo3", "应用题");
    pick("Form8", "Combo3", "填空题");
    EXPECT_TRUE(app.form("Form5").shownState());
    // Reaching Form5 from the application window unloads both Form6 and Form7.
    EXPECT_FALSE(app.form("Form6").isLoaded());
    EXPECT_FALSE(app.form("Form7").isLoaded());
    EXPECT_EQ(app.form("Form5").ctl("Label6").caption(), "基本控制结构");
    pick("Form5", "Combo3", "应用题");
    EXPECT_TRUE(w.shownState());
    EXPECT_FALSE(app.form("Form5").shownState());
}

// The switches of the operation and application windows, which only a table
// with kinds for the section lets the user reach.
TEST_F(FillIn, EveryExerciseWindowSwitchesToEveryKind) {
    withFixtureTables();
    struct Step {
        const char* from;
        const char* kind;
        const char* to;
        std::vector<const char*> unloaded;
    };
    const Step steps[] = {
        {"Form5", "操作题", "Form7", {"Form6", "Form8"}},
        {"Form7", "操作题", "Form7", {"Form6", "Form8"}},
        {"Form7", "应用题", "Form8", {"Form5", "Form6"}},
        {"Form8", "应用题", "Form8", {"Form5", "Form6"}},
        {"Form8", "操作题", "Form7", {"Form5", "Form6"}},
        {"Form7", "选择题", "Form6", {"Form5", "Form8"}},
        {"Form6", "填空题", "Form5", {"Form7", "Form8"}},
        {"Form5", "操作题", "Form7", {"Form6", "Form8"}},
        {"Form7", "填空题", "Form5", {"Form6", "Form8"}},
        {"Form5", "操作题", "Form7", {"Form6", "Form8"}},
        {"Form7", "应用题", "Form8", {"Form5", "Form6"}},
        {"Form8", "选择题", "Form6", {"Form5", "Form7"}},
        {"Form6", "填空题", "Form5", {"Form7", "Form8"}},
        {"Form5", "操作题", "Form7", {"Form6", "Form8"}},
        {"Form7", "应用题", "Form8", {"Form5", "Form6"}},
        {"Form8", "填空题", "Form5", {"Form6", "Form7"}},
    };
    // The four windows keep the chapter and section in differently named labels; this table maps
    // each window to its label names.
    struct Labels {
        const char* window;
        const char* chapter;
        const char* section;
    };
    const Labels labels[] = {
        {"Form5", "Label6", "Label3"}, {"Form6", "Label3", "Label4"}, {"Form7", "Label5", "Label4"}, {"Form8", "Label3", "Label4"},
    };
    // Returns Labels{} with null names when a window is not listed; every to name in steps is
    // listed, so this never happens here.
    auto labelsOf = [&](const std::string& window) {
        for (const Labels& l : labels)
            if (window == l.window) return l;
        return Labels{};
    };
    openFillIn("数据类型、运算符和表达式", "运算符和表达式");
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.from) + " " + s.kind);
        // Set before every pick so that each switch is seen resetting the question number to 0.
        app.CurrentQuestion = 3;
        pick(s.from, "Combo3", s.kind);
        Form& to = app.form(s.to);
        EXPECT_TRUE(to.shownState());
        EXPECT_EQ(app.CurrentQuestion, 0);
        EXPECT_EQ(to.ctl("Combo3").text(), s.kind);
        EXPECT_EQ(to.ctl(labelsOf(s.to).chapter).caption(), "数据类型、运算符和表达式");
        EXPECT_EQ(to.ctl(labelsOf(s.to).section).caption(), "运算符和表达式");
        if (std::string(s.from) != s.to) {
            EXPECT_FALSE(app.form(s.from).shownState());
        }
        for (const char* name : s.unloaded) EXPECT_FALSE(app.form(name).isLoaded()) << name;
    }
}

// Without the fixture tables the program's own tables hold nothing for these sections: Form30 and
// Label3 stay empty, Form51 never loads, and List1 stays unselected at index -1.
TEST_F(FillIn, ExerciseWindowsWithoutAnEntryFindNothing) {
    openFillIn("数据类型、运算符和表达式", "运算符和表达式");
    pick("Form5", "Combo3", "操作题");
    click("Form7", "Command1", 0);
    EXPECT_EQ(app.form("Form30").ctl("Label1").caption(), "");
    EXPECT_EQ(app.form("Form7").ctl("Label3").caption(), "");
    click("Form7", "Command8");

    openFillIn("基本控制结构", "顺序结构");
    pick("Form5", "Combo3", "应用题");
    click("Form8", "Command1");
    click("Form8", "Command3");
    EXPECT_FALSE(app.form("Form51").isLoaded());
    EXPECT_EQ(app.form("Form8").ctl("List1").listIndex(), -1);
    EXPECT_EQ(app.form("Form8").ctl("Text1").text(), "");
}

}  // namespace
