// Random use of the whole program over a range of seeds. A seed that breaks
// a rule leaves a scenario file that replays it.
#include <fstream>
#include <iostream>
#include <set>
#include <string>

#include "app/settings_keys.h"
#include "forms/application.h"
#include "machine_test/sample_examinee.h"
#include "runner/random_use.h"

namespace {

int usage() {
    std::cerr << "usage: random-use [--seeds FIRST-LAST] [--steps N] [--out DIR]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::uint64_t first = 1, last = 20;
    int steps = 2000;
    std::string out = ".";
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc) return usage();
        const std::string value = argv[++i];
        try {
            if (arg == "--seeds") {
                const size_t dash = value.find('-');
                first = std::stoull(value.substr(0, dash));
                last = dash == std::string::npos ? first : std::stoull(value.substr(dash + 1));
            } else if (arg == "--steps") {
                steps = std::stoi(value);
            } else if (arg == "--out") {
                out = value;
            } else {
                return usage();
            }
        } catch (const std::exception&) {
            return usage();
        }
    }
    int failed = 0;
    std::set<std::string> seen;
    for (std::uint64_t seed = first; seed <= last; ++seed) {
        scenario::RandomRun run;
        run.seed = seed;
        run.steps = steps;
        run.words = {machine_test::SampleCandidateNumber, app::settings::ProctorPassword.fallback};
        const scenario::RandomOutcome o = scenario::useAtRandom(run);
        seen.insert(o.windowsSeen.begin(), o.windowsSeen.end());
        if (o.passed) continue;
        ++failed;
        const std::string path = out + "/random-use-seed-" + std::to_string(seed) + ".scn";
        std::ofstream(path, std::ios::binary) << scenario::replayScript(run, o);
        std::cout << "FAIL seed " << seed << ": " << o.fault << "\n     replay: build/run-scenarios " << path << "\n";
    }
    // Windows no seed reached: where the run says nothing.
    scenario::Session all;
    for (const std::string& name : all.app().formNames())
        if (!seen.count(name)) std::cout << "never on screen: " << name << "\n";
    std::cout << (last - first + 1 - static_cast<std::uint64_t>(failed)) << " seeds passed, " << failed
              << " failed (" << steps << " steps each; " << seen.size() << " windows reached)\n";
    return failed == 0 ? 0 : 1;
}
