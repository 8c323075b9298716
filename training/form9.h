// The analysis window: one read-only text box that the training windows fill
// before showing it. It has no code of its own; its title-bar close hides and
// unloads it.
#pragma once

#include "forms/form.h"

namespace training {

class Form9 : public forms::Form {
public:
    using Form::Form;

protected:
    forms::WindowLayout layout() const override;
};

}  // namespace training
