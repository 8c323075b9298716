// After the right password: look at the reference answers now (是) or leave
// the examination (否).
#pragma once

#include "forms/form.h"

namespace machine_test {

class Form57 : public forms::Form {
public:
    Form57(forms::Application& a, std::string name);

    void Form_TitleClose() override;  // as 否

protected:
    forms::WindowLayout layout() const override;

private:
    void Command1_Click();  // 是
    void Command2_Click();  // 否
};

}  // namespace machine_test
