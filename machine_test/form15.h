// The start-answering screen: the exam rules on a full picture and one plate,
// 开始答题并计时, that opens the exam bar and the task window.
#pragma once

#include "forms/form.h"

namespace machine_test {

class Form15 : public forms::Form {
public:
    Form15(forms::Application& a, std::string name);

    void Form_TitleClose() override;  // leaves the examination for the start screen

protected:
    forms::WindowLayout layout() const override;

private:
    void Label1_Click();  // 开始答题并计时
};

}  // namespace machine_test
