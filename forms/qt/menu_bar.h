// A window's menu bar from its Kind::Menu controls: items on the bar have an
// empty parentMenu; an item that other items name as parent is a submenu.
#pragma once

#include <memory>
#include <vector>

#include "forms/qt/binding.h"

class QMenuBar;
class QWidget;

namespace forms::qt {

// Null when the window has no menus. Adds one binding per menu control.
QMenuBar* buildMenuBar(QWidget* window, const std::vector<forms::Control*>& menus, const WindowContext& ctx,
                       std::vector<std::unique_ptr<Binding>>& bindings);

}  // namespace forms::qt
