// The submission notice: a pause, then the proctor's end-of-exam password in
// a masked box. The right password leads to the question of Form57.
#pragma once

#include <string>

#include "forms/form.h"

namespace machine_test {

// The hint under the password box: the password itself only while it is the
// built-in default, which any copy of the program knows anyway.
std::string passwordHint(const std::string& password);

class Form56 : public forms::Form {
public:
    Form56(forms::Application& a, std::string name);

    void Form_TitleClose() override;  // takes the submission back: the bar shows again

protected:
    forms::WindowLayout layout() const override;
    void Form_Load() override;

private:
    void Timer2_Timer();    // the end of the pause
    void Command1_Click();  // 结束
};

}  // namespace machine_test
