// The task window: the three tasks of the current set behind three task
// buttons, the examinee folder, the IDE start, the reference answers (试题评析)
// and the hints. The active task is the button with the active back colour.
#pragma once

#include <optional>

#include "forms/form.h"
#include "machine_test/task_bank.h"

namespace machine_test {

inline constexpr forms::Color TabActiveColour = 0x80000014;
inline constexpr forms::Color TabIdleColour = 0x80000013;

class Form16 : public forms::Form {
public:
    Form16(forms::Application& a, std::string name);

    // What a task button does: closes the reference window, marks the button, shows its task.
    void selectTask(TaskKind kind);
    // 试题评析 enabled only where no examination is running.
    void applyReviewState();
    // The first task button with the active colour.
    std::optional<TaskKind> activeTask();

    void Form_TitleClose() override;  // hides the window as the bar's 隐藏窗口 does

protected:
    forms::WindowLayout layout() const override;
    void Form_Load() override;

private:
    void Command4_Click();  // 试题评析
    void DZYJ_Click();      // 启动Visual C++
    void KSGY_Click();      // 关于
    void TS_Click();        // 提示
    void paintTabs(TaskKind active);
    void showTask(TaskKind kind);
    void showReference(const std::string& text);
};

}  // namespace machine_test
