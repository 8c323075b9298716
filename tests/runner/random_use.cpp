#include "runner/random_use.h"

#include <exception>
#include <random>

#include "forms/application.h"
#include "forms/form.h"
#include "runner/usage_rules.h"

namespace scenario {

using forms::Control;
using forms::Kind;

namespace {

// What a user may type: nothing, a word, much text, other scripts, signs
// that are no text at all, and line breaks of every kind.
std::string typedText(std::mt19937_64& rng, const std::vector<std::string>& words) {
    static const std::vector<std::string> samples = {
        "",
        "a",
        "投影",
        "int a[4]={0,0,0,0};",
        "第1套",
        "第99套",
        " ",
        "\u3000",
        "😀👍🏽",
        "\t\x07\x1b[0m\x7f",
        "line one\r\nline two\r\n",
        "\r\n",
        "\n\n\r",
        "\"quoted\" \\ back",
        "12345678",
        "-1",
        "%s%n%d",
    };
    if (!words.empty() && rng() % 3 == 0) return words[rng() % words.size()];
    std::uniform_int_distribution<size_t> pick(0, samples.size() + 1);
    const size_t i = pick(rng);
    if (i < samples.size()) return samples[i];
    // Very long text: Latin or CJK.
    std::string s;
    const std::string unit = i == samples.size() ? "abcdefghij" : "汉字输入测试";
    while (s.size() < 20000) s += unit;
    return s;
}

std::string controlPath(const Control& c) {
    std::string p = c.owner().name() + "." + c.name();
    if (c.index() >= 0) p += "(" + std::to_string(c.index()) + ")";
    return p;
}

class RandomUser {
public:
    explicit RandomUser(const RandomRun& run) : run_(run), rng_(run.seed) {}

    RandomOutcome go() {
        open();
        for (int n = 0; n < run_.steps && out_.passed; ++n) {
            const std::string line = nextStep();
            take(line);
            if (out_.passed && session_->app().ended()) {  // left by its own way out: open it again
                ++out_.programsRun;
                open();
            }
        }
        return out_;
    }

private:
    void open() {
        session_ = std::make_unique<Session>(run_.setup);
        out_.steps.clear();
        take(run_.first);
    }

    void take(const std::string& line) {
        out_.steps.push_back(line);
        try {
            session_->step(line);
        } catch (const std::exception& e) {
            fail(line, e.what());
            return;
        } catch (...) {
            fail(line, "an exception that is no std::exception");
            return;
        }
        for (forms::Form* f : session_->app().createdForms())
            if (f->shownState()) out_.windowsSeen.insert(f->name());
        const std::vector<std::string> broken = brokenRules(session_->app());
        if (!broken.empty()) fail(line, broken.front());
    }

    void fail(const std::string& line, const std::string& what) {
        out_.passed = false;
        out_.fault = "step " + std::to_string(out_.steps.size()) + " (" + line + "): " + what;
    }

    int roll(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

    std::string nextStep() {
        forms::Application& a = session_->app();
        const int dice = roll(100);
        if (dice < 6) {
            static const char* answers[] = {"Yes", "No", "OK", "Cancel"};
            return std::string("answer ") + answers[roll(4)];
        }
        if (dice < 11) return "rnd 0." + std::to_string(roll(1000000));
        if (dice < 20) {
            const std::uint64_t due = a.nextTimerDue();
            static const int spans[] = {100, 1000, 8000, 60000};
            if (due > a.now() && roll(2) == 0) return "advance " + std::to_string(due - a.now());
            if (roll(40) == 0) return "advance 5400000";  // past any exam clock
            return "advance " + std::to_string(spans[roll(4)]);
        }
        if (dice < 26) {
            const std::vector<forms::Form*> windows = closableWindows(a);
            if (!windows.empty()) return "close " + windows[static_cast<size_t>(roll(static_cast<int>(windows.size())))]->name();
        }
        const std::vector<Control*> controls = reachableControls(a);
        if (controls.empty()) return "advance 1000";
        const Control& c = *controls[static_cast<size_t>(roll(static_cast<int>(controls.size())))];
        return actOn(c);
    }

    std::string actOn(const Control& c) {
        const std::string path = controlPath(c);
        const int dice = roll(10);
        const auto& items = c.state().items;
        switch (c.kind()) {
        case Kind::TextBox:
            if (dice < 7) return "type " + path + " " + quoted(typedText(rng_, run_.words));
            break;
        case Kind::Combo:
            if (dice < 6 && !items.empty()) return "pick " + path + " " + quoted(items[static_cast<size_t>(roll(static_cast<int>(items.size())))]);
            if (dice < 9) return "type " + path + " " + quoted(typedText(rng_, run_.words));
            break;
        case Kind::List:
            if (dice < 7 && !items.empty()) return "pick " + path + " " + quoted(items[static_cast<size_t>(roll(static_cast<int>(items.size())))]);
            break;
        default: break;
        }
        return (dice == 9 ? "dblclick " : "click ") + path;
    }

    const RandomRun& run_;
    std::mt19937_64 rng_;
    std::unique_ptr<Session> session_;
    RandomOutcome out_;
};

}  // namespace

RandomOutcome useAtRandom(const RandomRun& run) { return RandomUser(run).go(); }

std::string replayScript(const RandomRun& run, const RandomOutcome& outcome) {
    std::string s = "# Random use, seed " + std::to_string(run.seed) + ": " + outcome.fault + "\n";
    for (const std::string& line : outcome.steps) s += line + "\n";
    s += "check\n";
    return s;
}

}  // namespace scenario
