// What the user does to a widget arrives in the model as the control's own event.
#include <QAction>
#include <QApplication>
#include <QInputMethodEvent>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "qt_world.h"

namespace qt_tests {
namespace {

using Events = std::vector<std::string>;

// QTest's double click is the second press of a pair: press, double click,
// release. A user's double click is a click followed by that.
void doubleClick(QWidget* w, QPoint at = {}) {
    QTest::mouseClick(w, Qt::LeftButton, {}, at);
    QTest::mouseDClick(w, Qt::LeftButton, {}, at);
}

TEST_F(QtWorld, ButtonAndLabelClicks) {
    Sample& s = shown();
    QTest::mouseClick(widget("Command1"), Qt::LeftButton);
    QTest::mouseClick(widget("Label1"), Qt::LeftButton);
    doubleClick(widget("Label1"));
    EXPECT_EQ(s.events, (Events{"Command1 Click", "Label1 Click", "Label1 Click", "Label1 DblClick"}));
}

TEST_F(QtWorld, LabelClickNeedsPressAndReleaseInside) {
    Sample& s = shown();
    QWidget* label = widget("Label1");
    QTest::mousePress(label, Qt::LeftButton);
    QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(label->width() + 5, 2));
    EXPECT_TRUE(s.events.empty());
}

// The model, not Qt, selects: clicking the selected option keeps it selected
// and still fires, and a click on the other one clears the first.
TEST_F(QtWorld, OptionClicksFollowTheModel) {
    Sample& s = shown();
    auto* first = widget<QRadioButton>("Option1(0)");
    auto* second = widget<QRadioButton>("Option1(1)");
    QTest::mouseClick(first, Qt::LeftButton);
    QTest::mouseClick(first, Qt::LeftButton);
    EXPECT_TRUE(first->isChecked());
    QTest::mouseClick(second, Qt::LeftButton);
    EXPECT_FALSE(first->isChecked());
    EXPECT_TRUE(second->isChecked());
    EXPECT_TRUE(s.ctl("Option1", 1).value());
    EXPECT_FALSE(s.ctl("Option1", 0).value());
    EXPECT_EQ(s.events, (Events{"Option1(0) Click", "Option1(0) Click", "Option1(1) Click"}));
}

TEST_F(QtWorld, CheckBoxClickTogglesTheModelValue) {
    Sample& s = shown();
    auto* box = widget<QCheckBox>("Check1");
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_TRUE(s.ctl("Check1").value());
    EXPECT_TRUE(box->isChecked());
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_FALSE(s.ctl("Check1").value());
    EXPECT_FALSE(box->isChecked());
    EXPECT_EQ(s.events, (Events{"Check1 Click", "Check1 Click"}));
}

TEST_F(QtWorld, ListClickPicksAndDoubleClickFires) {
    Sample& s = shown();
    auto* list = widget<QListWidget>("List1");
    const QPoint second = list->visualItemRect(list->item(1)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second);
    EXPECT_EQ(s.ctl("List1").listIndex(), 1);
    doubleClick(list->viewport(), list->visualItemRect(list->item(2)).center());
    EXPECT_EQ(s.events, (Events{"List1 Click 1", "List1 Click 2", "List1 DblClick"}));
}

// Typing into a combo box sets its text silently; picking an item fires Click.
TEST_F(QtWorld, ComboTypingIsSilentAndPickingFires) {
    Sample& s = shown();
    auto* combo = widget<QComboBox>("Combo1");
    QInputMethodEvent typed;  // Chinese arrives from the input method
    typed.setCommitString(QString::fromUtf8("第7"));
    QApplication::sendEvent(combo->lineEdit(), &typed);
    EXPECT_EQ(s.ctl("Combo1").text(), "第7");
    EXPECT_TRUE(s.events.empty());
    combo->lineEdit()->clear();
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(s.ctl("Combo1").listIndex(), 0);
    EXPECT_EQ(s.events, (Events{"Combo1 Click 第1套"}));
}

TEST_F(QtWorld, TypingInAMultiLineBoxArrivesWithCrLf) {
    Sample& s = shown();
    auto* edit = widget<QTextEdit>("Text1");
    QTest::keyClicks(edit, "ab");
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyClicks(edit, "c ");
    EXPECT_EQ(s.ctl("Text1").text(), "ab\r\nc ");
    EXPECT_EQ(s.events.size(), 5u);  // one Change per key
}

TEST_F(QtWorld, TypingInASingleLineBox) {
    Sample& s = shown();
    QTest::keyClicks(widget<QLineEdit>("Text2"), "x y");
    EXPECT_EQ(s.ctl("Text2").text(), "x y");
}

TEST_F(QtWorld, MenuItemClick) {
    Sample& s = shown();
    auto* item = window()->findChild<QAction*>("OpenItem");
    ASSERT_NE(item, nullptr);
    item->trigger();
    EXPECT_EQ(s.events, (Events{"OpenItem Click"}));
}

// A locked box is read-only: keys change neither the widget nor the model.
TEST_F(QtWorld, LockedBoxIgnoresTyping) {
    Sample& s = shown();
    app.dispatch([&] {
        s.ctl("Text1").setText("fixed");
        s.ctl("Text1").setLocked(true);
    });
    host.sync();
    QTest::keyClicks(widget<QTextEdit>("Text1"), "zz");
    EXPECT_EQ(s.ctl("Text1").text(), "fixed");
    EXPECT_EQ(widget<QTextEdit>("Text1")->toPlainText(), QString("fixed"));
}

// The default close of a window hides and unloads it; its widgets go.
TEST_F(QtWorld, TitleBarCloseRunsTheWindowsOwnClose) {
    keepAnotherOpen();
    Sample& s = shown();
    EXPECT_FALSE(window()->close());  // Qt never closes it by itself
    EXPECT_FALSE(s.isLoaded());
    EXPECT_EQ(window(), nullptr);
}

// A window that declares its own close: the model runs it, Qt does nothing.
class Guarded : public Sample {
public:
    using Sample::Sample;
    void Form_TitleClose() override { events.push_back("TitleClose"); }
};

TEST_F(QtWorld, TitleBarCloseOfAWindowThatStaysOpen) {
    app.registerForm<Guarded>("Guarded");
    auto& g = app.form<Guarded>();
    app.dispatch([&] { g.show(); });
    host.sync();
    QWidget* w = host.windowOf(g);
    ASSERT_NE(w, nullptr);
    w->close();
    EXPECT_EQ(g.events, (Events{"TitleClose"}));
    EXPECT_TRUE(w->isVisible());
}

// A click that reaches a widget of an unloaded window must not touch the
// released controls nor load the window again.
TEST_F(QtWorld, InputToAnUnloadedWindowIsDropped) {
    keepAnotherOpen();
    Sample& s = shown();
    QPointer<QPushButton> stale = widget<QPushButton>("Command1");
    app.dispatch([&] { s.unload(); });
    host.sync();
    ASSERT_FALSE(stale.isNull());  // released only once control returns to the event loop
    stale->click();
    EXPECT_FALSE(s.isLoaded());
    EXPECT_TRUE(s.events.empty());
}

// A handler that unloads its own window runs to its end and the window goes.
TEST_F(QtWorld, HandlerUnloadingItsOwnWindow) {
    Sample& s = shown();
    s.onCommand1 = [](Sample& me) {
        me.hide();
        me.unload();
        me.app().form("Other").show();
    };
    QPointer<QWidget> old = window();
    QTest::mouseClick(widget("Command1"), Qt::LeftButton);
    EXPECT_EQ(host.windowOf(s), nullptr);
    ASSERT_NE(host.windowOf(app.form("Other")), nullptr);
    EXPECT_TRUE(host.windowOf(app.form("Other"))->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(old.isNull());
}

}  // namespace
}  // namespace qt_tests
