/*
 * Registers each training window under the name the other windows look it up by; Form49, for one,
 * finds the fill-in window through the name Form5.
 */
#include "training/windows.h"

#include "training/choice_training.h"
#include "training/form2.h"
#include "training/form49.h"
#include "training/form5.h"
#include "training/form7.h"
#include "training/form8.h"
#include "training/form9.h"

namespace training {

void registerWindows(forms::Application& a) {
    a.registerForm<Form2>("Form2");
    a.registerForm<Form9>("Form9");
    registerChoiceTrainingWindows(a);
    a.registerForm<Form5>("Form5");
    a.registerForm<Form7>("Form7");
    a.registerForm<Form8>("Form8");
    a.registerForm<Form49>("Form49");
}

}  // namespace training
