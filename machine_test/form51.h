// The reference window 参考答案与分析: callers write its text and show it.
#pragma once

#include "forms/form.h"

namespace machine_test {

class Form51 : public forms::Form {
public:
    using Form::Form;

protected:
    forms::WindowLayout layout() const override;
};

}  // namespace machine_test
