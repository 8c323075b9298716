// The choice banks of the C++ chapters served by the first training window.
#pragma once

#include "training/choice_bank.h"

namespace training::banks {

std::span<const ChoiceSet> cppOverview();        // C++语言概述
std::span<const ChoiceSet> dataTypes();          // 数据类型、运算符和表达式
std::span<const ChoiceSet> controlStructures();  // 基本控制结构
std::span<const ChoiceSet> arraysPointers();     // 数组、指针与引用
std::span<const ChoiceSet> functions();          // 函数

}  // namespace training::banks
