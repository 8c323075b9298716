// Paper 7, choice questions 1 to 12: data structures, software engineering
// and databases, then the first C++ questions. A jump puts two options on a
// line (question 4 one); stepping shows 2, 3, 4 and 10 as a jump does and
// lays the others out its own way.
#include "paper/p07/questions_parts.h"

namespace paper::p07 {

// Returns choice questions 1 to 12 as twelve records in question order. Questions 2, 3, 4 and 10
// leave .nav out, so their records hold only common and jump lines. The other eight spell out
// .nav, and in questions 5, 7, 8 and 9 those nav lines differ from the jump lines only in spacing.
// Those whitespace differences are the whole content of their .nav.
std::vector<QuestionText> choiceQuestions1To12() {
    // Trailing blanks are text too: question 1's first jump line ends with a space after "(B)
    // 部分地址必须是连续的", and its stepped lines have none. Keep the .common, .jump, .nav order that
    // designated initializers require.
    return {
        // 1
        choice({
            .common = {"1.线性表若采用链表存储结构时，要求内存中可用存储单元的地址（）。"},
            .jump = {
                "(A) 必须是连续的       (B) 部分地址必须是连续的 ",
                "(C) 一定是不连续的    (D)连续不连续都可以",
            },
            .nav = {
                "(A)必须是连续的",
                "(B)部分地址必须是连续的",
                "(C)一定是不连续的",
                "(D)连续不连续都可以",
            },
        }),
        // 2: the search halves 100 nodes at most 7 times, 2^7 > 100.
        choice({
            .common = {"2.设有100个结点，用二分查找时，最大比较次数是（）。"},
            .jump = {
                "(A)25      (B)50",
                "(C)10      (D)7",
            },
        }),
        // 3
        choice({
            .common = {"3.有一棵非空的二叉树（第0层为根结点），其第i层上至多有多少个结点（）。"},
            .jump = {
                "(A)2的i次方       (B)2的i-1次方",
                "(C)2的i+1次方     (D)i",
            },
        }),
        // 4: one option a line.
        choice({
            .common = {"4.PAD图是一种（）工具。"},
            .jump = {
                "(A)系统描述",
                "(B)详细设计",
                "(C)测试",
                "(D)编程辅助",
            },
        }),
        // 5
        choice({
            .common = {"5.结构化程序设计主要强调程序的（）。"},
            .jump = {
                "(A)效率      (B)速度",
                "(C)可读性        (D)大小",
            },
            .nav = {
                "(A)效率      (B)速度",
                "(C)可读性     (D)大小",
            },
        }),
        // 6
        choice({
            .common = {"6.有关二叉树的下列说法正确的是（）。"},
            .jump = {
                "(A) 二叉树的度为2     (B) 一棵二叉树的度可以小于2",
                "(C) 二叉树中任何一个结点的度都为2     (D) 任何一棵二叉树中至少有一个结点的度为2",
            },
            .nav = {
                "(A)二叉树的度为2",
                "(B)一棵二叉树的度可以小于2",
                "(C)二叉树中任何一个结点的度都为2",
                "(D)任何一棵二叉树中至少有一个结点的度为2",
            },
        }),
        // 7: the stem and the first option line end with a blank.
        choice({
            .common = {"7.在面向数据流的软件设计方法中，一般将信息流分为（）。 "},
            .jump = {
                "(A)变换流和事物流         (B)变换流和控制流 ",
                "(C)信息流与控制流       (D)数据流和控制流",
            },
            .nav = {
                "(A)变换流和事物流       (B)变换流和控制流",
                "(C)信息流与控制流       (D)数据流和控制流",
            },
        }),
        // 8
        choice({
            .common = {"8.数据库管理系统的英文缩写是（）。"},
            .jump = {
                "(A)DB      (B)DBS",
                "(C) DBA       (D) DBMS",
            },
            .nav = {
                "(A)DB        (B)DBS",
                "(C)DBA       (D)DBMS",
            },
        }),
        // 9
        choice({
            .common = {"9.软件工程方法学的研究内容包含软件开发技术和软件工程管理部分，其期望达到的最终目标是（）。"},
            .jump = {
                "(A) 实现软件可重用    (B)软件开发工程化",
                "(C)消除软件危机      (D)软件测试自动化",
            },
            .nav = {
                "(A)实现软件可重用      (B)软件开发工程化",
                "(C)消除软件危机        (D)软件测试自动化",
            },
        }),
        // 10
        choice({
            .common = {"10.在关系数据库设计中，对关系进行规范化处理，使关系达到一定的范式，这是（）的内容。"},
            .jump = {
                "(A)概念设计阶段      (B)需求分析阶段",
                "(C)逻辑设计阶段      (D)物理设计阶段",
            },
        }),
        // 11: a blank and two ideographic spaces before (D).
        choice({
            .common = {"11.下面关于类和对象的描述中，错误的是（）"},
            .jump = {
                "(A) 类就是C 语言中结构体类型，对象就是C语言中的结构体变量  (B) 类和对象之间的关系是抽象和具体的关系",
                "(C)对象是类的实例，一个对象必须属于一个已知的类 \u3000\u3000(D)类是具有共同行为的若干对象的统一描述体",
            },
            .nav = {
                "(A)类就是C 语言中结构体类型，对象就是C语言中的结构体变量",
                "(B)类和对象之间的关系是抽象和具体的关系",
                "(C)对象是类的实例，一个对象必须属于一个已知的类",
                "(D)类是具有共同行为的若干对象的统一描述体",
            },
        }),
        // 12: "shod", "it" and "puivate" stand as printed.
        choice({
            .common = {"12.以下各选项组中，均是C++语言关键字的组是（）"},
            .jump = {
                "(A) public operator this  \u3000(B) shod string static",
                "(C)it while> =\u3000\u3000(D) puivate cout printf",
            },
            .nav = {
                "(A)public operator this",
                "(B)shod string static",
                "(C)it while> =",
                "(D)puivate cout printf",
            },
        }),
    };
}

}  // namespace paper::p07
