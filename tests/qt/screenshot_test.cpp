// Every registered window, shown in turn on a fresh program and grabbed to
// <build>/screenshots/<Form>.png: not blank, and as large as its layout says.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QMenuBar>
#include <QWidget>
#include <set>

#include "app/module1.h"
#include "forms/application.h"
#include "forms/qt/form_window.h"
#include "forms/qt/qt_host.h"
#include "forms/qt/units.h"
#include "support/fake_platform.h"

namespace {

// Counts the distinct pixel values over the whole image. More than three is taken to mean the
// window is not blank.
int distinctColours(const QImage& img) {
    std::set<QRgb> seen;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) seen.insert(img.pixel(x, y));
    return static_cast<int>(seen.size());
}

// Runs once for each registered form name.
class Screenshot : public ::testing::TestWithParam<std::string> {};

TEST_P(Screenshot, WindowRendersAtItsLayoutSize) {
    testing_support::FakePlatform fake;
    forms::Application app(fake);
    app::registerWindows(app);
    forms::qt::QtPlatform qtPlatform{forms::IniSettings{}};
    forms::qt::QtHost host(app, qtPlatform);
    forms::Form& form = app.form(GetParam());
    app.dispatch([&] { form.show(); });

    const QImage img = host.grab(form);
    ASSERT_FALSE(img.isNull()) << GetParam() << " is not on screen";
    QDir().mkpath(SCREENSHOT_DIR);
    EXPECT_TRUE(img.save(QString(SCREENSHOT_DIR "/%1.png").arg(QString::fromStdString(GetParam()))));

    EXPECT_GT(distinctColours(img), 3) << GetParam() << " looks blank";
    const forms::WindowLayout& l = form.windowLayout();
    // Drawn smaller on a screen too small to hold it.
    const auto* window = static_cast<forms::qt::FormWindow*>(host.windowOf(form));
    // The expected size combines the screen scale with the window's own zoom, which is below one
    // when the screen cannot hold the window.
    const forms::qt::Scale scale = forms::qt::Scale::ofScreen().zoomed(window->zoom());
    const auto* bar = window->findChild<QMenuBar*>();
    // The client height excludes the menu bar, so the bar's height is added when the window has
    // one.
    const int menu = bar ? bar->height() : 0;
    // Dividing by devicePixelRatio compares logical pixels; the tolerance of 2 absorbs rounding.
    EXPECT_NEAR(img.width() / img.devicePixelRatio(), scale.px(l.clientWidth), 2);
    EXPECT_NEAR(img.height() / img.devicePixelRatio(), scale.px(l.clientHeight) + menu, 2);
}

// Builds a throwaway application only to list the registered forms when the tests are
// instantiated.
std::vector<std::string> windowNames() {
    testing_support::FakePlatform fake;
    forms::Application app(fake);
    app::registerWindows(app);
    return app.formNames();
}

INSTANTIATE_TEST_SUITE_P(Windows, Screenshot, ::testing::ValuesIn(windowNames()),
                         [](const auto& info) { return info.param; });

}  // namespace
