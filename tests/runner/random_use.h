// The random-use driver: a seeded user who acts on whatever is on screen,
// step after step, while the usage rules are checked after every step.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "runner/random_inputs.h"
#include "runner/scenario.h"

namespace scenario {

struct RandomRun {
    std::uint64_t seed = 1;
    int steps = 2000;
    Setup setup;                   // empty: the program's own windows
    std::string first = "start";  // the step that opens the program
    std::vector<std::string> words;  // texts the program knows (a number, a password), typed now and then
    // Settings a seed may start with: such a seed sets some of them before every start
    // and types their values now and then.
    std::vector<SettingChoice> settings;
    // The folder the program would make now, if any: a seed that fails folders fails this one.
    std::function<std::optional<std::string>(forms::Application&)> madeFolder;
};

struct RandomOutcome {
    bool passed = true;
    std::string fault;               // what broke, at which step
    std::vector<std::string> steps;  // the steps since the program was last opened, the faulty one last
    int programsRun = 1;             // a program that ends its own way is opened again
    std::set<std::string> windowsSeen;  // every window that was on screen at some step
    std::array<int, 10> drawsPerTenth{};  // the random numbers queued, by tenth of [0, 1)
    bool stays = false;            // the seed kept to a window: it seldom took a known way out
    bool changedSettings = false;
    bool failedLaunch = false;
    bool failedFolder = false;
};

RandomOutcome useAtRandom(const RandomRun& run);

// A scenario file that replays a fault: the steps, then `check`.
std::string replayScript(const RandomRun& run, const RandomOutcome& outcome);

}  // namespace scenario
