// The training menu: chapter training, chapter quiz, back to the main window,
// exit, and the two maker links.
#pragma once

#include "forms/form.h"

namespace app {

class Form59 : public forms::Form {
public:
    Form59(forms::Application& a, std::string name);

    void Form_TitleClose() override;  // ends the program, as 退出 does

protected:
    forms::WindowLayout layout() const override;

private:
    void Command1_Click();  // 同步训练
    void Command2_Click();  // 测验评析
    void Command4_Click();  // 模拟考试
    void Command3_Click();  // 退出
    void Label2_Click();    // web page
    void Label5_Click();    // mail
    void leaveFor(forms::Form& next);
};

}  // namespace app
