#include "paper/paper_spec.h"

namespace paper {

bool Blank::multiLine() const {
    for (const std::string& a : accepted)
        if (a.find("\r\n") != std::string::npos) return true;
    return false;
}

std::string composeQuestionText(const std::vector<std::string>& lines) {
    std::string text;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i) text += "\r\n";
        text += lines[i];
    }
    return text;
}

}  // namespace paper
