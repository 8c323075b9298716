// The application clock follows real time. Timers never tick while a handler
// runs, also inside a message box's own event loop; the ticks that fell due
// meanwhile run once the handler has ended.
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "forms/qt/painted.h"
#include "qt_world.h"

namespace qt_tests {
namespace {

TEST_F(QtWorld, TimersTickInRealTimeAndTheScreenFollows) {
    Sample& s = shown();
    app.dispatch([&] { s.ctl("Timer1").setEnabled(true); });
    host.sync();
    QTest::qWait(550);
    EXPECT_GE(s.ticks, 3);
    EXPECT_LE(s.ticks, 6);
    auto* label = widget<forms::qt::LabelSurface>("Label1");
    EXPECT_EQ(label->look().text, QString("tick %1").arg(s.ticks));
}

// With the Qt platform as the application's own, a handler's message box runs
// a nested event loop: the screen is current behind it and no timer ticks.
class Modal : public ::testing::Test {
public:
    Modal() : qtPlatform(IniSettings{}), app(qtPlatform), host(app, qtPlatform) {
        app.registerForm<Sample>("Sample");
    }
    forms::qt::QtPlatform qtPlatform;
    Application app;
    forms::qt::QtHost host;
};

TEST_F(Modal, MessageBoxSeesACurrentScreenAndStopsTheClock) {
    Sample& s = app.form<Sample>();
    Answer answer = Answer::Ok;
    QString labelBehindTheBox;
    int ticksDuringTheBox = -1;
    s.onCommand1 = [&](Sample& me) {
        me.ctl("Label1").setCaption("before the box");
        const int ticks = me.ticks;
        answer = me.app().messageBox("继续吗？", Buttons::YesNo, "提示", Icon::Question);
        ticksDuringTheBox = me.ticks - ticks;
    };
    app.dispatch([&] {
        s.show();
        s.ctl("Timer1").setEnabled(true);
    });
    host.sync();
    QTimer::singleShot(400, [&] {
        auto* label = host.windowOf(s)->findChild<forms::qt::LabelSurface*>("Label1");
        labelBehindTheBox = label->look().text;
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), QString::fromUtf8("继续吗？"));
        box->button(QMessageBox::No)->click();
    });
    QTimer::singleShot(50, [&] { host.windowOf(s)->findChild<QAbstractButton*>("Command1")->click(); });
    QTimer::singleShot(5000, [] { QApplication::exit(99); });
    QTimer::singleShot(700, [] { QApplication::exit(0); });
    EXPECT_EQ(host.run(), 0);
    EXPECT_EQ(answer, Answer::No);
    EXPECT_EQ(labelBehindTheBox, QString("before the box"));
    EXPECT_EQ(ticksDuringTheBox, 0);
    // 100 ms ticks over the 700 ms run, caught up after the box.
    EXPECT_GE(s.ticks, 5);
    EXPECT_LE(s.ticks, 8);
}

}  // namespace
}  // namespace qt_tests
