// A path as a message shows it: past 200 characters its middle gives way to
// "…", so that a message box or a line on standard error stays readable.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace forms {

inline constexpr std::size_t ShownPathLength = 200;

// Counted in characters (UTF-8 code points), never cutting one in two.
inline std::string shownPath(std::string_view path, std::size_t most = ShownPathLength) {
    const auto starts = [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; };
    std::size_t characters = 0;
    for (char c : path) characters += starts(c);
    if (characters <= most || most < 2) return std::string(path);
    // Byte offset of character `n`.
    const auto at = [&](std::size_t n) {
        std::size_t seen = 0;
        for (std::size_t i = 0; i < path.size(); ++i)
            if (starts(path[i]) && seen++ == n) return i;
        return path.size();
    };
    const std::size_t head = (most - 1) / 2, tail = most - 1 - head;
    return std::string(path.substr(0, at(head))) + "…" + std::string(path.substr(at(characters - tail)));
}

}  // namespace forms
