#include "paper/windows.h"

namespace paper {

void registerWindows(forms::Application&) {}

}  // namespace paper
