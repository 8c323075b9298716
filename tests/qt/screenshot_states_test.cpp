// Windows in the states a candidate sees them, grabbed to
// <build>/screenshots/<name>.png: the paper in training with a question on
// screen, the results after grading with a mark reviewed, the proctor's
// password typed at the submission, the analysis of a chapter exercise.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <functional>
#include <string>

#include "app/module1.h"
#include "forms/application.h"
#include "forms/qt/qt_host.h"
#include "support/fake_platform.h"

namespace {

// A target screenshot: name is both the file name and the test name, window is the form grabbed,
// and reach drives a fresh application to that state.
struct State {
    const char* name;
    const char* window;
    std::function<void(forms::Application&)> reach;
};

// An index of -1 addresses a control that is not in an array. The click runs inside dispatch, as
// it would from a user.
void click(forms::Application& a, const char* form, const char* control, int index = -1) {
    a.dispatch([&] { a.form(form).ctl(control, index).userClick(); });
}

// Picks the first item whose text matches exactly. If none matches, FAIL records a fatal failure
// and returns only from pick, so the calling reach goes on.
void pick(forms::Application& a, const char* form, const char* control, const std::string& item) {
    forms::Control& c = a.form(form).ctl(control);
    for (int i = 0; i < c.listCount(); ++i)
        if (c.list(i) == item) return a.dispatch([&] { c.userPick(i); });
    FAIL() << form << "." << control << " has no item " << item;
}

// Shared by the first two states, so both start from the same opened paper.
void openPaperOne(forms::Application& a) {
    a.dispatch([&] { app::StartUp(a); });
    click(a, "Form50", "Command4");
    click(a, "Form10", "Command2");
}

// Each reach runs on its own fresh application, so states never depend on one another.
const State kStates[] = {
    {"Form11-training", "Form11",
     [](forms::Application& a) {
         openPaperOne(a);
         click(a, "Form11", "Label20");  // a question with a listing
         click(a, "Form11", "Label85", 1);
         click(a, "Form11", "Label67");
         a.dispatch([&] { a.form("Form11").ctl("Text3").userType("链式存储"); });
         click(a, "Form11", "Label21");
     }},
    {"Form13-graded", "Form13",
     [](forms::Application& a) {
         openPaperOne(a);
         click(a, "Form11", "Label8");
         click(a, "Form11", "Label38", 1);
         click(a, "Form11", "Label9");
         click(a, "Form11", "Label39", 2);
         a.dispatch([&] { a.form("Form11").ctl("Text3").userType("链式存储和顺序存储"); });
         click(a, "Form11", "Command2");
         click(a, "Form13", "Label9");
     }},
    {"Form9-analysis", "Form9",
     [](forms::Application& a) {
         a.dispatch([&] { a.form("Form59").show(); });
         click(a, "Form59", "Command1");
         click(a, "Form2", "Optton", 0);
         pick(a, "Form2", "List1", "C++程序的基本框架");
         click(a, "Form2", "Command1");
         click(a, "Form58", "Command1");
         click(a, "Form6", "cmd", 1);
         click(a, "Form6", "Command1");  // its analysis names "C++" twice
     }},
    {"Form56-password", "Form56",
     [](forms::Application& a) {
         a.dispatch([&] { a.form("Form56").show(); });
         a.advance(5000);  // the proctor's box appears
         a.dispatch([&] { a.form("Form56").ctl("Text1").userType("80917"); });
     }},
};

class StateShot : public ::testing::TestWithParam<State> {};

// Each state builds its own fake platform, application and host, so no state leaks into the next.
// The window must be on screen before it is grabbed.
TEST_P(StateShot, Renders) {
    const State& s = GetParam();
    testing_support::FakePlatform fake;
    forms::Application app(fake);
    app::registerWindows(app);
    forms::qt::QtPlatform qtPlatform{forms::IniSettings{}};
    forms::qt::QtHost host(app, qtPlatform);
    s.reach(app);
    forms::Form& form = app.form(s.window);
    ASSERT_TRUE(form.shownState()) << s.window << " is not on screen";
    const QImage img = host.grab(form);
    ASSERT_FALSE(img.isNull());
    // Creates the screenshot directory if it is missing. SCREENSHOT_DIR is a string literal joined
    // at compile time to the file pattern.
    QDir().mkpath(SCREENSHOT_DIR);
    EXPECT_TRUE(img.save(QString(SCREENSHOT_DIR "/%1.png").arg(s.name)));
}

// Test names may hold only letters, digits and underscores, so each '-' becomes '_':
// "Form11-training" becomes "Form11_training". The saved file keeps the dash.
INSTANTIATE_TEST_SUITE_P(States, StateShot, ::testing::ValuesIn(kStates), [](const auto& info) {
    std::string n = info.param.name;
    for (char& c : n)
        if (c == '-') c = '_';
    return n;
});

}  // namespace
