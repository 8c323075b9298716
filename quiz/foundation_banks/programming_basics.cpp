// Quiz bank of "程序设计基础".
#include "quiz/foundation_banks/banks.h"

namespace quiz::foundation {

using training::ChoiceQuestion;
using training::ChoiceSet;

namespace {

// Chapter name carried by each of this bank's sets.
constexpr const char* kChapter = "程序设计基础";

// Each record holds the chapter-wide question number, stem lines beginning "n.", four options, the
// key letter and an empty last member.
constexpr ChoiceQuestion kStyle[] = {
    {1,
     {"1.编制程序在选择标识符的名字时应考虑（）。"},
     {"(A) 名字长度越短越好，以减少源程序的输入量", "(B) 多个变量共用一个名字，以减少变量名的数目",
      "(C) 选择含义明确的名字，以正确提示所代表的实体", "(D) 尽量用关键字作名字，以使名字标准化"},
     'C', {}},
};

constexpr ChoiceQuestion kStructured[] = {
    {2,
     {"2.以下哪个选项不属于结构化程序设计所规定的基本控制结构（）。"},
     {"(A) 跳转结构", "(B) 顺序结构", "(C) 选择结构", "(D) 循环结构"},
     'A', {}},
};

constexpr ChoiceQuestion kObjectOriented[] = {
    {3,
     {"3.在面向对象方法中，一个对象请求另一对象为其服务的方式是通过发送（）。"},
     {"(A) 调用语句", "(B) 命令", "(C) 口令", "(D) 消息"},
     'D', {}},
    {4,
     {"4.下面对对象概念描述错误的是（）"},
     {"(A) 任何对象都必须有继承性", "(B) 对象是属性和方法的封装体", "(C) 对象间的通信靠消息传递",
      "(D) 操作是对象的动态属性"},
     'A', {}},
    {5,
     {"5.下列叙述中，正确的是（）"},
     {"(A) 类是具有共同属性、共同方法的对象的集合", "(B) 对象是类的抽象", "(C) 一个类只能生成一个对象",
      "(D) 对象之间只能通过继承关系进行通信"},
     'A', {}},
};

// Set order fixes the quiz numbers 1, 2 and 3 to 5. Because the chapter's quiz has no plan,
// sections() makes one section per set, named after it.
constexpr ChoiceSet kSets[] = {
    {kChapter, "程序设计方法与风格", kStyle},
    {kChapter, "结构化程序设计", kStructured},
    {kChapter, "面向对象的程序设计", kObjectOriented},
};

}  // namespace

std::span<const ChoiceSet> programmingBasics() { return kSets; }

}  // namespace quiz::foundation
