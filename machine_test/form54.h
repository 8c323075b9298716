// The exam bar: an always-on-top borderless strip with the task-window
// switch, the candidate number, the countdown and the action word (交卷 or 退出).
#pragma once

#include "app/exam_clock.h"
#include "forms/form.h"

namespace machine_test {

class Form54 : public forms::Form {
public:
    Form54(forms::Application& a, std::string name);

    void Form_TitleClose() override;  // as the action word

protected:
    forms::WindowLayout layout() const override;
    void Form_Load() override;

private:
    void Label1_Click();  // 隐藏窗口 / 显示窗口
    void Label6_Click();  // 交卷 / 退出
    void Timer2_Timer();  // the clock
    void timeOver();

    app::ExamClock clock_;
};

}  // namespace machine_test
