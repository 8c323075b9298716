// Random use of the whole program over a range of seeds, spread over threads:
// each seed runs its own application. A seed that breaks a rule leaves a
// scenario file that replays it.
#include <algorithm>
#include <array>
#include <atomic>
#include <fstream>
#include <iostream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/settings_keys.h"
#include "forms/application.h"
#include "machine_test/examinee_folder.h"
#include "machine_test/sample_examinee.h"
#include "runner/random_use.h"

namespace {

// Every bad-argument path returns this, so the exit status is 2.
int usage() {
    std::cerr << "usage: random-use [--seeds FIRST-LAST] [--steps N] [--out DIR] [--jobs N]"
                 " [--unreached Form,Form]\n";
    return 2;
}

// Odd values of the settings a user may write into the settings file.
std::vector<scenario::SettingChoice> oddSettings() {
    namespace keys = app::settings;
    // Three keys, each with empty, whitespace, full-width and 300-character values among its
    // choices.
    return {
        {keys::ProctorPassword.name,
         {"", " 80917", "80917 ", "８０９１７", "密码 ", "a\"b\\c", "\u3000", "0", "1e308", "-32769",
          std::string(300, 'p')}},
        {keys::ExamineeRoot.name,
         {"", "~", "~/", "/", "//", "~/my exam/考生 文件夹", "/tmp/带 空格 的 根/", "relative/folder", "~nobody/x",
          "/no/such/place", "  ", "~/../..", "/" + std::string(300, 'd')}},
        {keys::CppIde.name,
         {"", "/no/such/ide", "no-such-ide", "code blocks", "ide \"--flag\"", "~/bin/ide", "\u3000",
          "/" + std::string(300, 'i')}},
    };
}

// Splits a comma-separated list and drops empty names: "A,,B," gives {A, B}.
std::set<std::string> names(const std::string& list) {
    std::set<std::string> out;
    std::istringstream in(list);
    for (std::string name; std::getline(in, name, ',');)
        if (!name.empty()) out.insert(name);
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    std::uint64_t first = 1, last = 20;
    int steps = 2000;
    std::string out = ".";
    // hardware_concurrency may return 0, and the max keeps at least one job.
    unsigned jobs = std::max(1u, std::thread::hardware_concurrency());
    std::optional<std::set<std::string>> unreachable;  // given: the windows no route opens
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Every option takes a value, so an option given last with nothing after it is a usage
        // error.
        if (i + 1 >= argc) return usage();
        const std::string value = argv[++i];
        try {
            if (arg == "--seeds") {
                // "5-9" gives seeds 5 through 9, and "7" gives 7 only. A leading dash leaves an
                // empty first number, which makes stoull throw and ends in usage.
                const size_t dash = value.find('-');
                first = std::stoull(value.substr(0, dash));
                last = dash == std::string::npos ? first : std::stoull(value.substr(dash + 1));
            } else if (arg == "--steps") {
                steps = std::stoi(value);
            } else if (arg == "--out") {
                out = value;
            } else if (arg == "--jobs") {
                // A job count below 1 is raised to 1.
                jobs = static_cast<unsigned>(std::max(1, std::stoi(value)));
            } else if (arg == "--unreached") {
                unreachable = names(value);
            } else {
                return usage();
            }
        } catch (const std::exception&) {
            return usage();
        }
    }
    if (last < first) return usage();

    const std::vector<scenario::SettingChoice> settings = oddSettings();
    // Each seed gets its own RandomRun sharing one settings list. Its known words are the sample
    // candidate number and the password's fallback.
    auto runOf = [&](std::uint64_t seed) {
        scenario::RandomRun run;
        run.seed = seed;
        run.steps = steps;
        run.words = {machine_test::SampleCandidateNumber, app::settings::ProctorPassword.fallback};
        run.settings = settings;
        run.madeFolder = [](forms::Application& a) { return machine_test::examineeFolder(a); };
        return run;
    };

