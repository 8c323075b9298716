// Runs scenario scripts: one step a line, on a fresh application with the
// fake platform.
#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace forms {
class Application;
}
namespace testing_support {
class FakePlatform;
}

namespace scenario {

// Registers the windows a run works with; empty: the program's own.
using Setup = std::function<void(forms::Application&)>;

// One fresh application with the fake platform, driven a step at a time.
class Session {
public:
    explicit Session(const Setup& setup = {});
    ~Session();
    // Runs one step line; a step that cannot be taken or a failed expectation
    // throws, with what went wrong.
    void step(const std::string& line);
    forms::Application& app();
    testing_support::FakePlatform& platform();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// A string written as a script quotes it: in double quotes, with \r \n \" \\ escaped.
std::string quoted(const std::string& s);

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
