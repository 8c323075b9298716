/*
 * Links one model control to its Qt widget. The constructor names the widget after the control, as
 * "Option1(2)" for element 2 of an array. refresh copies the control's State into the widget only
 * when its revision has moved, writing geometry and font only when they differ. send routes user
 * input through the window's deliver.
 */
#include "forms/qt/binding.h"

#include <QSignalBlocker>
#include <QWidget>

#include "forms/qt/fonts.h"

namespace forms::qt {

Binding::Binding(forms::Control& control, QWidget* widget, const WindowContext& ctx)
    : control_(control), widget_(widget), ctx_(ctx) {
    if (widget_) {
        const std::string& name = control.name();
        widget_->setObjectName(QString::fromStdString(
            control.index() >= 0 ? name + "(" + std::to_string(control.index()) + ")" : name));
    }
}

QRect Binding::placement(const forms::Control::State& s) const {
    return ctx_.scale.rect(s.left, s.top, s.width, s.height);
}

void Binding::refresh(bool force) {
    // seen_ starts at 0 and revisions start at 1, so the first refresh always writes.
    if (!force && control_.revision() == seen_) return;
    seen_ = control_.revision();
    const forms::Control::State& s = control_.state();
    // A binding without a widget still gets apply.
    if (!widget_) {
        apply(s);
        return;
    }
    // Writing a widget must never look like the user's input.
    const QSignalBlocker blocker(widget_);
    const QRect where = placement(s);
    if (widget_->geometry() != where) widget_->setGeometry(where);
    const QFont font = shownFont(ctx_.scale.font(toQFont(s.font, ctx_.font)), s);
    if (widget_->font() != font) widget_->setFont(font);
    widget_->setEnabled(s.enabled);
    apply(s);
    widget_->setVisible(s.visible);
}

void Binding::send(std::function<void(forms::Control&)> action) {
    forms::Form* form = ctx_.form;
    const std::uint64_t generation = ctx_.generation;
    forms::Control* control = &control_;
    ctx_.deliver([form, generation, control, action] {
        // Input queued for a window that has since been unloaded or reloaded is dropped.
        if (form->isLoaded() && form->generation() == generation) action(*control);
    });
}

}  // namespace forms::qt
