// Pasting into a text box or an editable combo box, by every way a user
// pastes: text arrives in the model as if typed; a clipboard without text
// inserts nothing and leaves the box as it was. An empty clipboard of a real X
// display once ended the program, so these tests also run on xcb (under Xvfb).
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTextEdit>
#include <functional>
#include <memory>

#include "program.h"
#include "qt_world.h"

namespace qt_tests {
namespace {

void emptyClipboards() {
    QApplication::clipboard()->clear(QClipboard::Clipboard);
    if (QApplication::clipboard()->supportsSelection()) QApplication::clipboard()->clear(QClipboard::Selection);
}

// The widget that takes the keys and the mouse: a combo box's own line edit.
QWidget* editOf(QWidget* w) {
    if (auto* combo = qobject_cast<QComboBox*>(w)) return combo->lineEdit();
    return w;
}

QWidget* mouseTarget(QWidget* edit) {
    if (auto* area = qobject_cast<QTextEdit*>(edit)) return area->viewport();
    return edit;
}

// The paste item of the edit's own context menu, triggered when it is enabled;
// false when it is disabled.
bool pasteFromContextMenu(QWidget* edit) {
    std::unique_ptr<QMenu> menu;
    if (auto* area = qobject_cast<QTextEdit*>(edit)) menu.reset(area->createStandardContextMenu());
    if (auto* line = qobject_cast<QLineEdit*>(edit)) menu.reset(line->createStandardContextMenu());
    QAction* paste = nullptr;  // the line edit's items have no object names; Qt's own texts are untranslated here
    for (QAction* a : menu ? menu->actions() : QList<QAction*>())
        if (a->text().remove('&').startsWith("Paste")) paste = a;
    if (!paste) ADD_FAILURE() << "no paste item";
    if (!paste || !paste->isEnabled()) return false;
    paste->trigger();
    return true;
}

struct Way {
    const char* name;
    QClipboard::Mode from;
    std::function<void(QWidget* edit)> paste;
};

const Way kWays[] = {
    {"Ctrl+V", QClipboard::Clipboard, [](QWidget* e) { QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier); }},
    {"Shift+Insert", QClipboard::Clipboard, [](QWidget* e) { QTest::keyClick(e, Qt::Key_Insert, Qt::ShiftModifier); }},
    {"context menu", QClipboard::Clipboard, [](QWidget* e) { pasteFromContextMenu(e); }},
    {"middle click", QClipboard::Selection,
     [](QWidget* e) { QTest::mouseClick(mouseTarget(e), Qt::MiddleButton, {}, QPoint(4, 4)); }},
};

const char* const kBoxes[] = {"Text1", "Text2", "Combo1"};

class Paste : public QtWorld {
protected:
    // Each box of Sample holds "ab", all selected, and has the focus.
    QWidget* prepared(const char* name) {
        Sample& s = shown();
        app.dispatch([&] {
            s.ctl(name).setText("ab");
            s.ctl(name).setFocus();
        });
        host.sync();
        window()->activateWindow();
        QWidget* edit = editOf(widget(name));
        edit->setFocus();
        if (auto* area = qobject_cast<QTextEdit*>(edit)) area->selectAll();
        if (auto* line = qobject_cast<QLineEdit*>(edit)) line->selectAll();
        return edit;
    }
    // Each box by each way of pasting this platform has (middle click only where X has a selection).
    void forEachPaste(const std::function<void(const char* box, const Way& way, QWidget* edit)>& check) {
        for (const char* box : kBoxes) {
            for (const Way& way : kWays) {
                if (way.from == QClipboard::Selection && !QApplication::clipboard()->supportsSelection()) continue;
                SCOPED_TRACE(std::string(box) + " " + way.name);
                check(box, way, prepared(box));
            }
        }
    }
};

TEST_F(Paste, AnEmptyClipboardInsertsNothing) {
    forEachPaste([&](const char* box, const Way& way, QWidget* edit) {
        emptyClipboards();
        way.paste(edit);
        EXPECT_EQ(sample().ctl(box).text(), "ab");
    });
}

TEST_F(Paste, TextArrivesAsTyped) {
    forEachPaste([&](const char* box, const Way& way, QWidget* edit) {
        emptyClipboards();
        QApplication::clipboard()->setText(QString::fromUtf8("粘贴"), way.from);
        way.paste(edit);
        // Middle click inserts where it points; the other ways replace the selection.
        const std::string text = sample().ctl(box).text();
        EXPECT_NE(text.find("粘贴"), std::string::npos) << text;
        EXPECT_EQ(way.from == QClipboard::Selection, text.find("ab") != std::string::npos) << text;
    });
    emptyClipboards();
}

// Line breaks pasted into a multi-line box reach the model as CR LF, however the clipboard held them.
TEST_F(Paste, LineBreaksOfAMultiLineBoxBecomeCrLf) {
    QWidget* edit = prepared("Text1");
    QApplication::clipboard()->setText(QString::fromUtf8("一\r\n二\n三"));
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(sample().ctl("Text1").text(), "一\r\n二\r\n三");
    emptyClipboards();
}

// As a user met it: the set chooser's description box, Ctrl+V, nothing on the clipboard.
TEST(PasteIntoTheProgram, EmptyClipboardIntoTheSetChoosersDescription) {
    TheProgram program;
    Application& app = program.app;
    app.dispatch([&] { app::StartUp(app); });
    app.dispatch([&] { app.form("Form50").ctl("Command4").userClick(); });
    program.host.sync();
    QWidget* chooser = program.host.windowOf(app.form("Form10"));
    ASSERT_NE(chooser, nullptr);
    auto* text = chooser->findChild<QTextEdit*>("Text1");
    ASSERT_NE(text, nullptr);
    const std::string before = app.form("Form10").ctl("Text1").text();
    emptyClipboards();
    QTest::mouseClick(text->viewport(), Qt::LeftButton);
    QTest::keyClick(text, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(app.form("Form10").ctl("Text1").text(), before);
    EXPECT_TRUE(chooser->isVisible());
}

}  // namespace
}  // namespace qt_tests
