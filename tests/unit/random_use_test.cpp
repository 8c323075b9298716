// The random-use driver finds faults planted in small fixture windows, and
// the script it leaves replays each of them.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <stdexcept>
#include <string>

#include "forms/application.h"
#include "forms/form.h"
#include "runner/random_use.h"
#include "runner/scenario.h"

using namespace forms;

namespace {

// TrustsTheDesktop: breaks on an odd setting, a folder not made or a program not started.
enum class Plant { None, LeavesNoWindow, Throws, Strands, TrustsTheDesktop };

// One window with one button; the planted fault is in the button's handler.
class Fixture : public Form {
public:
    Fixture(Application& a, std::string name, Plant plant) : Form(a, std::move(name)), plant_(plant) {
        on("Command1", Event::Click, &Fixture::Command1_Click);
    }
    void Form_TitleClose() override { app().end(); }  // the way out: opened again by the driver

protected:
    WindowLayout layout() const override {
        WindowLayout w;
        w.caption = "fixture";
        w.clientWidth = 3000;
        w.clientHeight = 2000;
        w.border = plant_ == Plant::Strands ? Border::None : Border::FixedSingle;
        w.controls = {button("Command1").caption("go"), textBox("Text1")};
        return w;
    }

private:
    void Command1_Click() {
        if (++clicks_ < 3) return;  // the fault needs a few steps to show
        switch (plant_) {
        case Plant::None: break;
        case Plant::LeavesNoWindow: hide(); break;
        case Plant::Throws: throw std::logic_error("planted fault");
        case Plant::Strands:
            ctl("Command1").setEnabled(false);
            ctl("Text1").setLocked(true);
            break;
        case Plant::TrustsTheDesktop:
            if (!app().setting("fixture/name", "").empty()) throw std::logic_error("an odd setting");
            if (!app().platform().createFolder("/fixture")) throw std::logic_error("no folder");
            if (!app().platform().startProgram("ide", {}, "/fixture")) throw std::logic_error("no program");
            break;
        }
    }
    Plant plant_;
    int clicks_ = 0;
};

scenario::RandomRun runOn(Plant plant, std::uint64_t seed = 7) {
    scenario::RandomRun run;
    run.seed = seed;
    run.steps = 500;
    run.first = "show Fixture";
    run.setup = [plant](Application& a) {
        a.registerForm("Fixture", [plant](Application& app, const std::string& n) {
            return std::unique_ptr<Form>(new Fixture(app, n, plant));
        });
    };
    run.settings = {{"fixture/name", {"odd"}}};
    run.madeFolder = [](Application&) { return std::optional<std::string>("/fixture"); };
    return run;
}

// The first step of the script that fails on a fresh world, with what went wrong.
std::string replayedFault(const scenario::RandomRun& run, const scenario::RandomOutcome& o) {
    scenario::Session replay(run.setup);
    const std::string script = scenario::replayScript(run, o);
    size_t from = script.find('\n') + 1;  // past the comment
    while (from < script.size()) {
        const size_t end = script.find('\n', from);
        try {
            replay.step(script.substr(from, end - from));
        } catch (const std::exception& e) {
            return e.what();
        }
        from = end + 1;
    }
    return {};
}

}  // namespace

TEST(RandomUse, FindsEachPlantedFaultAndItsScriptReplaysIt) {
    const struct {
        Plant plant;
        std::string fault;
    } cases[] = {
        {Plant::LeavesNoWindow, "no window was left on screen"},
        {Plant::Throws, "planted fault"},
        {Plant::Strands, "the user is stuck"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        const scenario::RandomRun run = runOn(c.plant);
        const scenario::RandomOutcome o = scenario::useAtRandom(run);
        ASSERT_FALSE(o.passed);
        EXPECT_NE(o.fault.find(c.fault), std::string::npos) << o.fault;

        // Replayed on a fresh world, the script fails the same way.
        const std::string replayed = replayedFault(run, o);
        EXPECT_NE(replayed.find(c.fault), std::string::npos) << replayed;
    }
}

TEST(RandomUse, AWindowWithoutFaultsPassesEveryStep) {
    const scenario::RandomOutcome o = scenario::useAtRandom(runOn(Plant::None));
    EXPECT_TRUE(o.passed) << o.fault;
    EXPECT_GT(o.programsRun, 1);
}

// Only a seed that sets the setting, fails the folder or fails the launch finds the
// planted fault, and its script replays it with the setting taken before the start.
TEST(RandomUse, SomeSeedsChangeSettingsAndFailFoldersAndLaunches) {
    bool changed = false, folder = false, launch = false, untroubled = false;
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        const scenario::RandomRun run = runOn(Plant::TrustsTheDesktop, seed);
        const scenario::RandomOutcome o = scenario::useAtRandom(run);
        changed = changed || o.changedSettings;
        folder = folder || o.failedFolder;
        launch = launch || o.failedLaunch;
        const bool troubled = o.changedSettings || o.failedFolder || o.failedLaunch;
        untroubled = untroubled || !troubled;
        EXPECT_EQ(o.passed, !troubled) << o.fault;
        if (o.passed) continue;
        EXPECT_EQ(replayedFault(run, o), o.fault.substr(o.fault.rfind(": ") + 2));
        if (o.changedSettings) {
            EXPECT_EQ(o.steps.front(), "setting fixture/name \"odd\"");
        }
    }
    EXPECT_TRUE(changed && folder && launch && untroubled);
}

// The random numbers reach every tenth of [0, 1) and both its ends, never 1, and each
// reads back from its script text as the same number.
TEST(RandomInputs, DrawsCoverTheWholeUnitRange) {
    std::mt19937_64 rng(1);
    bool zero = false, belowOne = false;
    int tenths[10] = {};
    for (int i = 0; i < 20000; ++i) {
        const double d = scenario::drawnNumber(rng);
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
        ASSERT_EQ(std::stod(scenario::numberText(d)), d) << scenario::numberText(d);
        zero = zero || d == 0;
        belowOne = belowOne || d == std::nextafter(1.0, 0.0);
        ++tenths[static_cast<int>(d * 10)];
    }
    EXPECT_TRUE(zero && belowOne);
    for (int t : tenths) EXPECT_GT(t, 1000);
}
