// Text of several lines as text boxes and labels hold it: CR LF between each
// two lines, nothing after the last.
#pragma once

#include <string>

namespace forms {

// The lines of any range whose elements append to a string (const char*,
// std::string, std::string_view), joined by CR LF.
template <class Range>
std::string joinCrLf(const Range& lines) {
    std::string text;
    bool first = true;
    for (const auto& line : lines) {
        if (!first) text += "\r\n";
        text += line;
        first = false;
    }
    return text;
}

}  // namespace forms
