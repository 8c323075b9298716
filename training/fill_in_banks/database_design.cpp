// Fill-in bank of the chapter "数据库设计基础". 关系代数 and 数据库设计与管理 mark
// their blanks with underscores, the other sections with "（）".
#include "training/fill_in_banks/banks.h"

namespace training::fill_in_banks {

namespace {

using enum Break;

constexpr const char* kChapter = "数据库设计基础";

// Key 1 gives the three schemas in the order the stem asks for them: global logical, user-local
// logical, then physical storage.
constexpr FillInQuestion kConcepts[] = {
    {1, {"1.数据库系统的三级模式中，描述数据全局逻辑结构的是（），描述用户局部数据逻辑结构的是（），描述数据物理存储结构的是（）。"}, CrLf, "概念模式、外模式、内模式", {{LfLf, " "}}},
    {2, {"2.数据库管理系统提供的用于定义数据库的模式、外模式和内模式的语言称为数据定义语言，简称（）。 "}, CrLf, "DDL",
     {{LfLf, " "}}},
    {3, {"3.数据的逻辑结构改变时应用程序不必修改，称为（）；数据的存储结构改变时逻辑结构和应用程序不必修改，称为（）。"}, CrLf, "逻辑独立性、物理独立性", {{LfLf, " "}}},
};

// Key 3 is one-to-many because a school has many students but each student belongs to one school.
constexpr FillInQuestion kModels[] = {
    {1, {"1.数据模型按不同的应用层次可分为（）、（）和物理数据模型三种类型。"}, CrLf, "概念数据模型、逻辑数据模型",
     {{LfLf, " "}}},
    {2, {"2.在E-R图中，用（）表示实体，用菱形表示实体之间的联系。 "}, CrLf, "矩形", {{LfLf, " "}}},
    {3, {"3.一个学校有多名学生，每名学生只属于一个学校，则实体学校与实体学生之间的联系是（）。"}, CrLf, "一对多（或1:N）",
     {{LfLf, " "}}},
    {4, {"4. 在关系模型中，把数据看成一个二维表，每一个二维表称为一个（）。"}, CrLf, "关系", {{LfLf, " "}}},
    {5, {"5.在关系中，能唯一标识每一个元组的最小属性集称为该关系的（）."}, CrLf, "键（或码）", {{LfLf, " "}}},
    {6, {"6.数据模型所描述的内容包括三个部分：数据结构、数据操作和（）."}, CrLf, "数据约束", {{LfLf, " "}}},
};

// Key 3 is the product of the tuple counts, 5 × 3 = 15. Key 2 follows from intersection keeping
// only the tuples found in both R and S.
constexpr FillInQuestion kAlgebra[] = {
    {1, {"1.从关系中找出满足给定条件的元组的运算称为________，从关系中挑选若干属性列组成新关系的运算称为________。"}, CrLf, "选择、投影", {{LfLf, " "}}},
    {2, {"2.关系R与关系S进行交运算，所得关系由既属于R又属于________的元组组成。"}, CrLf, "S", {{LfLf, " "}}},
    {3, {"3.关系R有5个元组，关系S有3个元组，则R与S的笛卡尔积有________个元组."}, CrLf, "15", {{LfLf, " "}}},
};

constexpr FillInQuestion kDesign[] = {
    {1, {"1. 数据库设计包括概念设计、________和物理设计。"}, CrLf, "逻辑设计", {{LfLf, " "}}},
    {2, {"2. 数据库设计的需求分析阶段，通常用数据流图和________来表达用户的需求。"}, CrLf, "数据字典", {{LfLf, " "}}},
};

constexpr FillInSet kSets[] = {
    {kChapter, "数据库系统的基本概念", kConcepts},
    {kChapter, "数据模型", kModels},
    {kChapter, "关系代数", kAlgebra},
    {kChapter, "数据库设计与管理", kDesign},
};

}  // namespace

// The span refers to the static kSets, stays valid for the whole run, and keeps section order.
std::span<const FillInSet> databaseDesign() { return kSets; }

}  // namespace training::fill_in_banks
