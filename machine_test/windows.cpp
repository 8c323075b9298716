#include "machine_test/windows.h"

namespace machine_test {

void registerWindows(forms::Application&) {}

}  // namespace machine_test
