// The windows of quiz/, registered with the application at start-up.
#pragma once

#include "forms/application.h"

namespace quiz {

void registerWindows(forms::Application& a);

}  // namespace quiz
