/*
 * Holds the windows by name, creating each on first request from its registered factory and
 * remembering creation order, which closing, timers and the renderer walk. dispatch runs one
 * outside event, counting nesting so that retired controls are freed only after the outermost
 * handler returns. After something has been shown, it ends the program if no window is visible.
 * advance moves the clock, firing each due timer in turn through dispatch.
 */
#include "forms/application.h"

#include <limits>
#include <stdexcept>

namespace forms {

Application::Application(Platform& platform) : platform_(platform) {}

Application::~Application() = default;

Form& Application::form(const std::string& name) {
    auto it = forms_.find(name);
    if (it != forms_.end()) return *it->second;
    auto f = factories_.find(name);
    // An unregistered name throws; tryForm checks knows first and returns null instead.
    if (f == factories_.end()) throw std::out_of_range("no window called " + name);
    auto created = f->second();
    Form& ref = *created;
    forms_.emplace(name, std::move(created));
    order_.push_back(&ref);
    return ref;
}

std::vector<std::string> Application::formNames() const {
    std::vector<std::string> out;
    for (const auto& f : factories_) out.push_back(f.first);
    return out;
}

std::vector<Form*> Application::createdForms() const { return order_; }

void Application::retire(std::vector<std::unique_ptr<Control>>&& controls) {
    for (auto& c : controls) retired_.push_back(std::move(c));
}

// Once ended, every further action is ignored. depth_ counts nested dispatches; an inner one
// returns early, leaving the clean-up to the outermost.
void Application::dispatch(const std::function<void()>& action) {
    if (ended_) return;
    ++depth_;
    try {
        action();
    } catch (const ProgramEnded&) {
        // end() has closed everything; the handler stops here.
    } catch (...) {
        // On any other exception the depth is restored before rethrowing; retired controls wait
        // for the next outermost return.
        --depth_;
        throw;
    }
    if (--depth_ > 0) return;
    // Freed only here, at the outermost level, because handlers still running may hold references
    // to controls unloaded during the event.
    retired_.clear();
    if (ended_) return;
    // The program never keeps running with no window on screen.
    if (shownOnce_) {
        bool anyVisible = false;
        for (Form* f : order_) anyVisible = anyVisible || f->shownState();
        if (!anyVisible) {
            closeAll();
            ended_ = true;
            endedWithNoWindowLeft_ = true;
            if (onEnded) onEnded();
        }
    }
}

void Application::closeAll() {
    for (Form* f : order_) {
        f->visible_ = false;
        f->changed();
    }
    touched();
}

void Application::end() {
    closeAll();
    ended_ = true;
    if (onEnded) onEnded();
    throw ProgramEnded{};
}

std::uint64_t Application::nextTimerDue() {
    std::uint64_t best = 0;
    for (Form* f : order_) {
        if (!f->loaded_) continue;
        for (auto& c : f->controls_)
            if (c->kind_ == Kind::Timer && c->timerDue_ != 0 && (best == 0 || c->timerDue_ < best))
                best = c->timerDue_;
    }
    return best;
}

// Fires each timer due no later than `until`, earliest first. A timer due at 100 with interval
// 100, given advance(250) from 0, fires at 100 and 200 and ends due at 300, with now_ at 250.
void Application::advance(std::uint64_t ms) {
    const std::uint64_t until = now_ + ms;
    while (!ended_) {
        // The earliest due timer; ties go to the window created first, then layout order.
        Control* next = nullptr;
        for (Form* f : order_) {
            if (!f->loaded_) continue;
            for (auto& c : f->controls_)
                if (c->kind_ == Kind::Timer && c->timerDue_ != 0 && c->timerDue_ <= until &&
                    (!next || c->timerDue_ < next->timerDue_))
                    next = c.get();
        }
        if (!next) break;
        now_ = next->timerDue_;
        // Re-armed before its handler runs, so a handler that disables or restarts the timer
        // replaces this due time.
        next->timerDue_ = now_ + static_cast<std::uint64_t>(next->s_.interval);
        Form& owner = next->owner_;
        // Name and index are copied because the handler may unload the control.
        const std::string name = next->name_;
        const int index = next->index_;
        dispatch([&] { owner.raise(Event::Timer, name, index); });
    }
    // If a handler ended the program, the clock stays at the time of the last tick.
    if (!ended_) now_ = until;
}

Answer Application::messageBox(const std::string& text, Buttons b, const std::string& title, Icon icon) {
    return messageBox(Message{text, title, b, icon, std::nullopt});
}

Answer Application::messageBox(const Message& m) {
    touched();
    return platform_.messageBox(m);
}

std::string Application::setting(const std::string& key, const std::string& fallback) {
    auto v = platform_.setting(key);
    // A stored empty value counts as missing and gives the fallback.
    return v && !v->empty() ? *v : fallback;
}

}  // namespace forms
