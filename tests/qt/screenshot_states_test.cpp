// Windows in the states a candidate sees them, grabbed to
// <build>/screenshots/<name>.png: the paper in training with a question on
// screen, the results after grading with a mark reviewed, the proctor's
// password typed at the submission.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <functional>

#include "app/module1.h"
#include "forms/application.h"
#include "forms/qt/qt_host.h"
#include "support/fake_platform.h"

namespace {

struct State {
    const char* name;
    const char* window;
    std::function<void(forms::Application&)> reach;
};

void click(forms::Application& a, const char* form, const char* control, int index = -1) {
    a.dispatch([&] { a.form(form).ctl(control, index).userClick(); });
}

void openPaperOne(forms::Application& a) {
    a.dispatch([&] { app::StartUp(a); });
    click(a, "Form50", "Command4");
    click(a, "Form10", "Command2");
}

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
    {"Form56-password", "Form56",
     [](forms::Application& a) {
         a.dispatch([&] { a.form("Form56").show(); });
         a.advance(5000);  // the proctor's box appears
         a.dispatch([&] { a.form("Form56").ctl("Text1").userType("80917"); });
     }},
};

class StateShot : public ::testing::TestWithParam<State> {};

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
    QDir().mkpath(SCREENSHOT_DIR);
    EXPECT_TRUE(img.save(QString(SCREENSHOT_DIR "/%1.png").arg(s.name)));
}

INSTANTIATE_TEST_SUITE_P(States, StateShot, ::testing::ValuesIn(kStates), [](const auto& info) {
    std::string n = info.param.name;
    for (char& c : n)
        if (c == '-') c = '_';
    return n;
});

}  // namespace
