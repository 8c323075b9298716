// The windows of machine_test/, registered with the application at start-up.
#pragma once

#include "forms/application.h"

namespace machine_test {

void registerWindows(forms::Application& a);

}  // namespace machine_test
