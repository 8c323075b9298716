#include "results/windows.h"

namespace results {

void registerWindows(forms::Application&) {}

}  // namespace results
