#include "machine_test/examinee_folder.h"

#include <cstdlib>

#include "app/settings_keys.h"
#include "forms/settings.h"
#include "forms/shown_path.h"
#include "machine_test/sample_examinee.h"

namespace machine_test {

using namespace forms;

namespace {

constexpr const char* MessageTitle = "上机模拟题";

std::string rootSetting(Application& a) {
    return a.setting(app::settings::ExamineeRoot.name, app::settings::ExamineeRoot.fallback);
}

// "在设置文件 … 的 [section] 一节中用 key=": where the user changes a setting.
std::string whereToSet(const app::settings::Key& k) {
    const std::string name = k.name;
    const auto slash = name.find('/');
    // The file name is the one the program reads its settings from at start-up;
    // without a home it reads none, and the message names the usual place.
    const std::string file = settingsPath("rank2cpp");
    return "在设置文件 " + (file.empty() ? std::string("$HOME/.config/rank2cpp/rank2cpp.ini") : shownPath(file)) +
           " 的 [" + name.substr(0, slash) + "] 一节中用 " + name.substr(slash + 1) + "=";
}

void tellFolderFailed(Application& a, const std::string& folder) {
    a.messageBox("无法创建考生文件夹：" + shownPath(folder) + "\n请" + whereToSet(app::settings::ExamineeRoot) +
                     " 指定一个可以写入的文件夹。",
                 Buttons::Ok, MessageTitle, Icon::Exclamation);
}

// The user's home when it is an existing folder: a folder is never made
// under a home that is missing, relative or not set.
const char* existingHome(Application& a) {
    const char* home = std::getenv("HOME");
    if (!home || home[0] != '/' || !a.platform().folderExists(home)) return nullptr;
    return home;
}

}  // namespace

bool namesHome(std::string_view path) { return path == "~" || path.starts_with("~/"); }

std::optional<std::string> expandHome(std::string_view path, const char* home) {
    if (!namesHome(path)) return std::string(path);
    if (!home || !*home) return std::nullopt;
    return std::string(home) + std::string(path.substr(1));
}

std::optional<std::string> examineeFolder(Application& a) {
    const std::string setting = rootSetting(a);
    auto root = expandHome(setting, namesHome(setting) ? existingHome(a) : nullptr);
    if (!root) return std::nullopt;
    while (root->size() > 1 && root->back() == '/') root->pop_back();
    if (root->back() != '/') *root += '/';
    return *root + ExamineeFolderNumber;
}

std::string examineeFolderShown(Application& a) {
    if (auto f = examineeFolder(a)) return *f;
    return rootSetting(a) + "/" + ExamineeFolderNumber;
}

bool prepareExamineeFolder(Application& a) {
    const auto folder = examineeFolder(a);
    Platform& p = a.platform();
    if (folder && (p.folderExists(*folder) || p.createFolder(*folder))) return true;
    tellFolderFailed(a, examineeFolderShown(a));
    return false;
}

void startIde(Application& a) {
    if (!prepareExamineeFolder(a)) return;
    const std::string ide = a.setting(app::settings::CppIde.name, app::settings::CppIde.fallback);
    if (a.platform().startProgram(ide, {}, *examineeFolder(a))) return;
    a.messageBox("无法启动C++开发环境：" + shownPath(ide) + "\n请安装该程序，或" + whereToSet(app::settings::CppIde) +
                     " 指定要启动的程序。",
                 Buttons::Ok, MessageTitle, Icon::Exclamation);
}

}  // namespace machine_test
