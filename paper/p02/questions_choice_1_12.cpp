// Paper 2, choice questions 1 to 12: data structures, software engineering,
// databases, then the first C++ questions. A jump puts two options on a line;
// stepping mostly puts one.
#include "paper/p02/questions_parts.h"

namespace paper::p02 {

std::vector<QuestionText> choiceQuestions1To12() {
    // The designated initializers must name .common, .jump and .nav in the order the argument type
    // declares them, because C++20 rejects designators given out of order. A part that is left
    // out, as .nav is in question 9, takes its default value in the initializer. The two layouts
    // differ in more than where lines break: question 4's jump keeps a blank after "(A)" that its
    // nav drops, and question 8 pads with runs of U+3000 of different lengths. When an option
    // changes, edit both lists.
    return {
        // 1
        choice({
            .common = {"1.下列叙述中正确的是（）。"},
            .jump = {
                "(A) 线性表是线性结构       (B) 栈与队列是非线性结构",
                "(C) 线性链表是非线性结构       (D) 二叉树是线性结构",
            },
            .nav = {
                "(A)线性表是线性结构",
                "(B)栈与队列是非线性结构",
                "(C)线性链表是非线性结构",
                "(D)二叉树是线性结构",
            },
        }),
        // 2: leaves = 1 + 1×2 + 2×1 + 3×1 = 8.
        choice({
            .common = {"2.设树T的度为4，其中度为1，2，3，4的结点个数分别为4，2，1，1。则T中的叶子结点数为（）"},
            .jump = {
                "(A)8           (B)7",
                "(C)6      \u3000\u3000(D)5",
            },
            .nav = {
                "(A)8       (B)7",
                "(C)6       (D)5",
            },
        }),
        // 3
        choice({
            .common = {"3.下列选项中，符合良好程序设计风格的是（）。"},
            .jump = {
                "(A) 尽量多使用临时变量      (B) 不用可以省略的括号 ",
                "(C) 使用有意义的变量名    (D) 注解越少越好 ",
            },
            .nav = {
                "(A)尽量多使用临时变量",
                "(B)不用可以省略的括号 ",
                "(C)使用有意义的变量名",
                "(D)注解越少越好 ",
            },
        }),
        // 4
        choice({
            .common = {"4.下列选项中，属于程序设计语言工程特性的是（）。"},
            .jump = {
                "(A) 软件的可重用性     (B) 数据结构的描述性",
                "(C) 抽象类型的描述性     (D) 数据库的易操作性",
            },
            .nav = {
                "(A)软件的可重用性 ",
                "(B)数据结构的描述性",
                "(C)抽象类型的描述性 ",
                "(D)数据库的易操作性",
            },
        }),
        // 5
        choice({
            .common = {"5.需求分析阶段的最终成果是（）。"},
            .jump = {
                "(A) 项目开发计划     (B) 需求规格说明书",
                "(C) 设计说明书    (D) 可行性分析报告",
            },
            .nav = {
                "(A)项目开发计划",
                "(B)需求规格说明书",
                "(C)设计说明书 ",
                "(D)可行性分析报告",
            },
        }),
        // 6
        choice({
            .common = {"6.下列关于队列的叙述中正确的是（）。"},
            .jump = {
                "(A) 在队列中只能插入数据     (B)在队列中只能删除数据",
                "(C) 队列是先进先出的线性表     (D) 队列是先进后出的线性表",
            },
            .nav = {
                "(A)在队列中只能插入数据",
                "(B)在队列中只能删除数据",
                "(C)队列是先进先出的线性表 ",
                "(D)队列是先进后出的线性表",
            },
        }),
        // 7: the N－S chart's hyphen is the full-width U+FF0D.
        choice({
            .common = {"7.下列工具中属于需求分析常用工具的是（）。"},
            .jump = {
                "(A) PAD     (B) PFD",
                "(C) N－S    (D) DFD",
            },
            .nav = {
                "(A)PAD     (B)PFD",
                "(C)N－S     (D)DFD",
            },
        }),
        // 8
        choice({
            .common = {"8.对关系进行的运算通常分为关系代数和关系演算两类。对一个关系做投影运算后，新关系的元组个数（）原来关系的元组个数。"},
            .jump = {
                "(A) 小于 \u3000\u3000\u3000\u3000(B) 小于或等于",
                "(C) 等于\u3000\u3000\u3000\u3000\u3000(D) 大于",
            },
            .nav = {
                "(A)小于 \u3000\u3000(B)小于或等于",
                "(C)等于 \u3000\u3000(D)大于",
            },
        }),
        // 9: one option a line, the same both ways.
        choice({
            .common = {"9.关系代数是以（）为基础的运算，其专门的基本运算有选择、投影、连接。"},
            .jump = {
                "(A) 关系运算 ",
                "(B) 谓词演算",
                "(C) 集合运算",
                "(D) 代数运算",
            },
        }),
        // 10
        choice({
            .common = {"10.图形是软件开发中常用的描述工具。数据流图是面向（）的分析方法的描述工具。"},
            .jump = {
                "(A)数据结构     (B) 数据流",
                "(C) 对象     (D)构件",
            },
            .nav = {
                "(A)数据结构    (B)数据流",
                "(C)对象      (D)构件",
            },
        }),
        // 11: stepping shows (C) as "extem".
        choice({
            .common = {"11.下列选项中，不全是C++语言关键字的是（）"},
            .jump = {
                "(A) const,break,default   (B)long,void,using",
                "(C)virtual,extern,include\u3000(D) try,throw,this",
            },
            .nav = {
                "(A) const,break,default",
                "(B) long,void,using",
                "(C) virtual,extem,include",
                "(D) try,throw,this",
            },
        }),
        // 12
        choice({
            .common = {"12.C++语言中，表示单行注释开始的符号是（）"},
            .jump = {
                "(A)//        (B) /*",
                "(C)*/\u3000\u3000\u3000(D)|",
            },
            .nav = {
                "(A)//      (B)/*",
                "(C)*/      (D)|",
            },
        }),
    };
}

}  // namespace paper::p02
