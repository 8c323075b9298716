// Fill-in bank of the chapter "C++语言概述".
#include "training/fill_in_banks/banks.h"

namespace training::fill_in_banks {

namespace {

using enum Break;

constexpr const char* kChapter = "C++语言概述";

// Both rows of 简介 carry a single-space note, while 基本符号和词汇 gives each key a full analysis
// paragraph.
constexpr FillInQuestion kIntroduction[] = {
    {1, {"1.C++程序起源于C语言，它是一种面向（）的程序设计语言。"}, CrLf, "对象", {{LfLf, " "}}},
    {2, {"2.面向对象程序设计的三个基本特征是封装性、继承性和（）。"}, CrLf, "多态性", {{LfLf, " "}}},
};

constexpr FillInQuestion kSymbols[] = {
    {1, {"1.C++语言的标识符只能由字母、数字和下划线组成，并且第一个字符必须是字母或（）。"}, CrLf, "下划线",
     {{LfLf, "  标识符的第一个字符不能是数字，只能是字母或下划线，其后的字符可以是字母、数字或下划线，而且标识符不能与关键字同名。"}}},
    {2, {"2.C++语言中，表示从该符号开始到本行末尾的内容都是注释的符号是（）。"}, CrLf, "//",
     {{LfLf, "  C++保留了C语言用/*和*/括起注释的方式，又增加了以//开头的单行注释，从//开始到本行末尾的内容都是注释。"}}},
};

constexpr FillInQuestion kFramework[] = {
    {1, {"1.一个C++程序总是从（）函数开始执行的。"}, CrLf, "main（或主函数）",
     {{LfLf, "  一个C++程序有且只有一个main函数，无论main函数写在程序中的什么位置，程序都从main函数开始执行，并在main函数中结束。"}}},
    {2, {"2.在C++程序中，用预处理命令包含头文件时，命令行的开头必须是符号（）."}, CrLf, "#", {{LfLf, " "}}},
};

constexpr FillInQuestion kDevelopment[] = {
    {1, {"1.C++源程序经过编译后生成目标文件，目标文件还要经过（）才能生成可执行文件。"}, CrLf, "连接（或链接）",
     {{LfLf, " "}}},
    {2, {"2.C++程序的头文件和源文件扩展名分别为.h和（）."}, CrLf, ".cpp", {{LfLf, " "}}},
};

// These section titles are the same strings that the fillInKinds table lists under option 0, and
// this array order is the order in which callers get the sets.
constexpr FillInSet kSets[] = {
    {kChapter, "C++语言简介", kIntroduction},
    {kChapter, "C++语言的基本符号和词汇", kSymbols},
    {kChapter, "C++程序的基本框架", kFramework},
    {kChapter, "C++程序的开发过程", kDevelopment},
};

}  // namespace

// The span views the static kSets, so it stays valid for the whole run and nothing is copied.
std::span<const FillInSet> cppOverview() { return kSets; }

}  // namespace training::fill_in_banks
