// The settings file: INI text the program reads and never writes. Keys are
// "section/key"; keys before any section, or under [General], are plain "key".
#pragma once

#include <map>
#include <optional>
#include <string>

namespace forms {

class IniSettings {
public:
    IniSettings() = default;
    static IniSettings parse(const std::string& text);
    static IniSettings readFile(const std::string& path);  // empty when the file is missing

    std::optional<std::string> value(const std::string& key) const;

private:
    std::map<std::string, std::string> values_;
};

// Where the program looks for its settings: $XDG_CONFIG_HOME (or ~/.config)
// followed by "/<program>/<program>.ini".
std::string settingsPath(const std::string& program);

}  // namespace forms
