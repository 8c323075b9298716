// The exercise-type switch of the training windows: picking a kind in a
// window's 习题类型 opens the window of that kind with the same chapter and
// section, hides the window it was picked in and unloads the others.
#pragma once

#include <string>

#include "forms/form.h"

namespace training {

// `from` is one of Form6, Form47, Form5, Form7, Form8. A kind without window
// (上机题) or a window not in the program does nothing.
void switchExercise(forms::Form& from, const std::string& kind);

// The single-choice window of the chooser's chapter: Form6 or Form47.
std::string choiceWindowName(forms::Application& a);

}  // namespace training
