// The written examination's start window: draws a set after a pause.
#pragma once

#include "forms/form.h"

namespace app {

class Form52 : public forms::Form {
public:
    Form52(forms::Application& a, std::string name);

    void Form_TitleClose() override;  // as 退出考试

protected:
    forms::WindowLayout layout() const override;

private:
    void Command1_Click();  // 抽取试题
    void Command3_Click();  // 退出考试
    void Timer1_Timer();    // the draw
};

}  // namespace app
