// Runs scenario scripts: one step a line, on a fresh application with the
// fake platform.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace scenario {

struct Result {
    bool passed = true;
    std::vector<std::string> failures;  // "file:line: what went wrong"
};

// Runs the script text; `file` names it in the failure messages.
Result runText(const std::string& text, const std::string& file);
Result runFile(const std::string& path);

// Runs every file, reports each failure and closes with "N passed, N failed".
// Returns the number of failed files.
int runAll(const std::vector<std::string>& paths, std::ostream& out);

}  // namespace scenario
