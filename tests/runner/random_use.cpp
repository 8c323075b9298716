#include "runner/random_use.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <map>
#include <memory>

#include "forms/application.h"
#include "forms/form.h"
#include "runner/usage_rules.h"

namespace scenario {

using forms::Control;
using forms::Kind;

namespace {

std::string controlPath(const Control& c) {
    std::string p = c.owner().name() + "." + c.name();
    if (c.index() >= 0) p += "(" + std::to_string(c.index()) + ")";
    return p;
}

std::set<std::string> windowsOnScreen(forms::Application& a) {
    std::set<std::string> out;
    if (a.ended()) return out;
    for (forms::Form* f : a.createdForms())
        if (f->shownState()) out.insert(f->name());
    return out;
}

// One step and what it acts on: the way out it may turn out to be, and the window it may leave.
struct Step {
    std::string line;
    std::string way;     // a control path or "close Window"; empty: no user action
    std::string window;
};

class RandomUser {
public:
    explicit RandomUser(const RandomRun& run) : run_(run), rng_(run.seed), words_(run.words) {
        out_.stays = roll(2) == 0;
        if (!run.settings.empty() && roll(3) == 0) chooseSettings();
        const int trouble = roll(6);  // launches, folders, both or neither fail now and then
        failsLaunch_ = trouble == 0 || trouble == 2;
        failsFolder_ = trouble == 1 || trouble == 2;
    }

    RandomOutcome go() {
        open();
        for (int n = 0; n < run_.steps && out_.passed; ++n) {
            take(nextStep());
            if (out_.passed && session_->app().ended()) {  // left by its own way out: open it again
                ++out_.programsRun;
                open();
            }
        }
        return out_;
    }

private:
    // Some settings, each to one of its odd values; the values become words the user knows.
    void chooseSettings() {
        for (const SettingChoice& s : run_.settings) {
            if (s.values.empty() || (roll(2) == 0 && !settingLines_.empty())) continue;
            const std::string& value = s.values[static_cast<size_t>(roll(static_cast<int>(s.values.size())))];
            settingLines_.push_back("setting " + s.key + " " + quoted(value));
            words_.push_back(value);
        }
        out_.changedSettings = !settingLines_.empty();
    }

    void open() {
        session_ = std::make_unique<Session>(run_.setup);
        out_.steps.clear();
        launchFailed_ = folderFailed_ = false;
        order_.clear();
        for (const std::string& line : settingLines_) take({line, {}, {}}, false);
        take({run_.first, {}, {}});
    }

    // `started`: the program runs, and the rules hold after the step.
    void take(const Step& s, bool started = true) {
        out_.steps.push_back(s.line);
        forms::Application& a = session_->app();
        const std::set<std::string> before = windowsOnScreen(a);
        try {
            session_->step(s.line);
        } catch (const std::exception& e) {
            fail(s.line, e.what());
            return;
        } catch (...) {
            fail(s.line, "an exception that is no std::exception");
            return;
        }
        if (!started) return;
        const std::set<std::string> after = windowsOnScreen(a);
        if (out_.stays) learnWayOut(s, before, after);
        out_.windowsSeen.insert(after.begin(), after.end());
        const std::vector<std::string> broken = brokenRules(a);
        if (!broken.empty()) fail(s.line, broken.front());
    }

    // What a seed that stays learns from a step. Windows come on screen in an order;
    // one that comes back cuts the order short. A step that ends the program, or
    // takes its window off screen for a window earlier in that order or for none,
    // is a way back. A click or a pick is remembered with the windows it brought.
    void learnWayOut(const Step& s, const std::set<std::string>& before, const std::set<std::string>& after) {
        bool back = false;
        std::set<std::string> arrived;
        for (const std::string& w : after) {
            if (before.count(w)) continue;
            arrived.insert(w);
            ++arrivals_[w];
            const auto earlier = std::find(order_.begin(), order_.end(), w);
            back = back || earlier != order_.end();
            if (earlier != order_.end()) order_.erase(earlier, order_.end());
            order_.push_back(w);
        }
        if (s.line.starts_with("click ") || s.line.starts_with("pick ")) {
            tried_.insert(s.line);
            if (!arrived.empty()) leadsTo_[s.line] = arrived;
        }
        if (s.way.empty()) return;
        if (session_->app().ended()) ends_.insert(s.way);
        const bool left = before.count(s.window) && !after.count(s.window);
        const bool ledNowhere = std::includes(before.begin(), before.end(), after.begin(), after.end());
        if (left && (back || ledNowhere)) backs_.insert(s.way);
    }

