// The login of the machine examination: the candidate-number check and, after
// a confirmed number, the draw of one of the 40 sets. The two plates change
// their captions; each click acts by the caption shown at that moment.
#pragma once

#include "forms/form.h"

namespace machine_test {

class Form14 : public forms::Form {
public:
    Form14(forms::Application& a, std::string name);

    void Form_TitleClose() override;  // leaves the login, as 退出登录

protected:
    forms::WindowLayout layout() const override;

private:
    void Label1_Click();  // 考号验证 / 抽取试题
    void Label2_Click();  // 退出登录 / 重输考号
    void Timer1_Timer();  // the draw
    void checkNumber();
    void startDraw();
    void leave();
};

}  // namespace machine_test
