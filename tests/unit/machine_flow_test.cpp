// The submission's password and the ways out of the machine test.
#include <gtest/gtest.h>

#include "app/module1.h"
#include "forms/application.h"
#include "machine_test/form56.h"
#include "support/fake_platform.h"

using namespace forms;

namespace {

// Fixture for the submission flow: each test gets a fake platform and an application built over
// it, with every window registered and the examinee root already set before any window starts.
class MachineExam : public ::testing::Test {
protected:
    // The platform member is declared before app, so it is constructed first and is ready when the
    // application's constructor receives it.
    MachineExam() : app(platform) {
        app::registerWindows(app);
        platform.settings["machine_test/examinee_root"] = "/srv/exam";
    }
    // Each click and type goes through dispatch, so the handler runs as a user event inside the
    // application. An index of -1 addresses a control by name alone, while Option2 with index 1
    // picks one member of that control.
    void click(const std::string& form, const std::string& control, int index = -1) {
        app.dispatch([&] { app.form(form).ctl(control, index).userClick(); });
    }
    void type(const std::string& form, const std::string& control, const std::string& text) {
        app.dispatch([&] { app.form(form).ctl(control).userType(text); });
    }
    // Main window → start screen → login → draw → 开始答题并计时 → 交卷 → the password box.
    void reachThePassword() {
        app.dispatch([&] { app::StartUp(app); });
        click("Form50", "Option2", 1);
        click("Form50", "Option1", 1);
        click("Form50", "Command4");
        click("Form12", "Label2");
        type("Form14", "Text1", "358246135824");
        click("Form14", "Label1");  // the fake answers Yes
        click("Form14", "Label1");
        // The clock is moved on so that the timed steps between the draw and the submit screen run
        // before the next click.
        app.advance(8000);
        click("Form15", "Label1");
        click("Form54", "Label6");  // the fake answers OK
        app.advance(5000);
        // An ASSERT inside a void helper only returns from the helper, so the calling test body
        // still runs after a failure here.
        ASSERT_TRUE(app.form("Form56").ctl("Text1").visible());
    }
    // Typing replaces the box text before the submit click. Success is read only from whether
    // Form57 ends up shown, not from any message.
    bool tryPassword(const std::string& text) {
        type("Form56", "Text1", text);
        click("Form56", "Command1");
        return app.form("Form57").shownState();
    }
    testing_support::FakePlatform platform;
    Application app;
};

}  // namespace

// The hint shows the password only when the argument matches the built-in value byte for byte, so
// a trailing space already hides it.
TEST(ProctorPassword, HintShowsOnlyTheBuiltInDefault) {
    EXPECT_EQ(machine_test::passwordHint("80917"), "提示：密码为：80917              真正考试时，由监考老师输入密码！");
    EXPECT_EQ(machine_test::passwordHint("31415"), "真正考试时，由监考老师输入密码！");
    EXPECT_EQ(machine_test::passwordHint("80917 "), "真正考试时，由监考老师输入密码！");
}

// The password from the settings is compared exactly, so a case change, a trailing space, a
// dropped space, the built-in default and an empty entry are all refused. Each refusal posts the
// same message and clears the box before the next try.
TEST_F(MachineExam, APasswordFromTheSettingsIsComparedExactlyAndNeverShown) {
    platform.settings["machine_test/proctor_password"] = "Ab 7";
    reachThePassword();
    Control& box = app.form("Form56").ctl("Text1");
    EXPECT_EQ(box.state().passwordChar, "*");
    EXPECT_EQ(app.form("Form56").ctl("Label4").caption(), "真正考试时，由监考老师输入密码！");
    for (const char* wrong : {"80917", "ab 7", "Ab 7 ", "Ab7", ""}) {
        SCOPED_TRACE(wrong);
        EXPECT_FALSE(tryPassword(wrong));
        EXPECT_EQ(platform.messages.back().text, "输入的密码不正确！");
        EXPECT_EQ(box.text(), "");
    }
    EXPECT_TRUE(tryPassword("Ab 7"));
    // No message posted during the whole run may contain the configured password.
    for (const Message& m : platform.messages) EXPECT_EQ(m.text.find("Ab 7"), std::string::npos);
}

// An empty setting counts as no setting: the built-in password is both hinted and accepted.
TEST_F(MachineExam, AnEmptySettingKeepsTheDefault) {
    platform.settings["machine_test/proctor_password"] = "";
    reachThePassword();
    EXPECT_EQ(app.form("Form56").ctl("Label4").caption(),
              "提示：密码为：80917              真正考试时，由监考老师输入密码！");
    EXPECT_TRUE(tryPassword("80917"));
}

// 退出 on the bar closes the bar and the task window and shows the window of
// the study mode and exam type the set chooser holds.
TEST_F(MachineExam, LeavingShowsTheWindowOfTheStoredPair) {
    struct Case {
        const char* mode;
        const char* type;
        const char* shown;
    };
    // Only 训练 with 上机 leads to Form10, and 考试 or 模拟 with 上机 leads to Form12. Any other pair falls
    // back to Form50.
    const Case cases[] = {
        {"训练", "上机", "Form10"},
        {"考试", "上机", "Form12"},
        {"模拟", "上机", "Form12"},
        {"考试", "模拟", "Form50"},
        {"训练", "笔试", "Form50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + c.type);
        // A fresh application is built for each case, sharing the fixture's platform, so that
        // forms unloaded by one case do not carry into the next.
        Application a(platform);
        app::registerWindows(a);
        a.dispatch([&] {
            app::StartUp(a);
            a.form("Form50").hide();
            Form& bar = a.form("Form54");
            bar.show();
            bar.ctl("Label6").setCaption("退出");
            a.form("Form16").show();
            // The stored pair lives in the captions of Form10's Label4 (mode) and Label3 (type).
            a.form("Form10").ctl("Label4").setCaption(c.mode);
            a.form("Form10").ctl("Label3").setCaption(c.type);
        });
        a.dispatch([&] { a.form("Form54").ctl("Label6").userClick(); });
        EXPECT_FALSE(a.form("Form54").isLoaded());
        EXPECT_FALSE(a.form("Form16").isLoaded());
        EXPECT_TRUE(a.form(c.shown).shownState());
        // Leaving must not end the application, only swap windows.
        EXPECT_FALSE(a.ended());
    }
}