    void fail(const std::string& line, const std::string& what) {
        out_.passed = false;
        out_.fault = "step " + std::to_string(out_.steps.size()) + " (" + line + "): " + what;
    }

    int roll(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

    template <class T>
    const T& any(const std::vector<T>& v) {
        return v[static_cast<size_t>(roll(static_cast<int>(v.size())))];
    }

    // A seed that stays mostly passes a known way back by, the end of the program above all.
    bool passesBy(const std::string& way) {
        if (!out_.stays) return false;
        if (ends_.count(way)) return roll(40) != 0;
        return backs_.count(way) && roll(8) != 0;
    }

    Step nextStep() {
        forms::Application& a = session_->app();
        const int dice = roll(100);
        if (dice < 6) {
            static const char* answers[] = {"Yes", "No", "OK", "Cancel"};
            return {std::string("answer ") + answers[roll(4)], {}, {}};
        }
        if (dice < 11) return draw();
        if (dice < 20) {
            const std::uint64_t due = a.nextTimerDue();
            static const int spans[] = {100, 1000, 8000, 60000};
            if (due > a.now() && roll(2) == 0) return {"advance " + std::to_string(due - a.now()), {}, {}};
            if (roll(40) == 0) return {"advance 5400000", {}, {}};  // past any exam clock
            return {"advance " + std::to_string(spans[roll(4)]), {}, {}};
        }
        if (dice < 26) {
            const std::vector<forms::Form*> windows = closableWindows(a);
            if (!windows.empty()) {
                const std::string name = any(windows)->name();
                if (!passesBy("close " + name)) return {"close " + name, "close " + name, name};
            }
        }
        if (dice == 26)
            if (std::optional<Step> s = failure()) return *s;
        const std::vector<Control*> controls = reachableControls(a);
        if (controls.empty()) return {"advance 1000", {}, {}};
        if (out_.stays && roll(3) == 0)
            if (std::optional<Step> s = towardRareWindows(controls)) return *s;
        const Control* c = pick(controls);
        for (int tries = 0; tries < 8 && passesBy(controlPath(*c)); ++tries) c = pick(controls);
        return {actOn(*c), controlPath(*c), c->owner().name()};
    }

    // A click or a pick toward the windows seen least: one never taken first, then one
    // that last brought the least seen window on screen.
    std::optional<Step> towardRareWindows(const std::vector<Control*>& controls) {
        std::vector<Step> best;
        long fewest = 0;
        auto consider = [&](std::string line, const Control& c) {
            long arrivals = -1;  // never taken: where it leads is unknown
            if (tried_.count(line)) {
                const auto to = leadsTo_.find(line);
                if (to == leadsTo_.end()) return;
                arrivals = std::numeric_limits<long>::max();
                for (const std::string& w : to->second) arrivals = std::min(arrivals, arrivals_[w]);
            }
            if (!best.empty() && arrivals > fewest) return;
            if (best.empty() || arrivals < fewest) best.clear();
            fewest = arrivals;
            best.push_back({std::move(line), controlPath(c), c.owner().name()});
        };
        for (const Control* c : controls) {
            const std::string path = controlPath(*c);
            if (c->kind() == Kind::List || c->kind() == Kind::Combo)
                for (const std::string& item : c->state().items) consider("pick " + path + " " + quoted(item), *c);
            consider("click " + path, *c);
        }
        if (best.empty()) return std::nullopt;
        return any(best);
    }

    // Any control; a seed that stays sees a control array as one control, as a user sees
    // a group of options as one choice, so that a long array does not crowd out the rest.
    const Control* pick(const std::vector<Control*>& controls) {
        if (!out_.stays) return any(controls);
        std::vector<std::vector<const Control*>> groups;
        std::map<std::pair<const forms::Form*, std::string>, size_t> arrays;  // array → its group
        for (const Control* c : controls) {
            if (c->index() < 0) {
                groups.push_back({c});
                continue;
            }
            const auto [at, added] = arrays.try_emplace({&c->owner(), c->name()}, groups.size());
            if (added) groups.emplace_back();
            groups[at->second].push_back(c);
        }
        return any(any(groups));
    }

    Step draw() {
        const double d = drawnNumber(rng_);
        // Exact: ten times a double fits a long double, so no draw is rounded into the next tenth.
        ++out_.drawsPerTenth[static_cast<size_t>(std::clamp(static_cast<int>(static_cast<long double>(d) * 10), 0, 9))];
        return {"rnd " + numberText(d), {}, {}};
    }

    // Starting a program fails from now on, or making the folder the program would make now.
    std::optional<Step> failure() {
        if (!failsFolder_ || (failsLaunch_ && roll(2) == 0)) {
            if (!failsLaunch_ || launchFailed_) return std::nullopt;
            launchFailed_ = out_.failedLaunch = true;
            return Step{"fail launch", {}, {}};
        }
        const std::optional<std::string> folder = run_.madeFolder ? run_.madeFolder(session_->app()) : std::nullopt;
        if (!folder || folderFailed_) return std::nullopt;
        folderFailed_ = out_.failedFolder = true;
        return Step{"fail folder " + quoted(*folder), {}, {}};
    }

    // A text on screen now: a caption, a text or a list item of a window the user sees.
    std::optional<std::string> screenText() {
        std::vector<const std::string*> texts;
        for (forms::Form* f : session_->app().createdForms()) {
            if (!f->shownState()) continue;
            for (const auto& c : f->loadedControls()) {
                if (!c->state().visible) continue;
                if (!c->state().text.empty()) texts.push_back(&c->state().text);
                for (const std::string& item : c->state().items) texts.push_back(&item);
            }
        }
        if (texts.empty()) return std::nullopt;
        return *any(texts);
    }

    std::string typed() {
        if (roll(6) == 0)
            if (std::optional<std::string> t = screenText()) return *t;
        return typedText(rng_, words_);
    }

    std::string actOn(const Control& c) {
        const std::string path = controlPath(c);
        const int dice = roll(10);
        const auto& items = c.state().items;
        switch (c.kind()) {
        case Kind::TextBox:
            if (dice < 7) return "type " + path + " " + quoted(typed());
            break;
        case Kind::Combo:
            if (dice < 6 && !items.empty()) return "pick " + path + " " + quoted(any(items));
            if (dice < 9) return "type " + path + " " + quoted(typed());
            break;
        case Kind::List:
            if (dice < 7 && !items.empty()) return "pick " + path + " " + quoted(any(items));
            break;
        default: break;
        }
        return (dice == 9 ? "dblclick " : "click ") + path;
    }

    const RandomRun& run_;
    std::mt19937_64 rng_;
    std::vector<std::string> words_;
    std::vector<std::string> settingLines_;  // taken before every start
    bool failsLaunch_ = false, failsFolder_ = false;
    bool launchFailed_ = false, folderFailed_ = false;  // in the program now running
    std::vector<std::string> order_;      // the windows in the order they came on screen
    std::map<std::string, long> arrivals_;  // how often each window came on screen
    std::map<std::string, std::set<std::string>> leadsTo_;  // a click or pick → the windows it last brought
    std::set<std::string> backs_, ends_;  // ways back met so far
    std::set<std::string> tried_;          // the clicks and picks taken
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
