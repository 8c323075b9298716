/*
 * Maps a chapter option and a section title to the exercise kinds on offer by scanning kRows in
 * order and returning the kinds of the first row that matches. A row matches when it lists the
 * option and either names the section or, having no names, the option's catalogue chapter has that
 * section. When no row matches, the result is an empty list.
 */
#include "training/fill_in_kinds.h"

#include <initializer_list>

#include "training/catalogue.h"

namespace training {

namespace {

using Names = std::initializer_list<const char*>;

const Names kChoiceFillIn = {"选择题", "填空题"};
const Names kWithMachine = {"选择题", "填空题", "上机题"};
const Names kWithOperation = {"选择题", "填空题", "操作题"};
const Names kWithApplication = {"选择题", "填空题", "应用题"};

struct Row {
    std::initializer_list<int> options;
    Names sections;  // empty: every section of the chapter
    const Names& kinds;
};

// For example, option 1 with 常量与变量 stops at the fourth row and yields 选择题, 填空题, 操作题, while option
// 0 with 数组 matches no row and yields nothing.
const Row kRows[] = {
    {{0}, {"C++语言简介", "C++语言的基本符号和词汇"}, kChoiceFillIn},
    {{0}, {"C++程序的基本框架", "C++程序的开发过程"}, kWithMachine},
    {{1}, {"C++语言的数据类型"}, kChoiceFillIn},
    {{1}, {"常量与变量", "运算符和表达式"}, kWithOperation},
    {{2}, {"C++语句", "选择结构", "循环结构"}, kChoiceFillIn},
    {{2}, {"顺序结构"}, kWithApplication},
    {{3}, {"数组", "指针"}, kChoiceFillIn},
    {{3}, {"引用", "动态存储分配"}, kWithOperation},
    {{4}, {"函数的定义、调用及其参数传递"}, kWithApplication},
    {{4}, {"函数的重载、内联和递归", "变量作用域与生存周期"}, kChoiceFillIn},
    {{5, 6, 7, 8, 9}, {}, kWithApplication},
    {{14, 15, 16, 17}, {}, kChoiceFillIn},
};

bool among(std::string_view name, Names names) {
    for (const char* n : names)
        if (name == n) return true;
    return false;
}

}  // namespace

std::vector<const char*> fillInKinds(int option, std::string_view section) {
    for (const Row& row : kRows) {
        bool ofChapter = false;
        for (int o : row.options) ofChapter = ofChapter || o == option;
        if (!ofChapter) continue;
        const Chapter* chapter = chapterByOption(option);
        // A null chapter counts as not named, so for an option with no catalogue chapter a
        // section-less row never matches.
        const bool named = row.sections.size() == 0 ? chapter && chapter->hasSection(section) : among(section, row.sections);
        if (named) return {row.kinds.begin(), row.kinds.end()};
    }
    return {};
}

}  // namespace training
