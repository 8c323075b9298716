// The random-use driver finds faults planted in small fixture windows, and
// the script it leaves replays each of them.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "forms/application.h"
#include "forms/form.h"
#include "runner/random_use.h"
#include "runner/scenario.h"

using namespace forms;

namespace {

enum class Plant { None, LeavesNoWindow, Throws, Strands };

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
        }
    }
    Plant plant_;
    int clicks_ = 0;
};

scenario::RandomRun runOn(Plant plant) {
    scenario::RandomRun run;
    run.seed = 7;
    run.steps = 500;
    run.first = "show Fixture";
    run.setup = [plant](Application& a) {
        a.registerForm("Fixture", [plant](Application& app, const std::string& n) {
            return std::unique_ptr<Form>(new Fixture(app, n, plant));
        });
    };
    return run;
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
        scenario::Session replay(run.setup);
        std::string replayed;
        const std::string script = scenario::replayScript(run, o);
        size_t from = script.find('\n') + 1;  // past the comment
        while (from < script.size() && replayed.empty()) {
            const size_t end = script.find('\n', from);
            try {
                replay.step(script.substr(from, end - from));
            } catch (const std::exception& e) {
                replayed = e.what();
            }
            from = end + 1;
        }
        EXPECT_NE(replayed.find(c.fault), std::string::npos) << replayed;
    }
}

TEST(RandomUse, AWindowWithoutFaultsPassesEveryStep) {
    const scenario::RandomOutcome o = scenario::useAtRandom(runOn(Plant::None));
    EXPECT_TRUE(o.passed) << o.fault;
    EXPECT_GT(o.programsRun, 1);
}
