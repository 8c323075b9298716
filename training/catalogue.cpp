/*
 * Holds the whole syllabus as constant tables: one array of sections per chapter, each pairing a
 * section name with its indented overview text, and one chapter table that ties each chapter's
 * option number, name, group, section array and single-choice window together. The lookup
 * functions scan these tables linearly, compare names as exact strings, and return a pointer into
 * the static data or nullptr when nothing matches. Because every table has static storage
 * duration, the returned pointers and spans stay valid for the whole run of the program.
 */
#include "training/catalogue.h"

namespace training {

namespace {

// Each section array binds to a Chapter's sections span, so its element count is that chapter's
// section count, and its order is the catalogue order the choice banks follow.
constexpr Section kOverview[] = {
    {"C++语言简介", "    本部分主要了解C++语言的发展过程、C++语言的特点、面向对象程序设计等基本常识。"},
    {"C++语言的基本符号和词汇", "    本部分主要掌握C++语言的基本符号、词汇（保留字、标识符、常量、运算符、标点符号等）。"},
    {"C++程序的基本框架", "    本部分主要掌握C++程序的基本框架（结构程序设计框架、面向对象程序设计框架等）。"},
    {"C++程序的开发过程", "    本部分主要掌握C++程序的编辑、编译、运行与调试。"},
};

constexpr Section kDataTypes[] = {
    {"C++语言的数据类型", "    本部分主要掌握C++数据类型（基本类型、指针类型）及其定义方法。"},
    {"常量与变量", "    本部分主要掌握C++常量的定义（整型常量、字符常量、逻辑常量、实型常量、地址常量、符号常量）；变量的定义与使用方法（变量的定义及初始化、全局变量、局部变量）。"},
    {"运算符和表达式", "    本部分主要掌握C++运算符的种类、优先级和结合性；表达式类型及求值规则（赋值运算、算术运算符和算术表达式、关系运算符和关系表达式、逻辑运算符和逻辑表达式、条件运算、指针运算、逗号表达式）。"},
};

constexpr Section kControl[] = {
    {"C++语句", "    本部分主要掌握C++的基本语句（赋值语句、表达式语句、复合语句、输入输出语句、空语句、转向语句等）。"},
    {"顺序结构", "    本部分主要掌握顺序控制结构的使用。"},
    {"选择结构", "    本部分主要掌握选择（或分支）控制结构的使用。"},
    {"循环结构", "    本部分主要掌握循环控制结构的使用。"},
};

constexpr Section kArrays[] = {
    {"数组", "    本部分主要掌握一维数组、多维数组、字符串与字符数组的定义、初始化和访问。"},
    {"指针", "    本部分主要掌握指针与指针变量的概念，指针与地址运算符，指针与数组的关系。"},
    {"引用", "    本部分主要掌握引用的基本概念，引用的定义与使用。"},
    {"动态存储分配", "    本部分主要掌握动态存储分配的使用。"},
};

constexpr Section kFunctions[] = {
    {"函数的定义、调用及其参数传递", "    本部分主要掌握函数的定义、调用；函数的类型和返回值；形式参数与实在参数，参数值的传递。"},
    {"函数的重载、内联和递归", "    本部分主要掌握函数重载、内联函数、递归函数等相关知识。"},
    {"变量作用域与生存周期", "    本部分主要掌握变量的作用域、生存周期和存储类别（自动、静态、寄存器、外部）。"},
};

constexpr Section kClasses[] = {
    {"类和对象的定义", "    本部分主要掌握类的定义、对象和对象指针的定义与使用。"},
    {"构造函数和析构函数", "    本部分主要掌握构造函数与析构函数的使用。"},
    {"静态成员和常成员", "    本部分主要掌握静态数据成员与静态成员函数的定义与使用方式，常数据成员与常成员函数。"},
    {"this指针", "    本部分主要掌握this指针的使用。"},
    {"友元", "    本部分主要掌握友元函数和友元类的使用。"},
    {"对象数组与成员对象", "    本部分主要掌握对象数组与成员对象的使用。"},
};

constexpr Section kInheritance[] = {
    {"继承与派生", "    本部分主要掌握继承或派生类的定义和访问权限、继承基类的数据成员与成员函数、基类指针与派生类指针的使用。"},
    {"虚基类", "    本部分主要掌握虚基类的使用。"},
    {"虚函数与多态性", "    本部分主要掌握虚函数、纯虚函数、抽象基类的相关知识。"},
};

constexpr Section kOperators[] = {
    {"运算符函数", "    本部分主要了解运算符函数的概念。"},
    {"运算符重载", "    本部分主要了解运算符重载的相关知识。"},
};

constexpr Section kTemplates[] = {
    {"函数模板", "    本部分主要了解函数模板的定义和使用方式。"},
    {"类模板", "    本部分主要了解类模板的定义和使用方式。"},
};

constexpr Section kStreams[] = {
    {"C++流的概念", "    本部分主要掌握C++流的概念。"},
    {"输入输出的格式控制", "    本部分主要掌握使用格式控制数据的输入输出。"},
    {"文件流", "    本部分主要掌握文件的I/O操作。"},
};

constexpr Section kDataStructures[] = {
    {"算法", "    本部分主要掌握算法的基本概念，算法复杂度的概念和意义。"},
    {"数据结构的基本概念", "    本部分主要掌握数据结构的定义；数据的逻辑结构与存储结构；数据结构的图形表示；线性结构与非线性结构的概念。"},
    {"线性表及其顺序存储结构", "    本部分主要掌握线性表的定义；线性表的顺序存储结构及其插入与删除运算。"},
    {"栈和队列", "    本部分主要掌握栈和队列的定义；栈和队列的顺序存储结构及其基本运算。"},
    {"线性链表", "    本部分主要掌握线性单链表、双向链表与循环链表的结构及其基本运算。"},
    {"树与二叉树", "    本部分主要掌握树的基本概念；二叉树的定义及其存储结构；二叉树的前序、中序和后序遍历。"},
    {"查找技术", "    本部分主要掌握顺序查找与二分法查找算法。"},
    {"排序技术", "    本部分主要掌握基本的排序算法：交换类排序法、插入类排序法、选择类排序法。"},
};

constexpr Section kProgramming[] = {
    // The one overview without a closing full stop.
    {"程序设计方法与风格", "    本部分主要了解程序设计方法和风格"},
    {"结构化程序设计", "    本部分主要掌握结构化程序设计的原则、基本结构、特点、方法。"},
    {"面向对象的程序设计", "    本部分主要掌握面向对象的程序设计方法，对象，方法，属性及继承与多态性。"},
};

constexpr Section kSoftwareEngineering[] = {
    {"软件工程基本概念", "    本部分主要掌握软件工程基本概念，软件生命周期概念，软件工具与软件开发环境。"},
    {"结构化分析方法", "    本部分主要掌握结构化分析方法，数据流图，数据字典，软件需求规格说明书。"},
    {"结构化设计方法", "    本部分主要掌握结构化设计方法，总体设计与详细设计的含义。"},
    {"软件测试", "    本部分主要掌握软件测试的方法，白盒测试与黑盒测试，测试用例设计，软件测试的实施，单元测试和系统测试。"},
    {"程序调试", "    本部分主要掌握程序的调试，静态调试与动态调试的含义。"},
};

constexpr Section kDatabase[] = {
    {"数据库系统的基本概念", "    本部分主要掌握数据库的基本概念：数据库，数据库管理系统，数据库系统。"},
    {"数据模型", "    本部分主要掌握数据模型，实体联系模型及E\uFF0DR图，从E\uFF0DR图导出关系数据模型。"},
    {"关系代数", "    本部分主要掌握关系代数运算，包括集合运算及选择、投影、连接运算，数据库规范化理论。"},
    {"数据库设计与管理", "    本部分主要掌握数据库设计方法和步骤：需求分析、概念设计、逻辑设计和物理设计的相关策略。"},
};

// Options run 0-9 for the Cpp group and 14-17 for the Foundation group, with 10-13 absent, so
// chapterByOption returns nullptr for those four. Options 0-4 are served by the window "Form6",
// and every later option by "Form47".
constexpr Chapter kChapters[] = {
    {0, "C++语言概述", ChapterGroup::Cpp, kOverview, "Form6"},
    {1, "数据类型、运算符和表达式", ChapterGroup::Cpp, kDataTypes, "Form6"},
    {2, "基本控制结构", ChapterGroup::Cpp, kControl, "Form6"},
    {3, "数组、指针与引用", ChapterGroup::Cpp, kArrays, "Form6"},
    {4, "函数", ChapterGroup::Cpp, kFunctions, "Form6"},
    {5, "类和对象", ChapterGroup::Cpp, kClasses, "Form47"},
    {6, "继承或派生", ChapterGroup::Cpp, kInheritance, "Form47"},
    {7, "运算符重载", ChapterGroup::Cpp, kOperators, "Form47"},
    {8, "模板", ChapterGroup::Cpp, kTemplates, "Form47"},
    {9, "C++流", ChapterGroup::Cpp, kStreams, "Form47"},
    {14, "数据结构与算法", ChapterGroup::Foundation, kDataStructures, "Form47"},
    {15, "程序设计基础", ChapterGroup::Foundation, kProgramming, "Form47"},
    {16, "软件工程基础", ChapterGroup::Foundation, kSoftwareEngineering, "Form47"},
    {17, "数据库设计基础", ChapterGroup::Foundation, kDatabase, "Form47"},
};

}  // namespace

// The scan compares byte for byte and returns the first section whose name matches. Any extra
// space or a different punctuation mark misses, and an empty sections span gives nullptr.
const Section* Chapter::section(std::string_view sectionName) const {
    for (const Section& s : sections)
        if (sectionName == s.name) return &s;
    return nullptr;
}

// The span covers all 14 entries of kChapters in table order, which is the order the chooser
// tests.
std::span<const Chapter> chapters() { return kChapters; }

// The lookup is linear and returns the first chapter with a matching option. For example, 14 gives
// "数据结构与算法", while 12 matches nothing and gives nullptr.
const Chapter* chapterByOption(int option) {
    for (const Chapter& c : kChapters)
        if (c.option == option) return &c;
    return nullptr;
}

// The match is exact on the display name, so a section name such as "运算符重载" only finds its chapter
// because that chapter bears the same name.
const Chapter* chapterNamed(std::string_view name) {
    for (const Chapter& c : kChapters)
        if (name == c.name) return &c;
    return nullptr;
}

}  // namespace training
