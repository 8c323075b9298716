#include "quiz/windows.h"

namespace quiz {

void registerWindows(forms::Application&) {}

}  // namespace quiz
