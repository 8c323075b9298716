// Paper 1, choice questions 1 to 12: foundations, then the first C++ questions.
#include "paper/p01/questions_parts.h"

namespace paper::p01 {

// Builds the texts of choice questions 1 to 12 and returns them in question order, so element 0 is
// question 1 and element 11 is question 12. Each element comes from choice() applied to a Choice
// that gives the stem and the option lines. None of these twelve has a listing, so that field
// stays empty and navCurlyInclude stays false. A new vector is built on every call. The strings
// hold the paper's text as it is shown, odd spacing and ideographic spaces included, so editing a
// blank changes the displayed layout.
std::vector<QuestionText> choiceQuestions1To12() {
    // Designated initializers must follow the declaration order of Choice (stem, listing,
    // jumpOptions, navOptions), so naming them in another order does not compile. Jump options
    // mostly put two options on a line. The nav options either give one option per line, as in 1,
    // 2, 4, 5 and 10, or keep two per line with other spacing, as in 3, 6, 7, 11 and 12. Questions
    // 8 and 9 give only jumpOptions, which are already one per line; by the navOptions rule,
    // stepping then shows those same lines.
    return {
        // 1
        choice({
            .stem = "1.数据库管理系统支持的数据模型有（）。",
            .jumpOptions = {
                "(A) 层次模型、网状模型、关系模型       (B) 网状模型、关系模型",
                "(C) 层次模型、网状模型       (D) 层次模型、关系模型",
            },
            .navOptions = {
                "(A) 层次模型、网状模型、关系模型",
                "(B) 网状模型、关系模型",
                "(C) 层次模型、网状模型",
                "(D) 层次模型、关系模型",
            },
        }),
        // 2
        choice({
            .stem = "2.下列关于栈的叙述正确的是（）。",
            .jumpOptions = {
                "(A)栈是非线性结构               (B)栈是一种树状结构",
                "(C)栈具有先进先出的特征      (D)栈具有后进先出的特征",
            },
            .navOptions = {
                "(A)栈是非线性结构",
                "(B)栈是一种树状结构",
                "(C)栈具有先进先出的特征",
                "(D)栈具有后进先出的特征",
            },
        }),
        // 3: one blank after (A), (C) and (D) but not (B), as printed
        choice({
            .stem = "3.在任何一棵二叉树中，度为0的结点总是比度为2的结点多（）个。",
            .jumpOptions = {
                "(A) 1       (B)2 ",
                "(C) 3    (D) 4 ",
            },
            .navOptions = {
                "(A)1       (B)2 ",
                "(C)3       (D)4 ",
            },
        }),
        // 4
        choice({
            .stem = "4.结构化程序设计所规定的三种基本控制结构是（）",
            .jumpOptions = {
                "(A) 输入、处理、输出     (B) 树形、网形、环形",
                "(C) 顺序、选择、循环     (D) 主程序、子程序、函数",
            },
            .navOptions = {
                "(A) 输入、处理、输出 ",
                "(B) 树形、网形、环形",
                "(C) 顺序、选择、循环 ",
                "(D) 主程序、子程序、函数",
            },
        }),
        // 5
        choice({
            .stem = "5.与结构化方法相比，下列不属于面向对象技术优点的是（）。",
            .jumpOptions = {
                "(A)可重用性好    (B) 稳定性好",
                "(C)可维护性好    (D) 运行效率高",
            },
            .navOptions = {
                "(A) 可重用性好 ",
                "(B) 稳定性好",
                "(C) 可维护性好 ",
                "(D) 运行效率高",
            },
        }),
        // 6
        choice({
            .stem = "6.程序流程图（PFD）中的箭头代表的是（）",
            .jumpOptions = {
                "(A) 数据流     (B) 控制流",
                "(C) 调用关系     (D) 组成关系",
            },
            .navOptions = {
                "(A) 数据流      (B) 控制流",
                "(C) 调用关系     (D) 组成关系",
            },
        }),
        // 7
        choice({
            .stem = "7.在结构化方法中，软件功能分解属于下列软件开发中的阶段是（）。",
            .jumpOptions = {
                "(A)详细设计     (B)需求分析",
                "(C)总体设计    (D)编程调试",
            },
            .navOptions = {
                "(A)详细设计     (B)需求分析",
                "(C)总体设计     (D)编程调试",
            },
        }),
        // 8
        choice({
            .stem = "8.数据库系统的核心是（）。",
            .jumpOptions = {
                "(A) 数据库管理系统 ",
                "(B) 数据库",
                "(C) 数据库管理员 ",
                "(D) 应用程序",
            },
        }),
        // 9
        choice({
            .stem = "9.下列关系运算中，能使运算后得到的新关系中属性个数多于原关系中属性个数的是（）。",
            .jumpOptions = {
                "(A) 选择 ",
                "(B) 连接",
                "(C) 投影",
                "(D) 并",
            },
        }),
        // 10
        choice({
            .stem = "10.数据库设计包括两个方面的设计内容，它们是（）。",
            .jumpOptions = {
                "(A)概念设计和逻辑设计    (B) 模式设计和内模式设计",
                "(C) 内模式设计和物理设计     (D) 结构特性设计和行为特性设计",
            },
            .navOptions = {
                "(A)概念设计和逻辑设计",
                "(B) 模式设计和内模式设计",
                "(C) 内模式设计和物理设计",
                "(D) 结构特性设计和行为特性设计",
            },
        }),
        // 11
        choice({
            .stem = "11.以下哪个特征不是面向对象思想中的主要特征？（）。",
            .jumpOptions = {
                "(A) 多态   (B)继承",
                "(C)封装  (D) 垃圾回收",
            },
            .navOptions = {
                "(A) 多态     (B) 继承",
                "(C) 封装     (D) 垃圾回收",
            },
        }),
        // 12: four U+3000 before (D)
        choice({
            .stem = "12.以下哪个不是C++语言中的有效标识符（）。",
            .jumpOptions = {
                "(A)34a          (B)  _AB",
                "(C) A_B \u3000\u3000\u3000\u3000(D) A25",
            },
            .navOptions = {
                "(A) 34a      (B) _AB",
                "(C) A_B      (D) A25",
            },
        }),
    };
}

}  // namespace paper::p01
