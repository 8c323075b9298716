// The application: owns every window, the clock that drives the timers, the
// dispatch of events and the platform services.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "forms/form.h"
#include "forms/platform.h"

namespace forms {

// Thrown by end(): unwinds the running handler at once.
struct ProgramEnded {};

class Application {
public:
    explicit Application(Platform& platform);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Window classes are registered once, by name; the instance is created on
    // first use and lives as long as the application.
    template <class F>
    void registerForm(const std::string& name) {
        factories_[name] = [this, name] { return std::unique_ptr<Form>(new F(*this, name)); };
        types_.emplace(std::type_index(typeid(F)), name);
    }
    // A window class that serves several windows, each with its own name.
    void registerForm(const std::string& name, std::function<std::unique_ptr<Form>(Application&, const std::string&)> make) {
        factories_[name] = [this, name, make] { return make(*this, name); };
    }
    // The same for a class built from its own description of each window,
    // F(app, name, description); the description outlives the application.
    template <class F, class Description>
    void registerForm(const std::string& name, const Description& description) {
        registerForm(name, [&description](Application& app, const std::string& n) {
            return std::unique_ptr<Form>(new F(app, n, description));
        });
    }
    bool knows(const std::string& name) const { return factories_.count(name) != 0; }
    Form& form(const std::string& name);
    // The window when its class is registered, otherwise null.
    Form* tryForm(const std::string& name) { return knows(name) ? &form(name) : nullptr; }
    template <class F>
    F& form() {
        return static_cast<F&>(form(types_.at(std::type_index(typeid(F)))));
    }
    std::vector<std::string> formNames() const;
    // Windows created so far, in creation order (the renderer walks these).
    std::vector<Form*> createdForms() const;

    Platform& platform() { return platform_; }

    // Runs one event from outside (a user action, a timer tick): handlers
    // run to their end, then unloaded controls are released.
    void dispatch(const std::function<void()>& action);
    bool inHandler() const { return depth_ > 0; }

    // Ends the program at once: every window closes, no further handler runs.
    [[noreturn]] void end();
    bool ended() const { return ended_; }
    // Ended by the safety net, no window being left on screen, rather than by
    // end(): every way out of the program ends it explicitly, so this is a fault.
    bool endedWithNoWindowLeft() const { return endedWithNoWindowLeft_; }

    // The clock. Timers tick only between handlers, in due order.
    std::uint64_t now() const { return now_; }
    void advance(std::uint64_t ms);
    // The earliest due time of an enabled timer, or 0 when none is running.
    std::uint64_t nextTimerDue();

    Answer messageBox(const std::string& text, Buttons b = Buttons::Ok,
                      const std::string& title = "", Icon icon = Icon::None);
    Answer messageBox(const Message& m);

    // A setting with its built-in default, used when the file or key is missing or empty.
    std::string setting(const std::string& key, const std::string& fallback);

    // Program-wide values shared by the windows.
    std::int16_t CurrentQuestion = 0;
    std::int16_t GradedPaper = 0;  // the written paper graded last, 0 for none

    // Raised whenever anything a renderer shows may have changed.
    std::uint64_t revision() const { return revision_; }
    void touched() { ++revision_; }
    std::function<void()> onEnded;

private:
    friend class Form;
    friend class Control;
    void retire(std::vector<std::unique_ptr<Control>>&& controls);
    void closeAll();

    Platform& platform_;
    std::map<std::string, std::function<std::unique_ptr<Form>()>> factories_;
    std::map<std::type_index, std::string> types_;
    std::map<std::string, std::unique_ptr<Form>> forms_;
    std::vector<Form*> order_;
    std::vector<std::unique_ptr<Control>> retired_;
    int depth_ = 0;
    bool ended_ = false;
    bool endedWithNoWindowLeft_ = false;
    bool shownOnce_ = false;
    std::uint64_t now_ = 0;
    std::uint64_t revision_ = 1;
};

}  // namespace forms
