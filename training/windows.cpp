#include "training/windows.h"

#include "training/choice_training.h"
#include "training/form2.h"
#include "training/form9.h"

namespace training {

void registerWindows(forms::Application& a) {
    a.registerForm<Form2>("Form2");
    a.registerForm<Form9>("Form9");
    registerChoiceTrainingWindows(a);
}

}  // namespace training
