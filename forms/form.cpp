/*
 * Implements a window's lifecycle and properties. Every property read or write first calls load(),
 * which builds the controls from the layout, starts the timers the layout enables and then runs
 * Form_Load. Each load increments the generation, and every setter bumps the revision through
 * changed() and notifies the application through touched(). Unloading hands the controls to the
 * application to release later instead of destroying them. raise looks up a bound handler and runs
 * it either inside the current event or as a new dispatched one.
 */
#include "forms/form.h"

#include <algorithm>
#include <stdexcept>

#include "forms/application.h"

namespace forms {

Form::Form(Application& app, std::string name) : app_(app), name_(std::move(name)) {}

Form::~Form() = default;

const WindowLayout& Form::windowLayout() {
    // The layout is built at most once and cached, so hasControl and the renderer can read it
    // without loading the window.
    if (!layout_) layout_ = std::make_unique<WindowLayout>(layout());
    return *layout_;
}

void Form::load() {
    // loading_ stops a nested load while the controls are still being built; once loaded_ is set,
    // any later touch returns here at once.
    if (loaded_ || loading_) return;
    loading_ = true;
    const WindowLayout& l = windowLayout();
    // Each load gets a new generation, handed to every control, so a binding built for an earlier
    // load can tell that its window was reloaded.
    ++generation_;
    caption_ = l.caption;
    back_ = l.back;
    enabled_ = true;
    visible_ = false;
    focusTarget_ = nullptr;
    for (const ControlSpec& spec : l.controls) controls_.push_back(std::make_unique<Control>(*this, spec, generation_));
    for (auto& c : controls_)
        if (c->kind_ == Kind::Timer) c->restartTimer();  // a timer enabled in the layout starts at load
    loaded_ = true;
    loading_ = false;
    changed();
    app_.touched();
    // Form_Load runs last, after loaded_ is set, so the properties it touches do not reload the
    // window; it may unload the window, which show checks.
    Form_Load();
}

void Form::show() {
    load();
    if (!loaded_) return;  // Form_Load unloaded the window again
    visible_ = true;
    ++showSerial_;
    app_.shownOnce_ = true;
    changed();
    app_.touched();
}

void Form::hide() {
    load();
    // Hiding a hidden window still loads it but changes nothing and notifies no one.
    if (!visible_) return;
    visible_ = false;
    changed();
    app_.touched();
}

void Form::unload() {
    if (!loaded_) return;
    loaded_ = false;
    visible_ = false;
    focusTarget_ = nullptr;
    // A handler of this window may still be running: its controls are released
    // once the current event has been dispatched.
    app_.retire(std::move(controls_));
    // A moved-from vector is left in a valid but unspecified state, so it is cleared to be sure it
    // is empty before the next load.
    controls_.clear();
    changed();
    app_.touched();
}

bool Form::visible() {
    load();
    return visible_;
}

std::string Form::caption() {
    load();
    return caption_;
}

void Form::setCaption(const std::string& s) {
    load();
    caption_ = s;
    changed();
    app_.touched();
}

bool Form::enabled() {
    load();
    return enabled_;
}

void Form::setEnabled(bool on) {
    load();
    enabled_ = on;
    changed();
    app_.touched();
}

Color Form::backColor() {
    load();
    return back_;
}

void Form::setBackColor(Color c) {
    load();
    back_ = c;
    changed();
    app_.touched();
}

Control& Form::ctl(const std::string& name, int index) {
    load();
    // The match needs both name and index, and a single control has index -1, so ctl("X") never
    // finds an element of an array called X; a miss on ctl("X", 2) throws with "X(2)" in the
    // message.
    for (auto& c : controls_)
        if (c->name_ == name && c->index_ == index) return *c;
    throw std::out_of_range(name_ + " has no control " + name +
                            (index >= 0 ? "(" + std::to_string(index) + ")" : std::string()));
}

bool Form::hasControl(const std::string& name, int index) {
    // Searches the layout rather than the loaded controls, so the answer never depends on, or
    // causes, a load.
    for (const ControlSpec& s : windowLayout().controls)
        if (s.name == name && s.index == index) return true;
    return false;
}

std::vector<Control*> Form::controls() {
    load();
    std::vector<Control*> out;
    for (auto& c : controls_) out.push_back(c.get());
    return out;
}

std::vector<Control*> Form::array(const std::string& name) {
    load();
    std::vector<Control*> out;
    for (auto& c : controls_)
        if (c->name_ == name) out.push_back(c.get());
    return out;
}

void Form::Form_TitleClose() {
    hide();
    unload();
}

void Form::requestFocus(const Control* c) {
    focusTarget_ = c;
    ++focusSerial_;
    app_.touched();
}

void Form::raise(Event e, const std::string& control, int index) {
    auto it = handlers_.find({control, e});
    if (it == handlers_.end()) return;
    auto handler = it->second;  // the map may not change, but keep the call self-contained
    // Inside a running handler, the call nests in the current event; otherwise dispatch runs it as
    // an event of its own.
    if (app_.inHandler()) {
        handler(index);
    } else {
        app_.dispatch([&] { handler(index); });
    }
}

}  // namespace forms
