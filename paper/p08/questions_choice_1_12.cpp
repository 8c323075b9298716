// Paper 8, choice questions 1 to 12: data structures, databases and software
// engineering, then object orientation. Stepping shows questions 1, 4 and 5
// one option to a line, question 8 two to a line, and spaces the others
// otherwise; 6 and 7 read the same both ways.
#include "paper/p08/questions_parts.h"

namespace paper::p08 {

// Returns choice questions 1 to 12 in question order. Questions 6 and 7 pass no stepping options,
// so choice returns right after the click list and leaves their stepping list empty; every other
// record supplies both. Question 4 traced: the post-order ends in the root E, which splits the
// in-order into A,B,C,D and F,G. A,B,C,D has post-order B,D,C,A, so A's only child is a right
// child C, with B left and D right below it. F,G gives G with left child F. The pre-order is
// therefore E,A,C,B,D,G,F.
std::vector<QuestionText> choiceQuestions1To12() {
    // The letters passed to choiceSheet in paper08.cpp follow these option positions. For question
    // 2, each department has one manager but one manager may head several departments, a
    // one-to-many link, (D). In question 1, a linked list eases insertion and deletion, (C). In 9,
    // deleting the i-th element is no queue operation, (B). In 12, C++ grew out of C, (B). Blanks
    // and ideographic spaces inside strings are stored as given, such as the trailing ones on 1's
    // (B) click line and 7's stem.
    return {
        // 1
        choice({
            .common = {"1.用链表表示线性表的优点是（）。"},
            .jump = {
                "(A)便于随机存取        (B) 花费的存储空间较顺序存储少 ",
                "(C)便于插入和删除操作        (D)数据元素的物理顺序与逻辑顺序相同",
            },
            .nav = {
                "(A)便于随机存取",
                "(B)花费的存储空间较顺序存储少",
                "(C)便于插入和删除操作",
                "(D)数据元素的物理顺序与逻辑顺序相同",
            },
        }),
        // 2
        choice({
            .common = {"2.如果公司一个部门只能有一个经理，而且一个经理能同时担任其它部门的经理，经理和部门两个实体之间的关系属于（）。"},
            .jump = {
                "(A)一对一联系        (B)一对二联系",
                "(C)多对多联系      (D)一对多联系",
            },
            .nav = {
                "(A)一对一联系     (B)一对二联系",
                "(C)多对多联系     (D)一对多联系",
            },
        }),
        // 3
        choice({
            .common = {"3.设有一个已按各元素的值排好序的顺序表（长度大于2），现分别用顺序查找法和二分查找法查找与给定值k相等的元素，"
                     "比较的次数分别是s和b，在查找不成功的情况下，s和b的关系是（）。"},
            .jump = {
                "(A)s=b      (B)s>b",
                "(C)s<b      (D)s>=b",
            },
            .nav = {
                "(A)s=b        (B)s>b",
                "(C)s<b        (D)s>=b",
            },
        }),
        // 4: the pre-order is E,A,C,B,D,G,F.
        choice({
            .common = {"4.某二叉树的后序遍历是：B，D，C，A，F，G，E，中序遍历是：A，B，C，D，E，F，G，则该二叉树的前序遍历为（）。"},
            .jump = {
                "(A) E，G，F，A，C，D，B      (B)E，A，C，B，D，G，F",
                "(C)E，A，G，C，F，B，D       (D)E，G，A，C，D，F，B",
            },
            .nav = {
                "(A)E，G，F，A，C，D，B",
                "(B)E，A，C，B，D，G，F",
                "(C)E，A，G，C，F，B，D",
                "(D)E，G，A，C，D，F，B",
            },
        }),
        // 5
        choice({
            .common = {"5.数据管理技术的发展，大致经历了三个阶段：人工管理阶段、文件系统阶段、数据库系统阶段。"
                     "数据库系统阶段与其他两个阶段的重要区别是数据库系统具有（）。"},
            .jump = {
                "(A) 特定的数据模型      (B)数据高度一致性",
                "(C)有专门的数据管理软件      (D) 数据可共享",
            },
            .nav = {
                "(A)特定的数据模型",
                "(B)数据高度一致性",
                "(C)有专门的数据管理软件",
                "(D)数据可共享",
            },
        }),
        // 6: statements Ⅰ and Ⅲ hold; the same text both ways.
        choice({
            .common = {
                "6.试判断下列论述中（）是正确的。",
                "Ⅰ.软件系统中所有的信息流都可以认为是变换流；",
                "Ⅱ.软件系统中所有的信息流都可以认为是事物流；",
                "Ⅲ.事务分析和变换分析的设计步骤基本类似。",
            },
            .jump = {
                "(A)Ⅰ       (B)Ⅱ",
                "(C)Ⅲ      (D)Ⅰ和Ⅲ",
            },
        }),
        // 7: the same text both ways.
        choice({
            .common = {"7.结构化程序流程图中一般包括三种基本结构，下述结构中（）不属于其基本结构。 "},
            .jump = {
                "(A)顺序结构       (B)条件结构 ",
                "(C)选择结构       (D)嵌套结构",
            },
        }),
        // 8: a click shows one option to a line, stepping two.
        choice({
            .common = {"8.检查软件产品是否符合需求定义的过程称为（）。"},
            .jump = {
                "(A) 确认测试",
                "(B)集成测试",
                "(C)验证测试 ",
                "(D)系统测试",
            },
            .nav = {
                "(A)确认测试      (B)集成测试",
                "(C)验证测试      (D)系统测试",
            },
        }),
        // 9
        choice({
            .common = {"9.以下（）不是队列的基本运算。"},
            .jump = {
                "(A) 从队尾插入一个新元素      (B)从队列中删除第i个元素",
                "(C) 判断一个队列是否为空      (D)读取队头元素的值",
            },
            .nav = {
                "(A)从队尾插入一个新元素      (B)从队列中删除第i个元素",
                "(C)判断一个队列是否为空      (D)读取队头元素的值",
            },
        }),
        // 10
        choice({
            .common = {"10.软件需求分析阶段的工作，可以分为四个方面：需求获取，需求分析，编写需求规格说明书，以及（）。"},
            .jump = {
                "(A)阶段性报告      (B) 需求评审",
                "(C)总结      (D) 都不正确",
            },
            .nav = {
                "(A)阶段性报告    (B)需求评审",
                "(C)总结    (D)都不正确",
            },
        }),
        // 11
        choice({
            .common = {"11.面向对象程序设计思想的主要特征中不包括（）。"},
            .jump = {
                "(A) 继承性       (B)功能分解，逐步求精",
                "(C)封装性信息隐藏     (D) 多态性",
            },
            .nav = {
                "(A)继承性      (B)功能分解，逐步求精",
                "(C)封装性信息隐藏      (D)多态性",
            },
        }),
        // 12: two blanks and an ideographic space between the options.
        choice({
            .common = {"12.C++语言是以哪种语言为基础逐渐发展演变而成的一种程序设计语言（）。"},
            .jump = {
                "(A) ASP  \u3000(B) C",
                "(C) VB  \u3000(D)Java",
            },
            .nav = {
                "(A)ASP     (B)C",
                "(C)VB     (D)Java",
            },
        }),
    };
}

}  // namespace paper::p08
