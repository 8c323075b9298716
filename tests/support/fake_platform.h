// The platform of the tests: queued answers and random numbers, and a record
// of everything the program asked of the desktop.
#pragma once

#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "forms/platform.h"

namespace testing_support {

// Every override either appends the request to a public record (addresses, launches, messages) or
// serves the next value a test queued beforehand (answers, randoms, folders, settings). Nothing is
// cleared between calls, so records build up over the whole test.
class FakePlatform : public forms::Platform {
public:
    struct Launch {
        std::string path;
        std::vector<std::string> args;
        std::string workingDir;
    };

    std::vector<std::string> addresses;
    std::vector<Launch> launches;
    std::vector<forms::Message> messages;
    std::deque<forms::Answer> answers;
    // Each random() call consumes one entry from the front; once the queue is empty every call
    // returns 0.0.
    std::deque<double> randoms;
    std::set<std::string> folders;
    // Checked before folders, so a path in both sets still counts as existing for folderExists but
    // createFolder refuses it.
    std::set<std::string> unwritableFolders;
    std::map<std::string, std::string> settings;
    bool launchFails = false;

    void openAddress(const std::string& address) override { addresses.push_back(address); }
    bool startProgram(const std::string& path, const std::vector<std::string>& args,
                      const std::string& workingDir) override {
        // The launch is recorded before the result is decided, so a failed start still shows up in
        // launches.
        launches.push_back({path, args, workingDir});
        return !launchFails;
    }
    bool folderExists(const std::string& path) override { return folders.count(path) != 0; }
    bool createFolder(const std::string& path) override {
        if (unwritableFolders.count(path)) return false;
        folders.insert(path);
        return true;
    }
    double random() override {
        if (randoms.empty()) return 0.0;
        double r = randoms.front();
        randoms.pop_front();
        return r;
    }
    // With no queued answer the first button is pressed.
    forms::Answer messageBox(const forms::Message& m) override {
        messages.push_back(m);
        if (!answers.empty()) {
            auto a = answers.front();
            answers.pop_front();
            return a;
        }
        // Only YesNo is told apart; every other button set gets Ok.
        return m.buttons == forms::Buttons::YesNo ? forms::Answer::Yes : forms::Answer::Ok;
    }
    std::optional<std::string> setting(const std::string& key) override {
        auto it = settings.find(key);
        // A key present with an empty value comes back as an empty string, not as nullopt.
        if (it == settings.end()) return std::nullopt;
        return it->second;
    }
};

}  // namespace testing_support
