// The settings file: INI text, read only when it is a regular file of at most
// 64 KiB, from an absolute place; anything else is told in one line and the
// defaults hold.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "forms/settings.h"
#include "forms/shown_path.h"
#include "support/environment.h"
#include "support/temporary_folder.h"

using forms::IniSettings;
using testing_support::EnvironmentIs;

TEST(IniSettings, ReadsSectionsGeneralKeysAndQuotedValues) {
    auto s = IniSettings::parse(
        "; comment\n"
        "top=1\n"
        "[General]\n"
        "plain = two words \r\n"
        "[machine]\n"
        "password=\"a;b \\\"c\\\"\"\n"
        "noequals\n");
    EXPECT_EQ(s.value("top"), "1");
    EXPECT_EQ(s.value("plain"), "two words");
    EXPECT_EQ(s.value("machine/password"), "a;b \"c\"");
    EXPECT_FALSE(s.value("noequals"));
    EXPECT_FALSE(s.value("password"));
}

namespace {

class SettingsFile : public ::testing::Test {
protected:
    // Reads `path`; `told` is what went to standard error.
    IniSettings read(const std::filesystem::path& path) {
        std::ostringstream errors;
        IniSettings s = IniSettings::readFile(path.string(), errors);
        told = errors.str();
        return s;
    }
    void write(const std::filesystem::path& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }
    int linesTold() const { return static_cast<int>(std::count(told.begin(), told.end(), '\n')); }

    testing_support::TemporaryFolder folder;
    const std::filesystem::path& base = folder.path();
    std::string told;
};

}  // namespace

TEST_F(SettingsFile, ARegularFileIsRead) {
    write(base / "a.ini", "[machine_test]\nide=geany\n");
    EXPECT_EQ(read(base / "a.ini").value("machine_test/ide"), "geany");
    EXPECT_EQ(told, "");
    // Through a link, too, and up to the limit.
    std::filesystem::create_symlink(base / "a.ini", base / "link.ini");
    EXPECT_EQ(read(base / "link.ini").value("machine_test/ide"), "geany");
    std::string full = "[machine_test]\nide=geany\n";
    full += "; " + std::string(IniSettings::ReadLimit - full.size() - 3, 'x') + "\n";
    ASSERT_EQ(full.size(), IniSettings::ReadLimit);
    write(base / "full.ini", full);
    EXPECT_EQ(read(base / "full.ini").value("machine_test/ide"), "geany");
    EXPECT_EQ(told, "");
}

TEST_F(SettingsFile, AMissingFileOrNoPathHasNoValuesAndIsNotTold) {
    EXPECT_FALSE(read(base / "none.ini").value("machine_test/ide"));
    EXPECT_FALSE(read(base / "none" / "a.ini").value("machine_test/ide"));
    EXPECT_FALSE(read("").value("machine_test/ide"));
    EXPECT_EQ(told, "");
}

// A named pipe would block the start for ever, a link to /dev/zero would fill
// the memory: neither is read, and each is told in one line naming the file.
TEST_F(SettingsFile, AnythingButARegularFileOfAtMost64KiBIsIgnored) {
    ASSERT_EQ(mkfifo((base / "fifo.ini").c_str(), 0600), 0);
    std::filesystem::create_directory(base / "folder.ini");
    std::filesystem::create_symlink("/dev/zero", base / "zero.ini");
    write(base / "large.ini", "[machine_test]\nide=geany\n" + std::string(IniSettings::ReadLimit, ';') + "\n");
    for (const char* name : {"fifo.ini", "folder.ini", "zero.ini", "large.ini"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(read(base / name).value("machine_test/ide"));
        EXPECT_EQ(linesTold(), 1) << told;
        EXPECT_NE(told.find((base / name).string()), std::string::npos) << told;
    }
}

TEST_F(SettingsFile, AnUnreadableFileIsTold) {
    write(base / "locked.ini", "[machine_test]\nide=geany\n");
    std::filesystem::permissions(base / "locked.ini", std::filesystem::perms::none);
    if (access((base / "locked.ini").c_str(), R_OK) == 0) GTEST_SKIP() << "a privileged run reads anyway";
    EXPECT_FALSE(read(base / "locked.ini").value("machine_test/ide"));
    EXPECT_EQ(linesTold(), 1) << told;
}

// Only an absolute folder counts, so that nothing relative to the working folder is read.
TEST(SettingsPath, UnderTheConfigFolderNeverRelative) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* path;
    };
    const Case cases[] = {
        {"/etc/xdg-user", "/home/kaoshi", "/etc/xdg-user/rank2cpp/rank2cpp.ini"},
        {nullptr, "/home/kaoshi", "/home/kaoshi/.config/rank2cpp/rank2cpp.ini"},
        {"", "/home/kaoshi", "/home/kaoshi/.config/rank2cpp/rank2cpp.ini"},
        {"config", "/home/kaoshi", "/home/kaoshi/.config/rank2cpp/rank2cpp.ini"},
        {nullptr, nullptr, ""},
        {nullptr, "", ""},
        {"config", "kaoshi", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.xdg ? c.xdg : "(unset)") + " " + (c.home ? c.home : "(unset)"));
        EnvironmentIs xdg("XDG_CONFIG_HOME", c.xdg);
        EnvironmentIs home("HOME", c.home);
        EXPECT_EQ(forms::settingsPath("rank2cpp"), c.path);
    }
}

TEST(ShownPath, ElidesTheMiddleOfAPathPast200Characters) {
    const std::string exact(200, 'a');
    EXPECT_EQ(forms::shownPath(exact), exact);
    // Characters, not bytes: 150 Chinese characters stay whole.
    std::string chinese;
    for (int i = 0; i < 150; ++i) chinese += "考";
    EXPECT_EQ(forms::shownPath(chinese), chinese);
    for (int i = 0; i < 100; ++i) chinese += "试";
    const std::string shown = forms::shownPath(chinese);
    EXPECT_EQ(shown, std::string(chinese.substr(0, 99 * 3)) + "…" + std::string(chinese.substr(chinese.size() - 100 * 3)));
    const std::string long_ = "/srv/" + std::string(300, 'x') + "/rank2cpp.ini";
    const std::string cut = forms::shownPath(long_);
    EXPECT_EQ(cut.substr(0, 5), "/srv/");
    EXPECT_EQ(cut.substr(cut.size() - 13), "/rank2cpp.ini");
    EXPECT_EQ(cut.size(), 199u + std::string("…").size());
}
