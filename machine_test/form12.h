// The start screen of the machine examination: a full picture with two
// plates, 退出系统 and 开始登录.
#pragma once

#include "forms/form.h"

namespace machine_test {

class Form12 : public forms::Form {
public:
    Form12(forms::Application& a, std::string name);

    void Form_TitleClose() override;  // as 退出系统

protected:
    forms::WindowLayout layout() const override;

private:
    void Label1_Click();  // 退出系统
    void Label2_Click();  // 开始登录
};

}  // namespace machine_test
