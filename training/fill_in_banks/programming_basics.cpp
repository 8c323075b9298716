// Fill-in bank of the chapter "程序设计基础". Its blanks are runs of underscores.
#include "training/fill_in_banks/banks.h"

namespace training::fill_in_banks {

namespace {

using enum Break;

constexpr const char* kChapter = "程序设计基础";

// Each key fills one underscore run, and each note is a single space.
constexpr FillInQuestion kStyle[] = {
    {1, {"1. 良好的程序设计风格强调“清晰第一，________第二”。"}, CrLf, "效率", {{LfLf, " "}}},
    {2, {"2.源程序文档化要求程序加注释，注释一般分为序言性注释和________"}, CrLf, "功能性注释", {{LfLf, " "}}},
    {3, {"3.数据说明的次序应当规范化，一个说明语句中说明多个变量名时，变量名最好按照________顺序排列。"}, CrLf, "字母",
     {{LfLf, " "}}},
};

// Key 2 accepts either name of the second control structure, with the alternative given in
// parentheses.
constexpr FillInQuestion kStructured[] = {
    {1, {"1.结构化程序设计方法的主要原则可以概括为自顶向下、逐步求精、________和限制使用goto语句。"}, CrLf, "模块化",
     {{LfLf, " "}}},
    {2, {"2.结构化程序设计的三种基本控制结构是顺序结构、__________和循环结构。"}, CrLf, "选择结构（或分支结构）",
     {{LfLf, " "}}},
};

// The seven keys name the object-oriented terms in stem order: class, message, inheritance,
// polymorphism, encapsulation, operations, multiple inheritance.
constexpr FillInQuestion kObjectOriented[] = {
    {1, {"1. 在面向对象方法中，________是具有相同属性和方法的对象的集合，它是对象的抽象，对象则是它的实例。"}, CrLf, "类",
     {{LfLf, " "}}},
    {2, {"2. 在面向对象方法中，对象之间进行通信的构造称为________。 "}, CrLf, "消息", {{LfLf, " "}}},
    {3, {"3. 在面向对象方法中，子类自动共享父类的属性和方法的机制称为________。"}, CrLf, "继承", {{LfLf, " "}}},
    {4, {"4. 在面向对象方法中，________是指同样的消息被不同的对象接受时可导致完全不同的行动。"}, CrLf, "多态性",
     {{LfLf, " "}}},
    {5, {"5. 对象的________是指从外面只能看到对象的外部特征，而不知道也无须知道其数据的具体结构和实现操作的算法。 "}, CrLf,
     "封装性", {{LfLf, " "}}},
    {6, {"6. 对象是由描述其属性的数据和可以对这些数据施加的一组________封装在一起构成的统一体。"}, CrLf,
     "操作（或方法）", {{LfLf, " "}}},
    {7, {"7. 一个子类只有一个父类的继承称为单重继承，一个子类同时有多个父类的继承称为________继承。"}, CrLf, "多重",
     {{LfLf, " "}}},
};

// None of these section titles appears in the fillInKinds table.
constexpr FillInSet kSets[] = {
    {kChapter, "程序设计方法与风格", kStyle},
    {kChapter, "结构化程序设计", kStructured},
    {kChapter, "面向对象的程序设计", kObjectOriented},
};

}  // namespace

// Returns the three sets as a view of the static kSets, in the order listed.
std::span<const FillInSet> programmingBasics() { return kSets; }

}  // namespace training::fill_in_banks
