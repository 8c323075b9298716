// Wrapped text never breaks inside a word that Chinese text holds whole, a run
// of Latin letters, digits and ASCII signs ("C++", "p->next", "3.14"), at
// whatever width, unless the word alone is wider than the line; Chinese text
// still breaks between its characters and Latin text at its spaces.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QFontMetricsF>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

#include "forms/qt/fonts.h"
#include "forms/qt/wrapped_text.h"
#include "program.h"
#include "qt_world.h"

namespace qt_tests {
namespace {

using forms::qt::WrappedText;

QString u(const char* s) { return QString::fromUtf8(s); }

QFont songti12() { return forms::qt::toQFont({"宋体", 12, false}, {}); }

struct WholeWord {
    const char* what;
    const char* text;
    const char* word;
    const char* piece;  // the word with what Unicode's rules keep to it: the least a line must hold
};

void PrintTo(const WholeWord& c, std::ostream* os) { *os << c.what; }

class WholeWords : public ::testing::TestWithParam<WholeWord> {};

// At every width that holds the word, some line holds it whole, and the lines
// together are the text, none wider than the width.
TEST_P(WholeWords, StayOnOneLineAtEveryWidth) {
    const QString text = u(GetParam().text), word = u(GetParam().word);
    const QFont font = songti12();
    const QFontMetricsF m(font);
    for (int width = static_cast<int>(std::ceil(m.horizontalAdvance(u(GetParam().piece))));
         width <= m.horizontalAdvance(text); ++width) {
        const WrappedText wrapped(text, font, width, Qt::AlignLeft);
        EXPECT_EQ(wrapped.lines().join(QString()), text) << "at " << width << " px";
        const bool whole = std::any_of(wrapped.lines().begin(), wrapped.lines().end(),
                                       [&](const QString& line) { return line.contains(word); });
        EXPECT_TRUE(whole) << "at " << width << " px: " << wrapped.lines().join(u(" / ")).toStdString();
        EXPECT_LE(wrapped.widest(), width + 0.01) << "at " << width << " px";
    }
}

INSTANTIATE_TEST_SUITE_P(LineBreaks, WholeWords,
                         ::testing::Values(WholeWord{"the language's name", "函数是C++程序的基本单位", "C++", "C++程"},
                                           WholeWord{"an increment", "然后执行i++语句", "i++", "i++语"},
                                           WholeWord{"a member through a pointer", "访问p->next成员", "p->next", "p->next"},
                                           WholeWord{"a path", "打开a/b/c文件", "a/b/c", "a/b/c"},
                                           WholeWord{"an identifier", "定义变量int_count并赋值", "int_count", "int_count"},
                                           WholeWord{"a member of a member", "结构成员a1.z的值", "a1.z", "a1.z"},
                                           WholeWord{"a number", "圆周率取3.14即可", "3.14", "3.14"},
                                           WholeWord{"a keyword", "关键字int表示整型", "int", "int"}),
                         [](const auto& info) {
                             std::string name = info.param.what;
                             std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
                             return name;
                         });

struct Wrapping {
    const char* what;
    const char* text;
    double ems;  // the line's width, in ems of the font
    std::vector<const char*> lines;
};

// What the rule leaves as it was: words wider than the line, Chinese text, spaces.
TEST(LineBreaks, BreakAsBeforeWhereNoWordWouldStayWhole) {
    const Wrapping cases[] = {
        {"a word wider than the line", "值C++C++C++", 3, {"值C+", "+C++C+", "+"}},
        {"a word whose piece is wider than the line", "函数是C++程序", 2, {"函数", "是C+", "+程", "序"}},
        {"Chinese text between any two characters", "甲乙丙丁戊", 2, {"甲乙", "丙丁", "戊"}},
        {"Latin text at its spaces", "int main void", 4.5, {"int main ", "void"}},
    };
    const QFont font = songti12();
    const qreal em = forms::qt::lineHeight(font);
    for (const Wrapping& c : cases) {
        SCOPED_TRACE(c.what);
        const WrappedText wrapped(u(c.text), font, c.ems * em, Qt::AlignLeft);
        QStringList expected;
        for (const char* line : c.lines) expected << u(line);
        EXPECT_EQ(wrapped.lines(), expected) << wrapped.lines().join(u(" / ")).toStdString();
    }
}

// The lines of a text box as laid out, without the marks that rule the breaks.
QStringList laidOutLines(QTextEdit* e) {
    QStringList lines;
    for (QTextBlock b = e->document()->begin(); b.isValid(); b = b.next())
        for (int i = 0; i < b.layout()->lineCount(); ++i) {
            const QTextLine line = b.layout()->lineAt(i);
            QString text = b.text().mid(line.textStart(), line.textLength());
            text.remove(QChar(0x2060));
            lines << text;
        }
    return lines;
}

// The analysis window's text box keeps "C++" whole; its text reads back unmarked.
TEST(LineBreaks, TextBoxesKeepWordsWhole) {
    TheProgram program;
    const QString analysis =
        u("    C++源程序由一个或多个函数组成，函数是C++程序的基本单位；每个程序有且只有一个主函数main。");
    program.app.dispatch([&] { program.app.form("Form9").ctl("Text1").setText(analysis.toStdString()); });
    QWidget* window = program.show("Form9");
    ASSERT_NE(window, nullptr);
    auto* box = window->findChild<QTextEdit*>("Text1");
    ASSERT_NE(box, nullptr);
    const QStringList lines = laidOutLines(box);
    EXPECT_EQ(lines.join(QString()), analysis);
    for (const QString& line : lines) {
        EXPECT_FALSE(line.endsWith(u("C")) || line.endsWith(u("C+"))) << lines.join(u(" / ")).toStdString();
        EXPECT_FALSE(line.startsWith(u("+"))) << lines.join(u(" / ")).toStdString();
    }
    EXPECT_EQ(QString::fromStdString(program.app.form("Form9").ctl("Text1").text()), analysis);
}

class TypedText : public QtWorld {};

// Typing into a box whose text carries marks sends the text without them, and
// a copy takes none either.
TEST_F(TypedText, CarriesNoMarks) {
    Sample& s = shown();
    std::string text;
    for (int i = 0; i < 12; ++i) text += "甲C++";
    app.dispatch([&] { s.ctl("Text1").setText(text); });
    host.sync();
    auto* box = widget<QTextEdit>("Text1");
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->document()->toRawText().contains(QChar(0x2060))) << "no word kept whole";
    box->setFocus();
    box->moveCursor(QTextCursor::End);
    QTest::keyClicks(box, "x");
    EXPECT_EQ(s.ctl("Text1").text(), text + "x");
    box->selectAll();
    box->copy();
    EXPECT_EQ(QApplication::clipboard()->text(), QString::fromStdString(text + "x"));
}

// Zero-width characters the user types into a box the program never marked are
// the user's own: they reach the model and a copy as typed.
TEST_F(TypedText, KeepsTheUsersOwnZeroWidthCharacters) {
    Sample& s = shown();
    app.dispatch([&] { s.ctl("Text1").setText("int"); });
    host.sync();
    auto* box = widget<QTextEdit>("Text1");
    ASSERT_NE(box, nullptr);
    box->setFocus();
    box->moveCursor(QTextCursor::End);
    const QString typed = QString(QChar(0x200B)) + QChar(0x2060) + "x";
    for (QChar c : typed) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &press);
    }
    EXPECT_EQ(QString::fromStdString(s.ctl("Text1").text()), "int" + typed);
    box->selectAll();
    box->copy();
    EXPECT_EQ(QApplication::clipboard()->text(), "int" + typed);
}

}  // namespace
}  // namespace qt_tests
