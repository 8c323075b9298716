// What the windows of the machine test share: the words of the exam bar that
// tell where the simulation stands, and the ways out of it.
#pragma once

#include "forms/application.h"

namespace machine_test {

// The bar's action word: "交卷" while an examination runs, "退出" in
// training and once a submission is confirmed.
inline constexpr const char* SubmitWord = "交卷";
inline constexpr const char* LeaveWord = "退出";
// The bar's task-window switch.
inline constexpr const char* HideWord = "隐藏窗口";
inline constexpr const char* ShowWord = "显示窗口";

// 试题评析 may be used: the bar reads "退出". Never while an examination runs,
// however often the task window is rebuilt.
bool reviewAllowed(forms::Application& a);

// Closes the task window, the bar and the start-answering screen.
void closeMachineTest(forms::Application& a);

// After closing: the set chooser in machine training, otherwise the start
// screen when the exam type is machine, otherwise the main window.
void showWhereTheMachineTestLeads(forms::Application& a);

}  // namespace machine_test
