#include "training/windows.h"

namespace training {

void registerWindows(forms::Application&) {}

}  // namespace training
