// The settings file: INI text the program reads and never writes. Keys are
// "section/key"; keys before any section, or under [General], are plain "key".
#pragma once

#include <cstddef>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>

namespace forms {

class IniSettings {
public:
    IniSettings() = default;
    static IniSettings parse(const std::string& text);
    // Empty when the file is missing or the path is empty. Only a regular file
    // of at most ReadLimit bytes is read: anything else (a pipe that would block
    // the start, a device that never ends, a folder, a larger file) is ignored
    // with one line on `errors`, and the defaults hold.
    static IniSettings readFile(const std::string& path, std::ostream& errors);
    static IniSettings readFile(const std::string& path);  // errors to standard error
    static constexpr std::size_t ReadLimit = 64 * 1024;

    std::optional<std::string> value(const std::string& key) const;

private:
    std::map<std::string, std::string> values_;
};

// Where the program looks for its settings: $XDG_CONFIG_HOME (or $HOME/.config)
// followed by "/<program>/<program>.ini". Only an absolute folder counts:
// empty when neither names one, so that no path relative to the working
// folder is ever read.
std::string settingsPath(const std::string& program);

}  // namespace forms
