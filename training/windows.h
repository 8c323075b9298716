// The windows of training/, registered with the application at start-up.
#pragma once

#include "forms/application.h"

namespace training {

void registerWindows(forms::Application& a);

}  // namespace training
