// The fill-in banks of the C++ chapters served by the first training window.
#pragma once

#include "training/fill_in_bank.h"

namespace training::fill_in_banks {

std::span<const FillInSet> cppOverview();        // C++语言概述
std::span<const FillInSet> dataTypes();          // 数据类型、运算符和表达式
std::span<const FillInSet> controlStructures();  // 基本控制结构
std::span<const FillInSet> arraysPointers();     // 数组、指针与引用
std::span<const FillInSet> functions();          // 函数

}  // namespace training::fill_in_banks
