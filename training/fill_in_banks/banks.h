// The fill-in banks of the chapters, one per chapter.
#pragma once

#include "training/fill_in_bank.h"

namespace training::fill_in_banks {

std::span<const FillInSet> cppOverview();          // C++语言概述
std::span<const FillInSet> dataTypes();            // 数据类型、运算符和表达式
std::span<const FillInSet> controlStructures();    // 基本控制结构
std::span<const FillInSet> arraysPointers();       // 数组、指针与引用
std::span<const FillInSet> functions();            // 函数
std::span<const FillInSet> classesObjects();       // 类和对象
std::span<const FillInSet> inheritance();          // 继承或派生
std::span<const FillInSet> operatorOverloading();  // 运算符重载
std::span<const FillInSet> templates();            // 模板
std::span<const FillInSet> streams();              // C++流
std::span<const FillInSet> dataStructures();       // 数据结构与算法
std::span<const FillInSet> programmingBasics();    // 程序设计基础
std::span<const FillInSet> softwareEngineering();  // 软件工程基础
std::span<const FillInSet> databaseDesign();       // 数据库设计基础

}  // namespace training::fill_in_banks
