// The program's title, its main window's caption, stands wherever a title bar
// would otherwise show nothing of the program's: a message box without a title
// and a window without a caption.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "program.h"

namespace qt_tests {
namespace {

const QString kProgramTitle = QString::fromUtf8("Tirvana_二级C++");

// The title of the message box shown for `m`, answered at once.
QString titleShownFor(forms::qt::QtPlatform& platform, const forms::Message& m) {
    QString title;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        title = box->windowTitle();
        box->button(QMessageBox::Ok)->click();
    });
    platform.messageBox(m);
    return title;
}

TEST(ProgramTitle, StandsForAMessageBoxWithoutATitle) {
    TheProgram program;
    forms::Message untitled, emptyTitle, titled;
    untitled.text = "输入的密码不正确！";
    emptyTitle.text = "时间已到，考试结束！";
    emptyTitle.title = "";
    titled.text = "确认要交卷吗？";
    titled.title = "全国计算机等级考试_信息提示";
    const struct {
        const char* what;
        forms::Message message;
        QString shown;
    } cases[] = {
        {"no title", untitled, kProgramTitle},
        {"an empty title", emptyTitle, kProgramTitle},
        {"its own title", titled, QString::fromUtf8("全国计算机等级考试_信息提示")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(titleShownFor(program.qtPlatform, c.message), c.shown);
    }
}

TEST(ProgramTitle, StandsForAWindowWithoutACaption) {
    TheProgram program;
    const struct {
        const char* window;
        QString shown;
    } cases[] = {
        {"Form12", kProgramTitle},  // the borderless ones
        {"Form54", kProgramTitle},
        {"Form56", kProgramTitle},
        {"Form14", QString::fromUtf8("全国计算机等级考试")},  // borderless with a caption of its own
        {"Form9", QString::fromUtf8("习题评析")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        QWidget* w = program.show(c.window);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->windowTitle(), c.shown);
    }
    // A caption emptied and given back.
    forms::Form& analysis = program.app.form("Form9");
    program.app.dispatch([&] { analysis.setCaption(""); });
    program.host.sync();
    EXPECT_EQ(program.host.windowOf(analysis)->windowTitle(), kProgramTitle);
    program.app.dispatch([&] { analysis.setCaption("习题评析"); });
    program.host.sync();
    EXPECT_EQ(program.host.windowOf(analysis)->windowTitle(), QString::fromUtf8("习题评析"));
}

}  // namespace
}  // namespace qt_tests
