// An environment variable set (or unset, for null) for the length of a test.
#pragma once

#include <cstdlib>
#include <string>

namespace testing_support {

class EnvironmentIs {
public:
    EnvironmentIs(const char* name, const char* value) : name_(name) {
        if (const char* v = std::getenv(name)) saved_ = v, had_ = true;
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }
    ~EnvironmentIs() {
        if (had_) setenv(name_.c_str(), saved_.c_str(), 1);
        else unsetenv(name_.c_str());
    }
    EnvironmentIs(const EnvironmentIs&) = delete;
    EnvironmentIs& operator=(const EnvironmentIs&) = delete;

private:
    std::string name_, saved_;
    bool had_ = false;
};

}  // namespace testing_support
