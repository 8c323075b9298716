// Windows come and go with the model: built when first shown, kept while
// hidden, discarded on unload and rebuilt from the layout on the next show.
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include "app/module1.h"
#include "forms/qt/painted.h"
#include "qt_world.h"

namespace qt_tests {
namespace {

TEST_F(QtWorld, LoadedHiddenWindowIsNotBuilt) {
    app.dispatch([&] { sample().load(); });
    host.sync();
    EXPECT_EQ(window(), nullptr);
}

TEST_F(QtWorld, UnloadDiscardsTheWindowAndShowRebuildsIt) {
    keepAnotherOpen();
    Sample& s = shown();
    app.dispatch([&] { s.ctl("Text2").setText("typed"); });
    host.sync();
    QPointer<QWidget> first = window();
    app.dispatch([&] { s.unload(); });
    host.sync();
    EXPECT_EQ(window(), nullptr);
    EXPECT_FALSE(first->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());

    app.dispatch([&] { s.show(); });
    host.sync();
    ASSERT_NE(window(), nullptr);
    EXPECT_TRUE(window()->isVisible());
    EXPECT_EQ(widget<QLineEdit>("Text2")->text(), QString());  // from the layout again
}

// Unloaded and shown again within one event: the same model window, a new load.
TEST_F(QtWorld, ReloadWithinOneEventRebuilds) {
    Sample& s = shown();
    app.dispatch([&] { s.ctl("Label1").setCaption("changed"); });
    host.sync();
    QWidget* first = window();
    app.dispatch([&] {
        s.unload();
        s.show();
    });
    host.sync();
    ASSERT_NE(window(), nullptr);
    EXPECT_NE(window(), first);
    EXPECT_EQ(widget<forms::qt::LabelSurface>("Label1")->look().text, QString::fromUtf8("标签"));
}

class Program : public ::testing::Test {
public:
    Program() : qtPlatform(IniSettings{}), host(app, qtPlatform) { app::registerWindows(app); }
    testing_support::FakePlatform fake;
    Application app{fake};
    forms::qt::QtPlatform qtPlatform;
    forms::qt::QtHost host;
};

TEST_F(Program, StartBuildsOnlyTheMainWindow) {
    app.dispatch([&] { app::StartUp(app); });
    host.sync();
    int built = 0;
    for (const std::string& name : app.formNames())
        if (app.knows(name) && host.windowOf(app.form(name))) ++built;
    EXPECT_EQ(built, 1);
    ASSERT_NE(host.windowOf(app.form("Form50")), nullptr);
    EXPECT_TRUE(host.windowOf(app.form("Form50"))->isVisible());
}

// 退出 ends the program: the event loop returns and no window stays on screen.
TEST_F(Program, QuitButtonEndsTheEventLoop) {
    app.dispatch([&] { app::StartUp(app); });
    host.sync();
    QPointer<QWidget> main = host.windowOf(app.form("Form50"));
    QTimer::singleShot(0, [&] { main->findChild<QPushButton*>("Command3")->click(); });
    QTimer::singleShot(5000, [] { QApplication::exit(99); });  // a hang fails instead of blocking
    EXPECT_EQ(host.run(), 0);
    EXPECT_TRUE(app.ended());
    EXPECT_TRUE(main.isNull() || !main->isVisible());
}

// Closing the last window leaves none on screen, which ends the program.
TEST_F(Program, ClosingTheLastWindowEndsTheEventLoop) {
    Form& dialog = app.form("Form29");
    app.dispatch([&] { dialog.show(); });
    host.sync();
    QTimer::singleShot(0, [&] { host.windowOf(dialog)->close(); });
    QTimer::singleShot(5000, [] { QApplication::exit(99); });
    EXPECT_EQ(host.run(), 0);
    EXPECT_TRUE(app.ended());
}

}  // namespace
}  // namespace qt_tests