    // Each seed's outcome without its steps; a failed one keeps its replay.
    struct Ran {
        scenario::RandomOutcome outcome;
        std::string replay;
    };
    // One slot per seed: slot i holds seed first + i.
    std::vector<Ran> ran(last - first + 1);
    // Each thread takes the next index from this shared counter, so each seed runs exactly once.
    // Results go to distinct slots, which needs no lock.
    std::atomic<std::uint64_t> next{0};
    auto work = [&] {
        for (std::uint64_t i; (i = next++) < ran.size();) {
            const scenario::RandomRun run = runOf(first + i);
            Ran& r = ran[i];
            r.outcome = scenario::useAtRandom(run);
            if (!r.outcome.passed) r.replay = scenario::replayScript(run, r.outcome);
            // The steps are dropped once the replay is built, so memory does not grow with the
            // number of seeds.
            r.outcome.steps.clear();
        }
    };
    std::vector<std::thread> threads;
    // Starts jobs - 1 extra threads, never more than the seed count, and the main thread works
    // too: with 8 jobs and 3 seeds, 2 threads are started.
    for (unsigned t = 1; t < std::min<std::uint64_t>(jobs, ran.size()); ++t) threads.emplace_back(work);
    work();
    for (std::thread& t : threads) t.join();

    // Totals are summed after all threads have joined, in seed order.
    int failed = 0, changedSettings = 0, failedLaunch = 0, failedFolder = 0, stayed = 0;
    std::array<long, 10> draws{};
    std::set<std::string> seen;
    for (std::uint64_t i = 0; i < ran.size(); ++i) {
        const scenario::RandomOutcome& o = ran[i].outcome;
        seen.insert(o.windowsSeen.begin(), o.windowsSeen.end());
        for (size_t t = 0; t < draws.size(); ++t) draws[t] += o.drawsPerTenth[t];
        changedSettings += o.changedSettings;
        failedLaunch += o.failedLaunch;
        failedFolder += o.failedFolder;
        stayed += o.stays;
        if (o.passed) continue;
        ++failed;
        const std::string path = out + "/random-use-seed-" + std::to_string(first + i) + ".scn";
        // Written in binary so each replay line keeps its exact bytes.
        std::ofstream(path, std::ios::binary) << ran[i].replay;
        std::cout << "FAIL seed " << first + i << ": " << o.fault << "\n     replay: build/run-scenarios " << path << "\n";
    }

    // Prints one count per tenth, for example " [0.0, 0.1) 12 … [0.9, 1) 7".
    std::cout << "draws by tenth of [0, 1):";
    for (size_t t = 0; t < draws.size(); ++t)
        std::cout << " [0." << t << (t + 1 < draws.size() ? ", 0." + std::to_string(t + 1) : std::string(", 1"))
                  << ") " << draws[t];
    std::cout << "\nseeds that changed settings: " << changedSettings << ", failed a launch: " << failedLaunch
              << ", failed a folder: " << failedFolder << ", kept to a window: " << stayed << "\n";

    // Windows no seed reached: where the run says nothing. Given the windows no route
    // opens, any other window missed, or one of them reached, fails the run.
    bool coverageHolds = true;
    // A fresh session used only to list every form name.
    scenario::Session all;
    for (const std::string& name : all.app().formNames()) {
        const bool reached = seen.count(name) != 0;
        const bool routeless = unreachable && unreachable->count(name);
        if (!reached) std::cout << "never on screen: " << name << (routeless ? " (no route opens it)" : "") << "\n";
        // Without --unreached this never fails. With it, the run fails when a listed window was
        // reached or an unlisted one was not.
        if (unreachable && reached == routeless) {
            coverageHolds = false;
            std::cout << "FAIL " << name
                      << (reached ? " was on screen, though listed as opened by no route\n"
                                  : " has a route, but no seed reached it\n");
        }
    }
    std::cout << (ran.size() - static_cast<std::uint64_t>(failed)) << " seeds passed, " << failed << " failed ("
              << steps << " steps each; " << seen.size() << " windows reached)\n";
    // Exits 1 if any seed failed or coverage did not hold.
    return failed == 0 && coverageHolds ? 0 : 1;
}
