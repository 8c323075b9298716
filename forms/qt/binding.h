// One model control and the Qt object that shows it. The model is the only
// source of truth: a binding writes widget state from Control::state() and
// turns the user's input into the control's user* calls.
#pragma once

#include <QFont>
#include <QRect>
#include <cstdint>
#include <functional>

#include "forms/control.h"
#include "forms/form.h"
#include "forms/qt/units.h"

class QWidget;

namespace forms::qt {

// What every binding of one window shares.
struct WindowContext {
    forms::Form* form = nullptr;
    std::uint64_t generation = 0;  // the load the widgets were built for
    forms::Font font;              // the window's font
    Scale scale;
    // Runs a user action as one model event, then brings the screen up to date.
    std::function<void(const std::function<void()>&)> deliver;
};

class Binding {
public:
    Binding(forms::Control& control, QWidget* widget, const WindowContext& ctx);
    virtual ~Binding() = default;
    Binding(const Binding&) = delete;
    Binding& operator=(const Binding&) = delete;

    const forms::Control& control() const { return control_; }
    QWidget* widget() const { return widget_; }

    // Labels, lines and pictures lie beneath the windowed controls of their container.
    virtual bool windowed() const { return true; }
    // Takes part in the tab order.
    virtual bool focusable() const { return false; }

    // Writes the control's state to the widget when it changed since the last refresh.
    void refresh(bool force = false);

protected:
    virtual void apply(const forms::Control::State& s) = 0;
    // Where the widget sits in its container.
    virtual QRect placement(const forms::Control::State& s) const;
    // The font the widget shows its caption in, the widget placed: the control's
    // own unless a caption must shrink to show whole (caption_fit.h).
    virtual QFont shownFont(const QFont& own, const forms::Control::State&) const { return own; }
    // The user's input: runs only while the window is still the load it was built for.
    void send(std::function<void(forms::Control&)> action);
    const WindowContext& ctx() const { return ctx_; }

private:
    forms::Control& control_;
    QWidget* widget_;
    const WindowContext& ctx_;
    std::uint64_t seen_ = 0;
};

}  // namespace forms::qt
