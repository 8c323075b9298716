// The binding of each kind of control. Timers have no widget; menus are built
// with the menu bar (menu_bar.h).
#pragma once

#include <memory>

#include "forms/qt/binding.h"

class QWidget;

namespace forms::qt {

class ContainerSurface;

std::unique_ptr<Binding> makeLabel(forms::Control& c, QWidget* parent, const WindowContext& ctx);
std::unique_ptr<Binding> makeLine(forms::Control& c, QWidget* parent, const WindowContext& ctx);
std::unique_ptr<Binding> makePicture(forms::Control& c, QWidget* parent, const WindowContext& ctx);
// A frame's surface is where its own controls go.
std::unique_ptr<Binding> makeFrame(forms::Control& c, QWidget* parent, const WindowContext& ctx,
                                   ContainerSurface** surface);
std::unique_ptr<Binding> makeButton(forms::Control& c, QWidget* parent, const WindowContext& ctx);
std::unique_ptr<Binding> makeOption(forms::Control& c, QWidget* parent, const WindowContext& ctx);
std::unique_ptr<Binding> makeCheck(forms::Control& c, QWidget* parent, const WindowContext& ctx);
std::unique_ptr<Binding> makeTextBox(forms::Control& c, QWidget* parent, const WindowContext& ctx);
std::unique_ptr<Binding> makeCombo(forms::Control& c, QWidget* parent, const WindowContext& ctx);
std::unique_ptr<Binding> makeList(forms::Control& c, QWidget* parent, const WindowContext& ctx);

// Any control but a frame, a menu or a timer; null for those.
std::unique_ptr<Binding> makeBinding(forms::Control& c, QWidget* parent, const WindowContext& ctx);

}  // namespace forms::qt
