// First focus goes to the lowest tab index that can take it; SetFocus from
// code moves it.
#include <QApplication>
#include <QTest>

#include "qt_world.h"

namespace qt_tests {
namespace {

// One first-focus case: a label for test output, a step run on the model before the first show,
// and the objectName expected to hold focus afterwards.
struct FirstFocus {
    const char* what;
    std::function<void(Sample&)> before;
    const char* focused;
};

void PrintTo(const FirstFocus& c, std::ostream* os) { *os << c.what; }

class Focus : public QtWorld, public ::testing::WithParamInterface<FirstFocus> {};

TEST_P(Focus, FirstShownWindowFocusesTheLowestTabIndex) {
    app.dispatch([&] {
        // The step runs in the same dispatch as show, so its enabled, visible or focus changes are
        // already in the model when the window is first built.
        GetParam().before(sample());
        sample().show();
    });
    // Brings the Qt side up to date so the window and its focus widget exist before they are
    // checked.
    host.sync();
    ASSERT_NE(window(), nullptr);
    ASSERT_NE(window()->focusWidget(), nullptr);
    EXPECT_EQ(window()->focusWidget()->objectName(), QString(GetParam().focused));
}

// Test names come from the index ("case0" to "case4") because the descriptions contain spaces.
INSTANTIATE_TEST_SUITE_P(Focus, Focus,
                         ::testing::Values(FirstFocus{"tab 0", [](Sample&) {}, "Text1"},
                                           FirstFocus{"tab 0 disabled", [](Sample& s) { s.ctl("Text1").setEnabled(false); },
                                                      "Text2"},
                                           FirstFocus{"tab 0 and 1 hidden",
                                                      [](Sample& s) {
                                                          s.ctl("Text1").setVisible(false);
                                                          s.ctl("Text2").setVisible(false);
                                                      },
                                                      "Command1"},
                                           FirstFocus{"frame hidden", [](Sample& s) {
                                                          // Check1 is expected here because Option1(0) and
                                                          // Option1(1) come between Command1 and Check1 in the
                                                          // tab order checked below and must be unreachable
                                                          // too.
                                                          s.ctl("Text1").setVisible(false);
                                                          s.ctl("Text2").setVisible(false);
                                                          s.ctl("Command1").setVisible(false);
                                                          s.ctl("Frame1").setVisible(false);
                                                      },
                                                      "Check1"},
                                           FirstFocus{"set from code before showing",
                                                      [](Sample& s) { s.ctl("List1").setFocus(); }, "List1"}),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(QtWorld, SetFocusFromAHandler) {
    Sample& s = shown();
    s.onCommand1 = [](Sample& me) { me.ctl("Combo1").setFocus(); };
    // Qt focus starts on Command1, so ending on Combo1 can only come from the handler's SetFocus.
    widget("Command1")->setFocus();
    app.dispatch([&] { s.ctl("Command1").userClick(); });
    host.sync();
    EXPECT_EQ(window()->focusWidget(), widget("Combo1"));
}

// The control a focused widget belongs to (a combo box focuses its inner line edit).
QString controlOf(QWidget* w) {
    while (w && (w->objectName().isEmpty() || w->objectName().startsWith("qt_"))) w = w->parentWidget();
    // Skips unnamed widgets and Qt's internal "qt_" children; gives an empty string if no named
    // ancestor exists, including when w is null.
    return w ? w->objectName() : QString();
}

TEST_F(QtWorld, TabKeyFollowsTabIndex) {
    shown();
    window()->activateWindow();
    // Tab key presses only move focus inside the active window, so the test waits for activation
    // first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window()));
    QStringList order;
    // Nine stops over eight controls, so the last entry shows Tab wrapping back to Text1.
    for (int i = 0; i < 9; ++i) {
        order << controlOf(QApplication::focusWidget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(order, (QStringList{"Text1", "Text2", "Command1", "Option1(0)", "Option1(1)", "Check1", "List1",
                                  "Combo1", "Text1"}));
}

}  // namespace
}  // namespace qt_tests
