// Every caption is shown whole: in every window the program registers, the
// text of each label, command button, option button and check box lies within
// the box it is painted in, its width and its ink from top to bottom. A caption
// that the stand-in faces would clip is shown a little smaller; the model keeps
// the layout's font, and a caption meant to wrap keeps wrapping.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetricsF>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <functional>
#include <sstream>

#include "forms/qt/fonts.h"
#include "forms/qt/painted.h"
#include "forms/qt/wrapped_text.h"
#include "program.h"

namespace qt_tests {
namespace {

using forms::qt::WrappedText;

// A caption's width and the height of its ink, against the box it is painted in.
struct Measure {
    QString text;
    QSizeF extent;
    QSize box;
    bool clipped() const { return extent.width() > box.width() + 0.01 || extent.height() > box.height() + 0.01; }
};

std::ostream& operator<<(std::ostream& os, const Measure& m) {
    return os << '"' << m.text.toStdString() << "\": " << m.extent.width() << " wide, ink " << m.extent.height()
              << " high, box " << m.box.width() << "x" << m.box.height();
}

QSize contentsOf(QAbstractButton* b, QStyle::SubElement element) {
    QStyleOptionButton opt;
    opt.initFrom(b);
    return b->style()->subElementRect(element, &opt, b).size();
}

// Labels, options and check boxes wrap their captions.
Measure wrapped(const QString& text, QWidget* w, QSize box) {
    const WrappedText t(text, w->font(), box.width(), Qt::AlignLeft, w);
    return {text, QSizeF(t.widest(), t.inkBottom() - t.inkTop()), box};
}

// A command button shows one line.
Measure oneLine(const QString& text, QWidget* w, QSize box) {
    const QFontMetricsF m(w->font(), w);
    return {text, QSizeF(m.horizontalAdvance(text), m.tightBoundingRect(text).height()), box};
}

// The caption of a widget that shows one; nothing for other widgets.
std::optional<Measure> measure(QWidget* w) {
    if (auto* label = dynamic_cast<forms::qt::LabelSurface*>(w))
        return wrapped(label->look().text, w, forms::qt::labelTextArea(w->rect(), label->look().bordered).size());
    if (auto* option = qobject_cast<QRadioButton*>(w))
        return wrapped(option->text(), w, contentsOf(option, QStyle::SE_RadioButtonContents));
    if (auto* check = qobject_cast<QCheckBox*>(w))
        return wrapped(check->text(), w, contentsOf(check, QStyle::SE_CheckBoxContents));
    if (auto* button = qobject_cast<QPushButton*>(w))
        return oneLine(button->text(), w, contentsOf(button, QStyle::SE_PushButtonContents));
    return std::nullopt;
}

class EveryWindowsCaptions : public ::testing::TestWithParam<std::string> {};

TEST_P(EveryWindowsCaptions, AreShownWhole) {
    TheProgram program;
    QWidget* window = program.show(GetParam());
    ASSERT_NE(window, nullptr);
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window)) continue;
        const auto m = measure(w);
        if (m) {
            EXPECT_FALSE(m->clipped()) << w->objectName().toStdString() << " " << *m;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Captions, EveryWindowsCaptions, ::testing::ValuesIn(registeredWindowNames()),
                         [](const auto& info) { return info.param; });

// Captions the stand-in faces clipped: the shown size shrinks a little, the model's stays.
struct Shrunk {
    const char* form;
    const char* control;
    double layoutSize;
};

void PrintTo(const Shrunk& c, std::ostream* os) { *os << c.form << "." << c.control; }

class ShrunkCaptions : public ::testing::TestWithParam<Shrunk> {};

TEST_P(ShrunkCaptions, ShrinkNoFurtherThanTheFloorAndLeaveTheModelAlone) {
    const Shrunk& c = GetParam();
    TheProgram program;
    QWidget* window = program.show(c.form);
    ASSERT_NE(window, nullptr);
    QWidget* w = window->findChild<QWidget*>(c.control);
    ASSERT_NE(w, nullptr);
    EXPECT_LT(w->font().pointSizeF(), c.layoutSize);
    EXPECT_GE(w->font().pointSizeF(), c.layoutSize * 0.8);
    EXPECT_DOUBLE_EQ(program.app.form(c.form).ctl(c.control).fontSize(), c.layoutSize);
}

INSTANTIATE_TEST_SUITE_P(Captions, ShrunkCaptions,
                         ::testing::Values(Shrunk{"Form20", "Label1", 12},     // the paper's title, on one line
                                           Shrunk{"Form14", "Label5", 10.5},   // the login tip's last line
                                           Shrunk{"Form11", "Label8", 9}),     // "(1)" on the answer sheet
                         [](const auto& info) { return std::string(info.param.form) + info.param.control; });

// A caption is fitted and laid out once and kept: a change of its text, font
// or box after the window is shown must show exactly what a window opened with
// that change shows.
struct LateChange {
    const char* what;
    const char* control;
    std::function<void(forms::Control&)> change;
};

void PrintTo(const LateChange& c, std::ostream* os) { *os << c.what; }

class CaptionsChangedOnScreen : public ::testing::TestWithParam<LateChange> {};

TEST_P(CaptionsChangedOnScreen, ShowAsAWindowOpenedWithTheChange) {
    const LateChange& c = GetParam();
    TheProgram late;
    QWidget* window = late.show("Form57");
    ASSERT_NE(window, nullptr);
    QWidget* shown = window->findChild<QWidget*>(c.control);
    ASSERT_NE(shown, nullptr);
    const QImage before = shown->grab().toImage();
    late.app.dispatch([&] { c.change(late.app.form("Form57").ctl(c.control)); });
    late.host.sync();

    TheProgram fresh;
    fresh.app.dispatch([&] { c.change(fresh.app.form("Form57").ctl(c.control)); });
    QWidget* opened = fresh.show("Form57")->findChild<QWidget*>(c.control);
    ASSERT_NE(opened, nullptr);

    EXPECT_EQ(shown->font(), opened->font());
    EXPECT_LT(shown->font().pointSizeF(), late.app.form("Form57").ctl(c.control).fontSize()) << "the change must shrink";
    const QImage after = shown->grab().toImage();
    EXPECT_NE(after, before);
    EXPECT_EQ(after, opened->grab().toImage());
}

const std::string kLonger =
    " 现在查看试题答案和试题评析吗？单击“是”按钮可以查看，单击“否”将退出考试。(真实考试没有此项)"
    "查看评析以后，单击“返回”回到这里。";

INSTANTIATE_TEST_SUITE_P(
    Captions, CaptionsChangedOnScreen,
    ::testing::Values(LateChange{"LabelCaption", "Label1", [](forms::Control& c) { c.setCaption(kLonger); }},
                      LateChange{"LabelFontSize", "Label1", [](forms::Control& c) { c.setFontSize(15.75); }},
                      LateChange{"LabelWidth", "Label1",
                                 [](forms::Control& c) { c.move(c.left(), c.top(), 3900, c.height()); }},
                      LateChange{"ButtonCaption", "Command1", [](forms::Control& c) { c.setCaption("是（查看评析）"); }}),
    [](const auto& info) { return std::string(info.param.what); });

// A caption meant to wrap keeps wrapping rather than shrinking: the chapter
// option of two lines, the four lines of the choice training's guide.
TEST(Captions, WrappedCaptionsKeepTheirSizeAndLines) {
    TheProgram program;
    QWidget* chooser = program.show("Form2");
    auto* option = chooser->findChild<QRadioButton*>("Optton(1)");
    ASSERT_NE(option, nullptr);
    EXPECT_EQ(option->text(), QString::fromUtf8("数据类型、运算符和表达式"));
    EXPECT_DOUBLE_EQ(option->font().pointSizeF(), 9);
    const WrappedText lines(option->text(), option->font(), contentsOf(option, QStyle::SE_RadioButtonContents).width(),
                            Qt::AlignLeft, option);
    EXPECT_EQ(lines.lineCount(), 2);
}

// Chinese quotation marks may begin and end a line: the first line of the
// post-submission question breaks after “是”, as the desktop breaks it, not
// before 击 (which Unicode's rules for quotation marks would ask).
TEST(Captions, LinesBreakAroundChineseQuotationMarks) {
    TheProgram program;
    QWidget* question = program.show("Form57");
    auto* label = question->findChild<forms::qt::LabelSurface*>("Label1");
    ASSERT_NE(label, nullptr);
    const WrappedText t(label->look().text, label->font(), label->width(), Qt::AlignLeft, label);
    ASSERT_GE(t.lineCount(), 2);
    EXPECT_EQ(t.lines()[0], QString::fromUtf8(" 现在查看试题答案和试题评析吗？单击“是”"));
    EXPECT_TRUE(t.lines()[1].startsWith(QString::fromUtf8("按钮可以查看，")));
    // Never a line that begins with a comma or a full stop.
    const WrappedText narrow(QString::fromUtf8("单击“是”，再单击“否”。"), label->font(), 80, Qt::AlignLeft, label);
    for (const QString& line : narrow.lines()) {
        EXPECT_FALSE(line.startsWith(QString::fromUtf8("，"))) << line.toStdString();
        EXPECT_FALSE(line.startsWith(QString::fromUtf8("。"))) << line.toStdString();
    }
}

}  // namespace
}  // namespace qt_tests
