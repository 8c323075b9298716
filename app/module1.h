// Start-up of the program and the list of its windows.
#pragma once

#include "forms/application.h"

namespace app {

// Registers every window class with the application.
void registerWindows(forms::Application& a);

// The entry routine: shows the main window, nothing else.
void StartUp(forms::Application& a);

}  // namespace app
