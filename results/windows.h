// The windows of results/, registered with the application at start-up.
#pragma once

#include "forms/application.h"

namespace results {

void registerWindows(forms::Application& a);

}  // namespace results
