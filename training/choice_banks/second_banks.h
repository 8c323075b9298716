// The choice banks of the chapters served by the second training window.
#pragma once

#include "training/choice_bank.h"

namespace training::banks {

std::span<const ChoiceSet> classesObjects();       // 类和对象
std::span<const ChoiceSet> inheritance();          // 继承或派生
std::span<const ChoiceSet> operatorOverloading();  // 运算符重载
std::span<const ChoiceSet> templates();            // 模板
std::span<const ChoiceSet> streams();              // C++流
std::span<const ChoiceSet> dataStructures();       // 数据结构与算法
std::span<const ChoiceSet> programmingBasics();    // 程序设计基础
std::span<const ChoiceSet> softwareEngineering();  // 软件工程基础
std::span<const ChoiceSet> databaseDesign();       // 数据库设计基础

}  // namespace training::banks
