// Paper 4, choice questions 1 to 12: databases, trees, sorting, testing and
// design, then the first C++ questions. Stepping shows the options with no
// blank after their label (4 and 8 excepted, which read the same both ways),
// and 5 and 11 one option to a line.
#include "paper/p04/questions_parts.h"

namespace paper::p04 {

// Builds questions 1 to 12 in order, so the element at index i is question i+1 (index 4 is
// question 5). Each choice puts its stem lines in .common, which both ways show. Its option lines
// go in .jump for a question reached by a jump and in .nav for one reached by stepping. Questions
// 4 and 8 give no .nav at all. The two ways may use different numbers of lines: question 5 has two
// .jump lines but four .nav lines, one option each.
std::vector<QuestionText> choiceQuestions1To12() {
    return {
        // 1
        choice({
            .common = {"1.在下列四个选项中，不属于基本关系运算的是（）。"},
            .jump = {
                "(A) 连接            (B) 投影       ",
                "(C) 选择            (D) 排序 ",
            },
            .nav = {
                "(A)连接        (B)投影",
                "(C)选择        (D)排序 ",
            },
        }),
        // 2
        choice({
            .common = {"2.如果一个班只能有一个班长，而且一个班长不能同时担任其他班的班长，班级和班长两个实体之间的关系属于（）。"},
            .jump = {
                "(A)一对一联系            (B)一对二联系  ",
                "(C)多对多联系\u3000\u3000\u3000\u3000\u3000\u3000(D)一对多联系 ",
            },
            .nav = {
                "(A)一对一联系       (B)一对二联系",
                "(C)多对多联系\u3000\u3000\u3000\u3000\u3000\u3000 (D)一对多联系 ",
            },
        }),
        // 3
        choice({
            .common = {
                "3.在某一二叉树中，具有3个后件的结点有4个，具有2个后件的结点有3个，具有4个后件的结点有2个，则该二叉树的度为（）。",
            },
            .jump = {
                "(A) 12         (B) 6   ",
                "(C) 8     (D) 4  ",
            },
            .nav = {
                "(A)12        (B)6   ",
                "(C)8         (D)4  ",
            },
        }),
        // 4
        choice({
            .common = {"4.假设线性表的长度为n，则在最坏情况下，希尔排序法的时间复杂度是（  ）。"},
            .jump = {
                "(A) n(n-1)",
                "(B) log2n ",
                "(C) O(n^1.5) ",
                "(D) O(nlog2n) ",
            },
        }),
        // 5
        choice({
            .common = {"5.软件测试的目的是(  )（）。"},
            .jump = {
                "(A) 证明软件系统中存在错误        (B) 找出软件系统中存在的所有错误   ",
                "(C) 尽可能多地发现软件系统中的错误和缺陷      (D) 证明软件的正确性 ",
            },
            .nav = {
                "(A)证明软件系统中存在错误 ",
                "(B)找出软件系统中存在的所有错误   ",
                "(C)尽可能多地发现软件系统中的错误和缺陷 ",
                "(D)证明软件的正确性 ",
            },
        }),
        // 6
        choice({
            .common = {"6.信息隐蔽的概念与下述哪一种概念直接相关？（）。"},
            .jump = {
                "(A) 软件结构定义      (B) 模块独立性  ",
                "(C) 模块类型划分      (D) 模块耦合度 ",
            },
            .nav = {
                "(A)软件结构定义      (B)模块独立性  ",
                "(C)模块类型划分      (D)模块耦合度 ",
            },
        }),
        // 7
        choice({
            .common = {"7.E－R模型属于（）。"},
            .jump = {
                "(A) 概念模型       (B) 数据模型  ",
                "(C) 物理模型      (D) 关系模型 ",
            },
            .nav = {
                "(A)概念模型        (B)数据模型  ",
                "(C)物理模型        (D)关系模型 ",
            },
        }),
        // 8
        choice({
            .common = {"8.冒泡排序法属于 （）。"},
            .jump = {
                "(A) 交换类排序法 ",
                "(B) 插入类排序法  ",
                "(C) 选择类排序法 ",
                "(D) 顺序类排序法 ",
            },
        }),
        // 9
        choice({
            .common = {
                "9.面向对象的世界是通过对象与对象间彼此的相互合作来推动的，对象间的这种相互合作需要一个机制协助进行，这样的机制称为（）。",
            },
            .jump = {
                "(A) 类   \u3000\u3000\u3000(B) 模块  ",
                "(C) 消息  \u3000\u3000\u3000(D) 继承",
            },
            .nav = {
                "(A)类   \u3000\u3000\u3000 (B)模块  ",
                "(C)消息  \u3000\u3000\u3000 (D)继承",
            },
        }),
        // 10
        choice({
            .common = {"10.在关系模型中，把数据看成一个二维表，每一个二维表称为一个（）。"},
            .jump = {
                "(A) 数据表       (B) 数据库  ",
                "(C) 模块       (D) 关系 ",
            },
            .nav = {
                "(A)数据表       (B)数据库  ",
                "(C)模块        (D)关系 ",
            },
        }),
        // 11
        choice({
            .common = {"11.以下都是C++语言标识符的是（）"},
            .jump = {
                "  (A)dsfa,df4,f$     (B)huhj,a^,k2",
                "(C)3k,h,j_9    (D)_ok,jk,k8",
            },
            .nav = {
                "(A)dsfa,df4,f$ ",
                "(B)huhj,a^,k2",
                "(C)3k,h,j_9 ",
                "(D)_ok,jk,k8",
            },
        }),
        // 12
        choice({
            .common = {"12.C++语言中用于定义类的关键字是（）"},
            .jump = {
                "(A)class      (B) struct",
                "(C)default      (D) sizeof",
            },
            .nav = {
                "(A)class       (B)struct",
                "(C)default     (D)sizeof",
            },
        }),

    };
}

}  // namespace paper::p04
