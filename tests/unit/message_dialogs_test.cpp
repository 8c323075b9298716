// The message dialogs as their callers use them.
#include <gtest/gtest.h>

#include "app/module1.h"
#include "forms/application.h"
#include "support/fake_platform.h"

using namespace forms;

namespace {

// Fixture whose constructor runs StartUp, so every test opens dialogs over a running main window.
class Dialogs : public ::testing::Test {
protected:
    // The main window stays on screen, as in the program: the dialogs come and go over it.
    Dialogs() : app(platform) {
        app::registerWindows(app);
        app.dispatch([&] { app::StartUp(app); });
    }
    // Command1 is the closing button of each dialog tried here.
    void close(const std::string& dialog) {
        app.dispatch([&] { app.form(dialog).ctl("Command1").userClick(); });
    }
    testing_support::FakePlatform platform;
    Application app;
};

// Closing unloads the dialog, and the next show reloads its layout text and left alignment. The
// written caption and the centring are lost.
TEST_F(Dialogs, WrittenCentredMessageIsLostWhenClosed) {
    Form& d = app.form("Form19");
    d.ctl("Label1").setCaption("请先选择测验章节！");
    d.ctl("Label1").setAlignment(Align::Center);
    d.show();
    EXPECT_EQ(d.ctl("Label1").caption(), "请先选择测验章节！");
    close("Form19");
    EXPECT_FALSE(d.isLoaded());
    d.show();  // the end of a quiz shows it without writing
    EXPECT_EQ(d.ctl("Label1").caption(), "\u3000本部分测验完毕！请单击“评析”按钮查看自己的测验结果。");
    EXPECT_EQ(d.ctl("Label1").alignment(), Align::Left);
}

// Showing a dialog that is already shown leaves its current caption as it is.
TEST_F(Dialogs, AnOpenDialogKeepsItsMessageWhenShownWithoutANewOne) {
    Form& d = app.form("Form19");
    d.ctl("Label1").setCaption("第一条");
    d.show();
    d.ctl("Label1").setCaption("第二条");
    d.show();
    EXPECT_EQ(d.ctl("Label1").caption(), "第二条");
    EXPECT_TRUE(d.shownState());
}

// Writing after show changes the caption while the dialog stays shown.
TEST_F(Dialogs, ShownFirstThenWrittenChangesTheVisibleText) {
    Form& d = app.form("Form30");
    d.show();
    EXPECT_EQ(d.ctl("Label1").caption(), "");  // its layout text is only its own name
    d.ctl("Label1").setCaption("提示内容");
    EXPECT_TRUE(d.shownState());
    EXPECT_EQ(d.ctl("Label1").caption(), "提示内容");
}

TEST_F(Dialogs, LayoutTextsOfTheDialogsShownAsTheyAre) {
    struct Case {
        const char* dialog;
        const char* caption;
        const char* text;
    };
    const Case cases[] = {
        {"Form29", "提示", "你必须先选择测验章节！"},
        {"Form38", "提示", "\u3000"},
        {"Form46", "roR++odoz", ""},
        {"Form58", "提示",
         "\u3000您现在看到的是“选择题”训练界面，  单击相应的习题套数，可进行该套题的训练。本软件在同步训练部分提供了选择题、"
         "填空题两种训练类型，单击“习题类型”下拉三角按钮，可选择相应的训练类型。"},
    };
    // Each dialog is shown and its captions are compared, and it must be unloaded after closing
    // before the next case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dialog);
        Form& d = app.form(c.dialog);
        d.show();
        EXPECT_EQ(d.caption(), c.caption);
        EXPECT_EQ(d.ctl("Label1").caption(), c.text);
        close(c.dialog);
        EXPECT_FALSE(d.isLoaded());
    }
}

// Writing a caption on an unloaded dialog loads it but does not show it.
TEST_F(Dialogs, WritingAClosedDialogLoadsItHidden) {
    Form& d = app.form("Form38");
    d.ctl("Label1").setCaption("已经是第一题了！");
    EXPECT_TRUE(d.isLoaded());
    EXPECT_FALSE(d.shownState());
}

}  // namespace
