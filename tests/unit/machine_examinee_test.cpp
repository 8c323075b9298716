// The examinee folder and the IDE start: places from the settings, the folder
// made with its parents, the IDE started in it, failures told and survived.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "app/module1.h"
#include "forms/application.h"
#include "forms/system_platform.h"
#include "machine_test/examinee_folder.h"
#include "support/environment.h"
#include "support/fake_platform.h"
#include "support/temporary_folder.h"

using namespace forms;

namespace {

::testing::AssertionResult holds(const std::string& text, const std::string& part) {
    // The text and the part go into the failure message, which a bare EXPECT_TRUE on find would
    // not show.
    if (text.find(part) != std::string::npos) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "\"" << text << "\" does not hold \"" << part << "\"";
}

// Opens the task window through machine training, as the user does.
void openTaskWindow(Application& app, const std::string& set = "第1套") {
    // Each user step runs in its own dispatch. The set name is written to the combo from code
    // between the steps, outside any dispatch.
    app.dispatch([&] { app::StartUp(app); });
    app.dispatch([&] { app.form("Form50").ctl("Option2", 1).userClick(); });
    app.dispatch([&] { app.form("Form50").ctl("Command4").userClick(); });
    app.form("Form10").ctl("Combo1").setText(set);
    app.dispatch([&] { app.form("Form10").ctl("Command2").userClick(); });
}

void startIde(Application& app) {
    // DZYJ on the task window Form16 is the control that starts the IDE in these tests.
    app.dispatch([&] { app.form("Form16").ctl("DZYJ").userClick(); });
}

// HOME for the length of a test.
class HomeIs : public testing_support::EnvironmentIs {
public:
    // A null home unsets HOME for the test; the previous value comes back when the object is
    // destroyed.
    explicit HomeIs(const char* home) : EnvironmentIs("HOME", home) {}
};

class TaskWindow : public ::testing::Test {
protected:
    // The platform is a member declared before app, so it is constructed first. registerWindows
    // makes every program window reachable by name.
    TaskWindow() : app(platform) { app::registerWindows(app); }
    testing_support::FakePlatform platform;
    Application app;
};

}  // namespace

