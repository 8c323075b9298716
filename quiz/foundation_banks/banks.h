// The quiz banks of the four common-foundation chapters: one set per quiz
// section, questions numbered through the chapter, one-line stems.
#pragma once

#include "training/choice_bank.h"

namespace quiz::foundation {

std::span<const training::ChoiceSet> dataStructures();       // 数据结构与算法
std::span<const training::ChoiceSet> programmingBasics();    // 程序设计基础
std::span<const training::ChoiceSet> softwareEngineering();  // 软件工程基础
std::span<const training::ChoiceSet> databaseDesign();       // 数据库设计基础

}  // namespace quiz::foundation
