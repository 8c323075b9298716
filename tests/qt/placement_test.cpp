// Windows open where their layouts put them, but always on the screen: a
// window that would stick out is moved in, one larger than the screen starts
// at the top left of the available area. CTest runs these once more at a
// scale factor of 2, where most windows are larger than the screen.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>

#include "forms/qt/form_window.h"
#include "forms/qt/units.h"
#include "program.h"

namespace qt_tests {
namespace {

using forms::qt::keepOnScreen;

struct Placing {
    const char* what;
    QPoint wanted;
    QSize size;
    QPoint placed;
};

TEST(Placement, KeepOnScreenMovesTheLeastThatKeepsTheWindowOnIt) {
    const QRect available(0, 30, 800, 570);  // a panel along the top
    const Placing cases[] = {
        {"inside stays", {100, 100}, {300, 200}, {100, 100}},
        {"title bar under the panel", {100, 0}, {300, 200}, {100, 30}},
        {"off the right", {700, 100}, {300, 200}, {500, 100}},
        {"off the bottom", {100, 500}, {300, 200}, {100, 400}},
        {"off the top left", {-50, -50}, {300, 200}, {0, 30}},
        {"wider than the screen", {200, 100}, {1000, 200}, {0, 100}},
        {"larger than the screen", {200, 100}, {1000, 700}, {0, 30}},
        {"exactly the area", {0, 30}, {800, 570}, {0, 30}},
    };
    for (const Placing& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(keepOnScreen(c.wanted, c.size, available), c.placed);
    }
}

class EveryWindow : public ::testing::TestWithParam<std::string> {};

TEST_P(EveryWindow, OpensOnTheScreenAndWhereItsLayoutSaysWhenThatFits) {
    TheProgram program;
    QWidget* w = program.show(GetParam());
    ASSERT_NE(w, nullptr);
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect frame = w->frameGeometry();
    const auto where = [&] { return "frame at " + std::to_string(frame.x()) + "," + std::to_string(frame.y()); };
    // Along each side: within the area, or from its start when the window is larger.
    if (frame.width() <= available.width()) {
        EXPECT_TRUE(frame.left() >= available.left() && frame.right() <= available.right()) << where();
    } else {
        EXPECT_EQ(frame.left(), available.left());
    }
    if (frame.height() <= available.height()) {
        EXPECT_TRUE(frame.top() >= available.top() && frame.bottom() <= available.bottom()) << where();
    } else {
        EXPECT_EQ(frame.top(), available.top());
    }
    const forms::WindowLayout& l = program.app.form(GetParam()).windowLayout();
    if (l.left < 0 || l.top < 0) return;
    const forms::qt::Scale scale = forms::qt::Scale::ofScreen();
    const QRect wanted(QPoint(scale.px(l.left), scale.px(l.top)), frame.size());
    if (available.contains(wanted)) {
        EXPECT_EQ(frame.topLeft(), wanted.topLeft());
    }
}

INSTANTIATE_TEST_SUITE_P(Placement, EveryWindow, ::testing::ValuesIn(registeredWindowNames()),
                         [](const auto& info) { return info.param; });

// The task window opens where its layout says (2565, 3135 twips) on a screen that holds it there.
TEST(Placement, TaskWindowOpensAtItsLayoutPlace) {
    TheProgram program;
    QWidget* w = program.show("Form16");
    ASSERT_NE(w, nullptr);
    const forms::qt::Scale scale = forms::qt::Scale::ofScreen();
    const QRect wanted(QPoint(scale.px(2565), scale.px(3135)), w->frameGeometry().size());
    if (!QGuiApplication::primaryScreen()->availableGeometry().contains(wanted))
        GTEST_SKIP() << "the screen is too small to hold the window at its place";
    EXPECT_EQ(w->frameGeometry().topLeft(), wanted.topLeft());
}

}  // namespace
}  // namespace qt_tests