TEST(ExamineeRoot, TildeIsTheHomeFolder) {
    struct Case {
        const char* path;
        const char* home;
        std::optional<std::string> expanded;
    };
    // A tilde followed by a slash, or a tilde alone, takes the home folder. An absolute path
    // ignores the home, even when none is set. A tilde path with a null or empty home expands to
    // nothing.
    const Case cases[] = {
        {"~/wexam", "/home/kaoshi", "/home/kaoshi/wexam"},
        {"~", "/home/kaoshi", "/home/kaoshi"},
        {"/srv/exam", "/home/kaoshi", "/srv/exam"},
        {"/srv/exam", nullptr, "/srv/exam"},
        {"~other/wexam", "/home/kaoshi", "~other/wexam"},  // another user's home is not looked up
        {"~/wexam", nullptr, std::nullopt},
        {"~/wexam", "", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(machine_test::expandHome(c.path, c.home), c.expanded);
    }
}

TEST_F(TaskWindow, ShowsTheRealFolderAndStartsTheIdeInIt) {
    // The trailing slash on the root does not double up: the folder is /srv/exam/35820001.
    platform.settings["machine_test/examinee_root"] = "/srv/exam/";
    openTaskWindow(app);
    Form& task = app.form("Form16");
    EXPECT_EQ(task.ctl("Label1").caption(), "/srv/exam/35820001");
    EXPECT_TRUE(holds(task.ctl("Text1").text(), "\r\n注意下面出现的“考生文件夹”均为/srv/exam/35820001\r\n\r\n"));
    EXPECT_TRUE(platform.folders.count("/srv/exam/35820001"));
    EXPECT_TRUE(platform.messages.empty());

    startIde(app);
    ASSERT_EQ(platform.launches.size(), 1u);
    // With no ide setting, the program started is codeblocks with no arguments, run in the
    // examinee folder.
    EXPECT_EQ(platform.launches[0].path, "codeblocks");
    EXPECT_TRUE(platform.launches[0].args.empty());
    EXPECT_EQ(platform.launches[0].workingDir, "/srv/exam/35820001");
}

TEST_F(TaskWindow, DefaultRootIsUnderHome) {
    HomeIs home("/home/kaoshi");
    // The home must be known to the fake platform as an existing folder; without it the default
    // root under home fails.
    platform.folders.insert("/home/kaoshi");
    openTaskWindow(app);
    EXPECT_EQ(app.form("Form16").ctl("Label1").caption(), "/home/kaoshi/wexam/35820001");
    startIde(app);
    EXPECT_EQ(platform.launches.at(0).workingDir, "/home/kaoshi/wexam/35820001");
}

TEST_F(TaskWindow, TheIdeSettingIsOneProgramNeverSplitIntoWords) {
    platform.settings["machine_test/ide"] = "/opt/ide/bin/ide --new; rm -rf ~";
    platform.settings["machine_test/examinee_root"] = "/srv/exam";
    openTaskWindow(app);
    startIde(app);
    ASSERT_EQ(platform.launches.size(), 1u);
    // The whole setting, spaces and shell characters included, is the program path, and no
    // arguments are passed.
    EXPECT_EQ(platform.launches[0].path, "/opt/ide/bin/ide --new; rm -rf ~");
    EXPECT_TRUE(platform.launches[0].args.empty());
}

TEST_F(TaskWindow, AnExistingFolderIsOnlyUsed) {
    platform.settings["machine_test/examinee_root"] = "/srv/exam";
    platform.folders.insert("/srv/exam/35820001");
    // Any attempt to create it again would fail and be told.
    platform.unwritableFolders.insert("/srv/exam/35820001");
    openTaskWindow(app);
    // Leaving and reopening the task checks that the existing folder is only used again on the
    // second opening as well.
    app.dispatch([&] { app.form("Form54").ctl("Label6").userClick(); });  // 退出
    app.dispatch([&] { app.form("Form10").ctl("Command2").userClick(); });
    EXPECT_TRUE(app.form("Form16").shownState());
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(TaskWindow, AMissingIdeIsToldAndTheSimulationGoesOn) {
    platform.settings["machine_test/examinee_root"] = "/srv/exam";
    platform.launchFails = true;
    openTaskWindow(app);
    startIde(app);
    ASSERT_EQ(platform.messages.size(), 1u);
    // The message names the program tried and the settings section and key that choose it. The
    // task and Form54 windows stay on screen.
    EXPECT_TRUE(holds(platform.messages[0].text, "codeblocks"));
    EXPECT_TRUE(holds(platform.messages[0].text, "[machine_test]"));
    EXPECT_TRUE(holds(platform.messages[0].text, "ide="));
    EXPECT_EQ(platform.messages[0].icon, Icon::Exclamation);
    EXPECT_FALSE(app.ended());
    EXPECT_TRUE(app.form("Form16").shownState());
    EXPECT_TRUE(app.form("Form54").shownState());
}

TEST_F(TaskWindow, AFolderThatCannotBeMadeIsToldAndTheIdeWaits) {
    platform.settings["machine_test/examinee_root"] = "/srv/exam";
    platform.unwritableFolders.insert("/srv/exam/35820001");
    openTaskWindow(app, "第2套");
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_TRUE(holds(platform.messages[0].text, "/srv/exam/35820001"));
    EXPECT_TRUE(holds(platform.messages[0].text, "examinee_root="));
    Form& task = app.form("Form16");
    EXPECT_TRUE(task.shownState());
    // The task text still names the chosen set, here proj1_2 for 第2套.
    EXPECT_TRUE(holds(task.ctl("Text1").text(), "proj1_2"));

    // Without a folder the IDE is not started; the folder is named again.
    startIde(app);
    EXPECT_TRUE(platform.launches.empty());
    ASSERT_EQ(platform.messages.size(), 2u);
    EXPECT_TRUE(holds(platform.messages[1].text, "/srv/exam/35820001"));
    EXPECT_FALSE(app.ended());
}

// No folder is made under a home that is not set, empty, relative or missing:
// the same message as any folder that cannot be made.
TEST(ExamineeRoot, ARootInTheHomeWithoutAnExistingHomeIsAFolderFailure) {
    // The four homes are: not set, empty, relative, and absolute but not existing in the fake
    // platform. Each case builds its own platform and application.
    const char* homes[] = {nullptr, "", "kaoshi", "/home/missing"};
    for (const char* h : homes) {
        SCOPED_TRACE(h ? h : "(not set)");
        HomeIs home(h);
        testing_support::FakePlatform platform;
        Application app(platform);
        app::registerWindows(app);
        openTaskWindow(app);
        ASSERT_EQ(platform.messages.size(), 1u);
        // The message shows the root as written, ~/wexam, not an expansion.
        EXPECT_TRUE(holds(platform.messages[0].text, "无法创建考生文件夹：~/wexam/35820001\n"));
        EXPECT_TRUE(holds(platform.messages[0].text, "examinee_root="));
        EXPECT_TRUE(platform.folders.empty());
        EXPECT_TRUE(app.form("Form16").shownState());
    }
}

// A path longer than 200 characters is shown with its middle elided.
TEST_F(TaskWindow, ALongRootIsShownElidedInTheMessage) {
    // The root is 305 characters long. Elision keeps its start and end, so no run of 150 x
    // characters may remain.
    const std::string root = "/srv/" + std::string(300, 'x');
    platform.settings["machine_test/examinee_root"] = root;
    platform.unwritableFolders.insert(root + "/35820001");
    openTaskWindow(app);
    ASSERT_EQ(platform.messages.size(), 1u);
    const std::string& text = platform.messages[0].text;
    EXPECT_TRUE(holds(text, "/srv/xxx"));
    EXPECT_TRUE(holds(text, "…"));
    EXPECT_TRUE(holds(text, "xxx/35820001\n"));
    EXPECT_FALSE(holds(text, std::string(150, 'x')));
}

// The same steps on the real file system, in a temporary folder.
namespace {

// Each box is recorded and then handed to the real system platform, so tests can inspect what was
// shown.
class RecordingSystem : public SystemPlatform {
public:
    using SystemPlatform::SystemPlatform;
    Answer messageBox(const Message& m) override {
        messages.push_back(m);
        return SystemPlatform::messageBox(m);
    }
    std::vector<Message> messages;
};

class RealFolders : public ::testing::Test {
protected:
    // Opens the task window with this examinee root; returns the messages shown.
    std::vector<Message> openWithRoot(const std::string& root) {
        // The settings come from INI text with one machine_test section. A fresh platform and
        // application are made per call, so the cases stay separate.
        RecordingSystem platform(IniSettings::parse("[machine_test]\nexaminee_root=" + root + "\n"));
        Application app(platform);
        app::registerWindows(app);
        openTaskWindow(app);
        EXPECT_TRUE(app.form("Form16").shownState());
        return platform.messages;
    }
    testing_support::TemporaryFolder folder;
    // Members are initialised in declaration order, so folder exists before base binds to its
    // path.
    const std::filesystem::path& base = folder.path();
};

}  // namespace

TEST_F(RealFolders, MadeWithItsParentsAndTheWorkingDirectoryUnchanged) {
    const auto before = std::filesystem::current_path();
    // Two missing parent levels, a and b, must be made along with the examinee folder, without
    // changing the working directory.
    const auto messages = openWithRoot((base / "a" / "b").string());
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(std::filesystem::is_directory(base / "a" / "b" / "35820001"));
    EXPECT_EQ(std::filesystem::current_path(), before);
}

// Nothing is made under a home folder that does not exist, however writable its parent.
TEST_F(RealFolders, NothingIsMadeUnderAMissingHome) {
    // HOME points to a folder inside the temporary one that does not exist; the ~/wexam root must
    // not create it.
    HomeIs home((base / "gone").c_str());
    const auto messages = openWithRoot("~/wexam");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(holds(messages[0].text, "~/wexam/35820001"));
    EXPECT_FALSE(std::filesystem::exists(base / "gone"));
}

TEST_F(RealFolders, ARootThatCannotHoldFoldersIsTold) {
    std::ofstream(base / "file") << "not a folder";
    std::filesystem::create_directory(base / "locked");
    std::filesystem::permissions(base / "locked", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    // Under an account that can write despite the mode, access reports write permission, and the
    // locked case is skipped.
    const bool privileged = access((base / "locked").c_str(), W_OK) == 0;
    struct Case {
        std::filesystem::path root;
        bool applies;
    };
    const Case cases[] = {
        {base / "file" / "wexam", true},
        {base / "locked" / "wexam", !privileged},  // a privileged run writes anyway
    };
    for (const Case& c : cases) {
        if (!c.applies) continue;
        SCOPED_TRACE(c.root.string());
        const auto messages = openWithRoot(c.root.string());
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_TRUE(holds(messages[0].text, (c.root / "35820001").string()));
        // On failure not even the root itself may be left behind.
        EXPECT_FALSE(std::filesystem::exists(c.root));
    }
}
