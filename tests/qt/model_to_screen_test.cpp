// A change in the model reaches its widget on the next sync, and only a
// changed widget is rewritten.
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QCheckBox>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <functional>

#include "forms/qt/painted.h"
#include "qt_world.h"

namespace qt_tests {
namespace {

template <class W>
W* find(QWidget* window, const char* name) {
    // findChild searches the window's whole tree of descendants, matching the object name that the
    // host gives each control's widget.
    W* w = window->findChild<W*>(QString::fromUtf8(name));
    // The failure is recorded without stopping the test, so the message names the missing control
    // before the caller uses the result.
    if (!w) ADD_FAILURE() << "no widget " << name;
    return w;
}

// One parameterised case: a change to the model, and a check on the rendered window after the next
// sync.
struct ModelChange {
    const char* what;
    std::function<void(Sample&)> change;
    std::function<void(QWidget* window)> check;
};

// gtest prints a parameter this way, so a failing case shows its description rather than raw
// bytes.
void PrintTo(const ModelChange& c, std::ostream* os) { *os << c.what; }

class ModelToScreen : public QtWorld, public ::testing::WithParamInterface<ModelChange> {};

TEST_P(ModelToScreen, ReachesTheWidgetOnSync) {
    Sample& s = shown();
    const ModelChange& c = GetParam();
    // The change runs inside dispatch, as a handler's would, and the screen is not expected to
    // change until sync.
    app.dispatch([&] { c.change(s); });
    host.sync();
    c.check(window());
}

const ModelChange kChanges[] = {
    {"label caption keeps spaces and a literal ampersand",
     [](Sample& s) { s.ctl("Label1").setCaption("  新的  说明 & 更多"); },
     [](QWidget* w) {
         EXPECT_EQ(find<forms::qt::LabelSurface>(w, "Label1")->look().text, QString::fromUtf8("  新的  说明 & 更多"));
     }},
    {"window caption",
     [](Sample& s) { s.setCaption("另一个标题"); },
     [](QWidget* w) { EXPECT_EQ(w->windowTitle(), QString::fromUtf8("另一个标题")); }},
    {"multi-line text with CR LF shows as lines",
     [](Sample& s) { s.ctl("Text1").setText("第一行\r\n第二行\r\n"); },
     [](QWidget* w) {
         auto* e = find<QTextEdit>(w, "Text1");
         // The model's CR LF pairs become the editor's single line breaks.
         EXPECT_EQ(e->toPlainText(), QString::fromUtf8("第一行\n第二行\n"));
         // Two lines plus the trailing break give three blocks; the last one is empty.
         EXPECT_EQ(e->document()->blockCount(), 3);
     }},
    {"single-line text",
     [](Sample& s) { s.ctl("Text2").setText("abc\u3000"); },
     [](QWidget* w) { EXPECT_EQ(find<QLineEdit>(w, "Text2")->text(), QString::fromUtf8("abc\u3000")); }},
    {"disabled button",
     [](Sample& s) { s.ctl("Command1").setEnabled(false); },
     [](QWidget* w) { EXPECT_FALSE(find<QPushButton>(w, "Command1")->isEnabled()); }},
    {"hidden button",
     [](Sample& s) { s.ctl("Command1").setVisible(false); },
     [](QWidget* w) { EXPECT_TRUE(find<QPushButton>(w, "Command1")->isHidden()); }},
    {"font size of a label and of a text box",
     [](Sample& s) {
         s.ctl("Label1").setFontSize(14);
         // A fractional size must survive unrounded, so the check compares doubles.
         s.ctl("Text1").setFontSize(15.75);
     },
     [](QWidget* w) {
         EXPECT_DOUBLE_EQ(find<QWidget>(w, "Label1")->font().pointSizeF(), 14.0);
         EXPECT_DOUBLE_EQ(find<QWidget>(w, "Text1")->font().pointSizeF(), 15.75);
     }},
    {"alignment restyles the whole text",
     [](Sample& s) {
         s.ctl("Text1").setText("一\r\n二");
         // The text is set first so that the alignment must reach both blocks it splits into, not
         // only the first.
         s.ctl("Text1").setAlignment(Align::Center);
     },
     [](QWidget* w) {
         const QTextDocument* doc = find<QTextEdit>(w, "Text1")->document();
         // Every block is checked, so a format applied only to the current block fails on the
         // second line.
         for (QTextBlock b = doc->begin(); b != doc->end(); b = b.next())
             EXPECT_EQ(b.blockFormat().alignment(), Qt::AlignHCenter) << b.text().toStdString();
     }},
    {"option selected from code clears its sibling",
     [](Sample& s) {
         s.ctl("Option1", 0).setValue(true);
         // Selecting index 1 after index 0 must leave only one member of the group checked, even
         // though both changes come from code.
         s.ctl("Option1", 1).setValue(true);
     },
     [](QWidget* w) {
         EXPECT_FALSE(find<QRadioButton>(w, "Option1(0)")->isChecked());
         EXPECT_TRUE(find<QRadioButton>(w, "Option1(1)")->isChecked());
     }},
    {"check box value",
     [](Sample& s) { s.ctl("Check1").setValue(true); },
     [](QWidget* w) { EXPECT_TRUE(find<QCheckBox>(w, "Check1")->isChecked()); }},
    {"list items and index",
     [](Sample& s) {
         s.ctl("List1").addItem("四");
         // Index 3 is the newly added fourth item, and the count of four implies that the shown
         // list starts with three.
         s.ctl("List1").setListIndex(3);
     },
     [](QWidget* w) {
         auto* l = find<QListWidget>(w, "List1");
         ASSERT_EQ(l->count(), 4);
         EXPECT_EQ(l->item(3)->text(), QString::fromUtf8("四"));
         EXPECT_EQ(l->currentRow(), 3);
     }},
    {"combo text that names no item",
     [](Sample& s) { s.ctl("Combo1").setText("第9套"); },
     [](QWidget* w) { EXPECT_EQ(find<QComboBox>(w, "Combo1")->currentText(), QString::fromUtf8("第9套")); }},
    {"combo index from code",
     [](Sample& s) { s.ctl("Combo1").setListIndex(1); },
     [](QWidget* w) {
         auto* c = find<QComboBox>(w, "Combo1");
         EXPECT_EQ(c->currentIndex(), 1);
         // Index 1 is the second item, so the edit shows that item's text.
         EXPECT_EQ(c->currentText(), QString::fromUtf8("第2套"));
     }},
    {"menu item caption and enabled",
     [](Sample& s) {
         s.ctl("OpenItem").setCaption("打开文件");
         s.ctl("OpenItem").setEnabled(false);
     },
     [](QWidget* w) {
         auto* a = find<QAction>(w, "OpenItem");
         EXPECT_EQ(a->text(), QString::fromUtf8("打开文件"));
         EXPECT_FALSE(a->isEnabled());
     }},
    {"disabled window",
     [](Sample& s) { s.setEnabled(false); },
     [](QWidget* w) { EXPECT_FALSE(w->isEnabled()); }},
    {"moved control, in pixels at 96 dpi",
     [](Sample& s) { s.ctl("Command1").move(3000, 3015, 600, 300); },
     [](QWidget* w) { EXPECT_EQ(find<QWidget>(w, "Command1")->geometry(), QRect(200, 201, 40, 20)); }},
};

// Test names must be identifiers, and the descriptions contain spaces and other characters, so
// each case is named by its index instead.
INSTANTIATE_TEST_SUITE_P(Sync, ModelToScreen, ::testing::ValuesIn(kChanges),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

// Rewriting an unchanged box would put the user's caret back at the start.
TEST_F(QtWorld, TypingKeepsTheCaretWhereTheUserLeftIt) {
    shown();
    auto* edit = widget<QTextEdit>("Text1");
    ASSERT_NE(edit, nullptr);
    // After typing, the caret sits at position 3, after the last of the three characters.
    QTest::keyClicks(edit, "abc");
    // The change touches only the label, so this sync must leave the text box as it is.
    app.dispatch([&] { sample().ctl("Label1").setCaption("other change"); });
    host.sync();
    EXPECT_EQ(edit->toPlainText(), QString("abc"));
    EXPECT_EQ(edit->textCursor().position(), 3);
}

// A hidden window is not rewritten, but shows the model's state when it is shown again.
TEST_F(QtWorld, HiddenWindowCatchesUpWhenShownAgain) {
    keepAnotherOpen();
    Sample& s = shown();
    QWidget* before = window();
    // The window is hidden through the model, and the following sync carries that to the screen.
    app.dispatch([&] { s.hide(); });
    host.sync();
    EXPECT_FALSE(before->isVisible());
    // Text2 changes while its window is hidden, so this sync must not rewrite it.
    app.dispatch([&] { s.ctl("Text2").setText("while hidden"); });
    host.sync();
    app.dispatch([&] { s.show(); });
    host.sync();
    // Showing the window again reuses the same Qt window rather than creating a new one.
    ASSERT_EQ(window(), before);
    EXPECT_TRUE(before->isVisible());
    // The change made while hidden appears once the window is shown again.
    EXPECT_EQ(widget<QLineEdit>("Text2")->text(), QString("while hidden"));
}

}  // namespace
}  // namespace qt_tests
