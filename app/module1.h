// Start-up of the program and the list of its windows.
#pragma once

#include <string>

#include "forms/application.h"

namespace app {

// Registers every window class with the application.
void registerWindows(forms::Application& a);

// The entry routine: shows the main window, nothing else.
void StartUp(forms::Application& a);

// The main window's caption, the program's title wherever a window or a
// message box has none of its own.
std::string programTitle(forms::Application& a);

}  // namespace app
