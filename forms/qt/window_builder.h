// Builds the widgets of one loaded window: its client area, frames as nested
// containers, one binding per control, the menu bar, stacking and tab order.
#pragma once

#include <memory>
#include <vector>

#include "forms/qt/binding.h"

class QMenuBar;
class QWidget;

namespace forms::qt {

class ContainerSurface;

struct BuiltWindow {
    ContainerSurface* client = nullptr;
    QMenuBar* menuBar = nullptr;
    std::vector<std::unique_ptr<Binding>> bindings;  // layout order, menus last
};

BuiltWindow buildWindow(QWidget* window, const WindowContext& ctx);

}  // namespace forms::qt
