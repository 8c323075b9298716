/*
 * Implements Platform without a display. Folders are checked through std::filesystem with error
 * codes, random numbers come from a RandomSequence seeded by the seconds since local midnight, and
 * settings come from IniSettings. The desktop calls do nothing: openAddress ignores its address,
 * startProgram returns false and messageBox returns a default answer.
 */
#include "forms/system_platform.h"

#include <chrono>
#include <ctime>
#include <filesystem>
#include <system_error>

namespace forms {

SystemPlatform::SystemPlatform(IniSettings settings)
    : settings_(std::move(settings)), random_(secondsSinceMidnight()) {}

unsigned SystemPlatform::secondsSinceMidnight() {
    std::time_t t = std::time(nullptr);
    std::tm local{};
    // localtime_r fills the caller's tm; the seed ranges from 0 to 86400, since tm_sec can reach
    // 60.
    localtime_r(&t, &local);
    return static_cast<unsigned>(local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec);
}

void SystemPlatform::openAddress(const std::string&) {}

bool SystemPlatform::startProgram(const std::string&, const std::vector<std::string>&, const std::string&) {
    return false;
}

bool SystemPlatform::folderExists(const std::string& path) {
    std::error_code ec;
    // With the error_code overload, a failure such as a denied permission gives false instead of
    // throwing.
    return std::filesystem::is_directory(path, ec);
}

bool SystemPlatform::createFolder(const std::string& path) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    // An existing folder counts as success, because create_directories reports no error for it and
    // folderExists confirms it.
    return !ec && folderExists(path);
}

double SystemPlatform::random() { return random_.next(); }

Answer SystemPlatform::messageBox(const Message& m) {
    // Answers as if the first button were pressed: Ok for Ok and OkCancel, Yes for YesNo; any
    // other value reaches the final Ok.
    switch (m.buttons) {
    case Buttons::Ok: return Answer::Ok;
    case Buttons::OkCancel: return Answer::Ok;
    case Buttons::YesNo: return Answer::Yes;
    }
    return Answer::Ok;
}

std::optional<std::string> SystemPlatform::setting(const std::string& key) { return settings_.value(key); }

}  // namespace forms
