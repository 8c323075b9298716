/*
 * Registers both quiz windows and the Form3 review grid.
 */
#include "quiz/windows.h"

#include "quiz/form3.h"
#include "quiz/quiz_window.h"

namespace quiz {

void registerWindows(forms::Application& a) {
    registerQuizWindows(a);
    a.registerForm<Form3>("Form3");
}

}  // namespace quiz
