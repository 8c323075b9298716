// Paper 5, choice questions 1 to 12: data structures, structured programming,
// software engineering and databases, then the first C++ questions. Stepping
// lays the options out its own way: one to a line, or two to a line with other
// spacing and no blank after a label.
#include "paper/p05/questions_parts.h"

namespace paper::p05 {

// Returns a new vector on each call, with question 1 first and question 12 last. Only an entry's
// position ties it to its question number, so inserting or reordering entries shifts every later
// question. Each entry hands a Choice to choice(), which questions_parts.h declares. `common`
// carries the stem, and `jump` and `nav` carry the two option layouts. Every entry here sets
// `nav`, so this file never relies on the header's empty-nav default.
std::vector<QuestionText> choiceQuestions1To12() {
    return {
        // 1
        choice({
            .common = {"1.数据结构按其逻辑结构的不同，可以分为两大类，它们是（）。"},
            .jump = {
                "(A) 动态结构和静态结构            (B) 线性结构和非线性结构       ",
                "(C) 树形结构与图状结构              (D) 集合结构与非集合结构 ",
            },
            .nav = {
                "(A)动态结构和静态结构 ",
                "(B)线性结构和非线性结构",
                "(C)树形结构与图状结构 ",
                "(D)集合结构与非集合结构 ",
            },
        }),
        // 2
        choice({
            .common = {"2.若进栈序列为a,b,c,d,e，且进栈和出栈可以穿插进行，则不可能得到的出栈序列是（）。"},
            .jump = {
                "(A)e d c b a                  (B)d e c b a  ",
                "(C)d c e a b        (D)a b c d e  ",
            },
            .nav = {
                "(A)e d c b a      (B)d e c b a  ",
                "(C)d c e a b      (D)a b c d e  ",
            },
        }),
        // 3: both ways show options (A) and (B) alike
        choice({
            .common = {
                "3.一个班级有多名学生，而每名学生只属于一个班级，则实体班级与实体学生之间的联系是（）。",
                "(A) m:n         (B) 1:m   ",
            },
            .jump = {"(C) m:1     (D) 1:1  "},
            .nav = {"(C) m:1        (D) 1:1  "},
        }),
        // 4
        choice({
            .common = {"4.树形结构适合用来表示（）。"},
            .jump = {
                "(A) 有序数据元素",
                "(B)无序数据元素 ",
                "(C)元素之间具有分支层次关系的数据 ",
                "(D) 元素之间无联系的数据 ",
            },
            .nav = {
                "(A)有序数据元素",
                "(B)无序数据元素 ",
                "(C)元素之间具有分支层次关系的数据 ",
                "(D)元素之间无联系的数据 ",
            },
        }),
        // 5
        choice({
            .common = {"5.深度为5的二叉树至多有（）个结点。"},
            .jump = {
                "(A) 16        (B) 32   ",
                "(C) 31      (D) 10 ",
            },
            .nav = {
                "(A)16        (B)32",
                "(C)31        (D)10 ",
            },
        }),
        // 6
        choice({
            .common = {"6.结构化程序设计强调逐步求精，分析问题时采用（）的方法。"},
            .jump = {
                "(A) 自顶向下      (B) 自底向上  ",
                "(C) 面向对象      (D) 基于组件 ",
            },
            .nav = {
                "(A)自顶向下      (B)自底向上",
                "(C)面向对象      (D)基于组件 ",
            },
        }),
        // 7
        choice({
            .common = {"7.在软件开发中，需求分析阶段最终产生的主要文档是（）。"},
            .jump = {
                "(A) 模块说明书       (B) 软件规格说明书  ",
                "(C) 项目开发计划      (D) 合同文档 ",
            },
            .nav = {
                "(A)模块说明书       (B)软件规格说明书  ",
                "(C)项目开发计划      (D)合同文档 ",
            },
        }),
        // 8
        choice({
            .common = {"8.软件测试的目的是尽可能多地发现错误，因此一次成功的测试是指（）。"},
            .jump = {
                "(A) 运行测试实例后未发现错误  ",
                "(B) 发现程序的错误  ",
                "(C) 证明程序正确 ",
                "(D) 改正程序的错误 ",
            },
            .nav = {
                "(A)运行测试实例后未发现错误  ",
                "(B)发现程序的错误  ",
                "(C)证明程序正确 ",
                "(D)改正程序的错误 ",
            },
        }),
        // 9: ideographic spaces part the options
        choice({
            .common = {"9.数据库管理系统（DBMS）是（）。"},
            .jump = {
                "(A) 计算机上的数据库系统   \u3000\u3000\u3000(B) 计算机语言  ",
                "(C) 用于数据管理的软件系统   \u3000\u3000\u3000(D) 计算机应用程序",
            },
            .nav = {
                "(A)计算机上的数据库系统",
                "(B)计算机语言",
                "(C)用于数据管理的软件系统 ",
                "(D)计算机应用程序",
            },
        }),
        // 10
        choice({
            .common = {"10.数据库系统中数据独立性的含义是（）。"},
            .jump = {
                "(A) 数据库的数据依赖于用户的应用程序 ",
                "(B) DBMS与DB相互独立  ",
                "(C) 用户应用程序与数据库的数据相互独立",
                "(D) 用户应用程序与DBMS相互独立 ",
            },
            .nav = {
                "(A)数据库的数据依赖于用户的应用程序 ",
                "(B)DBMS与DB相互独立  ",
                "(C)用户应用程序与数据库的数据相互独立",
                "(D)用户应用程序与DBMS相互独立 ",
            },
        }),
        // 11
        choice({
            .common = {"11.C++语言对C语言做了很多改进，C++语言相对于C语言的最根本的变化是（）。"},
            .jump = {
                "(A)增加了一些新的运算符       (B)允许函数重载，并允许设置缺省参数",
                "(C) 规定函数说明符必须用原型  \u3000\u3000(D)引进了类和对象的概念",
            },
            .nav = {
                "(A)增加了一些新的运算符 ",
                "(B)允许函数重载，并允许设置缺省参数",
                "(C)规定函数说明符必须用原型 ",
                "(D)引进了类和对象的概念",
            },
        }),
        // 12: stepping puts a blank after (C)
        choice({
            .common = {"12.下列字符串中，可以用作C++语言标识符的是（）。"},
            .jump = {
                "(A) _No1  (B) No.1",
                "(C)12345    (D) int",
            },
            .nav = {
                "(A) _No1       (B) No.1",
                "(C) 12345      (D) int",
            },
        }),
    };
}

}  // namespace paper::p05
