/*
 * Reads the INI settings file into a flat map. readFile opens the file without blocking and checks
 * that it is a regular file within ReadLimit. It reads at most one byte past the limit and passes
 * the text to parse. Any failure writes one line to errors and returns empty settings. parse trims
 * lines, skips comments, tracks the current section and stores unquoted values under
 * "section/key"; settingsPath chooses the folder.
 */
#include "forms/settings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <system_error>

#include "forms/shown_path.h"

namespace forms {

namespace {

// Whitespace here is space, tab, CR and LF; an all-whitespace line gives an empty string.
std::string trim(const std::string& s) {
    const char* ws = " \t\r\n";
    auto b = s.find_first_not_of(ws);
    if (b == std::string::npos) return {};
    auto e = s.find_last_not_of(ws);
    return s.substr(b, e - b + 1);
}

std::string unquote(const std::string& v) {
    // Only a value that both starts and ends with a quote is unquoted, so "a stays as it is.
    if (v.size() < 2 || v.front() != '"' || v.back() != '"') return v;
    std::string out;
    for (size_t i = 1; i + 1 < v.size(); ++i) {
        if (v[i] == '\\' && i + 2 < v.size()) {
            char n = v[++i];
            out += n == 'n' ? '\n' : n == 't' ? '\t' : n;
        } else {
            out += v[i];
        }
    }
    return out;
}

}  // namespace

IniSettings IniSettings::parse(const std::string& text) {
    IniSettings s;
    std::istringstream in(text);
    std::string line, section;
    while (std::getline(in, line)) {
        line = trim(line);
        if (line.empty() || line[0] == ';' || line[0] == '#') continue;
        // For example, "[ Paths ]" starts section Paths, while [General] clears the prefix.
        if (line.front() == '[' && line.back() == ']') {
            section = trim(line.substr(1, line.size() - 2));
            if (section == "General") section.clear();
            continue;
        }
        auto eq = line.find('=');
        if (eq == std::string::npos) continue;
        std::string key = trim(line.substr(0, eq));
        if (!section.empty()) key = section + "/" + key;
        // A later duplicate overwrites an earlier one; under [Paths], root = "~/x" stores
        // Paths/root as ~/x.
        s.values_[key] = unquote(trim(line.substr(eq + 1)));
    }
    return s;
}

IniSettings IniSettings::readFile(const std::string& path, std::ostream& errors) {
    if (path.empty()) return {};
    const auto ignored = [&](const std::string& why) {
        errors << "忽略设置文件 " << shownPath(path) << "：" << why << "，沿用默认设置。\n";
        return IniSettings{};
    };
    // Never blocks: a named pipe opens at once and is then refused as not a regular file.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        // A missing file, or a path component that is not a folder, silently means defaults.
        if (errno == ENOENT || errno == ENOTDIR) return {};  // no settings: the usual case
        return ignored("无法打开（" + std::generic_category().message(errno) + "）");
    }
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0) return ignored("无法读取（" + std::generic_category().message(errno) + "）");
    if (!S_ISREG(st.st_mode)) return ignored("不是普通文件");
    // Checking the size first rejects a large file before reading it.
    if (static_cast<std::uintmax_t>(st.st_size) > ReadLimit) return ignored("大于 64 KiB");
    // One byte more than the limit tells a file that grew since.
    std::string text(ReadLimit + 1, '\0');
    std::size_t got = 0;
    while (got < text.size()) {
        const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return ignored("无法读取（" + std::generic_category().message(errno) + "）");
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    // Having read ReadLimit + 1 bytes means the file grew past the limit after fstat.
    if (got > ReadLimit) return ignored("大于 64 KiB");
    text.resize(got);
    return parse(text);
}

IniSettings IniSettings::readFile(const std::string& path) { return readFile(path, std::cerr); }

std::optional<std::string> IniSettings::value(const std::string& key) const {
    auto it = values_.find(key);
    // nullopt keeps an absent key apart from an empty value.
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

std::string settingsPath(const std::string& program) {
    // An empty or relative XDG_CONFIG_HOME falls through to HOME: with HOME=/home/u and program p,
    // the path is /home/u/.config/p/p.ini.
    const auto absolute = [](const char* v) { return v && v[0] == '/'; };
    std::string base;
    if (const char* x = std::getenv("XDG_CONFIG_HOME"); absolute(x)) {
        base = x;
    } else if (const char* h = std::getenv("HOME"); absolute(h)) {
        base = std::string(h) + "/.config";
    } else {
        return {};
    }
    return base + "/" + program + "/" + program + ".ini";
}

}  // namespace forms
