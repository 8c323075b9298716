// Windows open where their layouts put them, but always whole on the screen,
// their frames included: a window that would stick out is moved in, one
// larger than the screen is drawn smaller, or scrolls where smaller text would
// not be legible. CTest runs these once more at a scale factor of 2 on a small
// screen, and on X under a window manager on screens of several sizes.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <optional>

#include "forms/qt/form_window.h"
#include "forms/qt/units.h"
#include "program.h"

namespace qt_tests {
namespace {

using forms::qt::FormWindow;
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

// Waits until the desktop has shown the window and, where it draws frames,
// framed it. Whether it draws frames at all the first framed window tells:
// none without a window manager.
void waitUntilFramed(QWidget* w) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    if (w->windowFlags() & Qt::FramelessWindowHint) return;
    static std::optional<bool> desktopFrames;
    const auto framed = [w] { return w->frameGeometry() != w->geometry(); };
    if (!desktopFrames) {
        desktopFrames = QTest::qWaitFor(framed, 500);
    } else if (*desktopFrames) {
        ASSERT_TRUE(QTest::qWaitFor(framed, 2000)) << "never framed";
    }
}

QRect onScreen(const QWidget* w) { return {w->mapToGlobal(QPoint(0, 0)), w->size()}; }

std::string describe(const QRect& r) {
    return std::to_string(r.width()) + "x" + std::to_string(r.height()) + " at " + std::to_string(r.x()) + "," +
           std::to_string(r.y());
}

// Scrolls to show as much of `r`, a rectangle of the scrolled client area, as
// the view holds: whole where it fits, else from its top left.
void scrollTo(QScrollArea& scroller, const QRect& r) {
    const QSize view = scroller.viewport()->size();
    scroller.horizontalScrollBar()->setValue(r.width() > view.width() ? r.left() : r.right() + 1 - view.width());
    scroller.verticalScrollBar()->setValue(r.height() > view.height() ? r.top() : r.bottom() + 1 - view.height());
}

// The controls of a shown window that the user cannot see, off the screen's
// available area or outside the window's client area: whole, or where the
// client area scrolls, as much of it as the view holds once scrolled to it.
std::vector<std::string> controlsOutOfReach(const forms::Form& form, const FormWindow& window) {
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    auto* scroller = window.findChild<QScrollArea*>();
    const QWidget* view = scroller ? scroller->viewport() : window.findChild<QWidget*>("client");
    std::vector<std::string> out;
    for (const auto& c : form.loadedControls()) {
        QWidget* w = window.widgetOf(c.get());
        // Menus and timers have no place; a line may run to the window's edges, beyond which its box reaches.
        if (!w || c->kind() == forms::Kind::Line) continue;
        QSize whole = w->size();
        if (scroller) {
            scrollTo(*scroller, QRect(w->mapTo(scroller->widget(), QPoint(0, 0)), w->size()));
            whole = whole.boundedTo(view->size());
        }
        const QRect r = onScreen(w);
        if ((r & onScreen(view) & available).size() != whole)
            out.push_back(w->objectName().toStdString() + " " + describe(r));
    }
    return out;
}

class EveryWindow : public ::testing::TestWithParam<std::string> {};

// Each window opens whole on the screen, its frame included, with every
// control in view or scrolled to; a window drawn smaller than its layout is
// drawn just small enough, filling the screen along one side.
TEST_P(EveryWindow, OpensWithEveryControlOnTheScreen) {
    TheProgram program;
    auto* w = static_cast<FormWindow*>(program.show(GetParam()));
    ASSERT_NE(w, nullptr);
    waitUntilFramed(w);
    const forms::Form& form = program.app.form(GetParam());
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    // The desktop may still be moving it where it was told to go.
    const auto settled = [&] { return available.contains(w->frameGeometry()) && controlsOutOfReach(form, *w).empty(); };
    if (!QTest::qWaitFor(settled, 1000)) ADD_FAILURE() << "not whole on the screen after a second";
    EXPECT_TRUE(available.contains(w->frameGeometry()))
        << "frame " << describe(w->frameGeometry()) << " on " << describe(available);
    for (const std::string& c : controlsOutOfReach(form, *w)) ADD_FAILURE() << "out of reach: " << c;
    const bool scrolls = w->findChild<QScrollArea*>() != nullptr;
    if (w->zoom() < 1 && !scrolls) {
        const QSize frame = w->frameGeometry().size();
        const int slack = 2 + available.height() / 100;
        EXPECT_TRUE(frame.width() >= available.width() - slack || frame.height() >= available.height() - slack)
            << "drawn at " << w->zoom() << ", frame " << describe(w->frameGeometry());
    }
    const forms::WindowLayout& l = program.app.form(GetParam()).windowLayout();
    double smallest = l.font.size;
    for (const auto& c : form.loadedControls()) {
        const double size = c->state().font.size > 0 ? c->state().font.size : l.font.size;
        smallest = std::min(smallest, size);
        if (QWidget* cw = w->widgetOf(c.get())) {
            EXPECT_LE(cw->font().pointSizeF(), size * w->zoom() + 0.01) << cw->objectName().toStdString();
        }
    }
    if (scrolls) {
        // Only where its smallest text, drawn any smaller, would be less than 12 device pixels an em.
        const QScreen* screen = QGuiApplication::primaryScreen();
        EXPECT_NEAR(smallest * screen->logicalDotsPerInch() / 72 * w->zoom() * screen->devicePixelRatio(), 12, 0.1);
    }
}

// Where the layout puts a window and it fits there, it opens there.
TEST_P(EveryWindow, OpensWhereItsLayoutSaysWhenThatFits) {
    TheProgram program;
    QWidget* w = program.show(GetParam());
    ASSERT_NE(w, nullptr);
    const forms::WindowLayout& l = program.app.form(GetParam()).windowLayout();
    if (l.left < 0 || l.top < 0) return;
    waitUntilFramed(w);
    const forms::qt::Scale scale = forms::qt::Scale::ofScreen();
    const QRect wanted(QPoint(scale.px(l.left), scale.px(l.top)), w->frameGeometry().size());
    if (QGuiApplication::primaryScreen()->availableGeometry().contains(wanted)) {
        EXPECT_EQ(w->frameGeometry().topLeft(), wanted.topLeft());
    }
}

INSTANTIATE_TEST_SUITE_P(Placement, EveryWindow, ::testing::ValuesIn(registeredWindowNames()),
                         [](const auto& info) { return info.param; });

// The task window opens where its layout says (2565, 3135 twips) on a screen that holds it there.
TEST(Placement, TaskWindowOpensAtItsLayoutPlace) {
    TheProgram program;
    QWidget* w = program.show("Form16");
    ASSERT_NE(w, nullptr);
    waitUntilFramed(w);
    const forms::qt::Scale scale = forms::qt::Scale::ofScreen();
    const QRect wanted(QPoint(scale.px(2565), scale.px(3135)), w->frameGeometry().size());
    if (!QGuiApplication::primaryScreen()->availableGeometry().contains(wanted))
        GTEST_SKIP() << "the screen is too small to hold the window at its place";
    EXPECT_EQ(w->frameGeometry().topLeft(), wanted.topLeft());
}

}  // namespace
}  // namespace qt_tests
