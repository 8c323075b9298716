// The windows of paper/, registered with the application at start-up.
#pragma once

#include "forms/application.h"

namespace paper {

void registerWindows(forms::Application& a);

}  // namespace paper
