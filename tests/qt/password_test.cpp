// A password box shows its layout's character for each typed one, and the
// whole password typed into the proctor's box of the submission window fits it.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QLineEdit>
#include <QStyleOptionFrame>
#include <QTest>

#include "program.h"

namespace qt_tests {
namespace {

TEST(Password, EachTypedCharacterShowsAsAnAsteriskAndAllFitTheBox) {
    TheProgram program;
    QWidget* window = program.show("Form56");
    ASSERT_NE(window, nullptr);
    program.app.advance(5000);  // the box appears once the submission is "processed"
    program.host.sync();
    auto* box = window->findChild<QLineEdit*>("Text1");
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->isVisible());
    QTest::keyClicks(box, "80917");
    EXPECT_EQ(program.app.form("Form56").ctl("Text1").text(), "80917");
    EXPECT_EQ(box->displayText(), QString("*****"));

    QStyleOptionFrame opt;
    opt.initFrom(box);
    opt.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, box);
    const QRect contents = box->style()->subElementRect(QStyle::SE_LineEditContents, &opt, box);
    const int textMargins = 2 * 2;  // the line edit keeps two pixels on either side of its text
    EXPECT_LE(QFontMetricsF(box->font(), box).horizontalAdvance(box->displayText()), contents.width() - textMargins);
}

}  // namespace
}  // namespace qt_tests
