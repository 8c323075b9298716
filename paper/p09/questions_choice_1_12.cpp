// Paper 9, choice questions 1 to 12: trees and stacks, software design, databases,
// then the first C++ questions. Stepping lays the options out its own way, one to
// a line in 8 to 11; questions 4 and 6 read the same both ways.
#include "paper/p09/questions_parts.h"

namespace paper::p09 {

std::vector<QuestionText> choiceQuestions1To12() {
    return {
        // 1
        choice({
            .common = {"1.设树T的度为4，其中度为1，2，3，4的结点个数分别为4，2，1，1，则T中的叶子结点数为（）。"},
            .jump = {
                "(A)6        (B)7 ",
                "(C)8      (D)9",
            },
            .nav = {
                "(A)6    (B)7",
                "(C)8    (D)9",
            },
        }),
        // 2: two data lines and a question line of its own.
        choice({
            .common = {
                "2.已知一棵二叉树的前序遍历和中序遍历序列分别如下：",
                "前序遍历：EFHIGJK",
                "中序遍历：HFIEJKG",
                "该二叉树根结点的右子树由哪些结点组成？",
            },
            .jump = {
                "(A)FHI     (B)EFH  ",
                "(C)JKG    (D)EJKG",
            },
            .nav = {
                "(A)FHI    (B)EFH",
                "(C)JKG    (D)EJKG",
            },
        }),
        // 3: E－R with a full-width hyphen.
        choice({
            .common = {"3.用来描述静态数据结构的概念模式是（）。"},
            .jump = {
                "(A)E－R图      (B)DFD",
                "(C)结构图      (D)框图",
            },
            .nav = {
                "(A)E－R图    (B)DFD",
                "(C)结构图    (D)框图",
            },
        }),
        // 4: the stem ends with a blank.
        choice({
            .common = {"4.在软件开发过程中，常用（）来描述程序执行的逻辑过程。 "},
            .jump = {
                "(A)E－R图",
                "(B)框图",
                "(C)DFD",
                "(D)时序网络",
            },
        }),
        // 5
        choice({
            .common = {"5.概要设计的结果是提供一份（）。"},
            .jump = {
                "(A)模块说明书    (B)框图",
                "(C)程序      (D)数据结构",
            },
            .nav = {
                "(A)模块说明书    (B)框图",
                "(C)程序    (D)数据结构",
            },
        }),
        // 6: three blanks and two ideographic spaces between the options.
        choice({
            .common = {"6.结构化分析方法以数据流图、（）和加工说明等作为描述工具，即用直观的图和简洁的语言来描述软件系统模型。"},
            .jump = {
                "(A)DFD图   \u3000\u3000(B)PAD图",
                "(C)IPO图   \u3000\u3000(D)数据字典",
            },
        }),
        // 7: the stem ends with a blank; the ellipses are one character each.
        choice({
            .common = {"7.设栈的输入序列是1，2，3，…，n，输出序列是P1，P2，P3，…，Pn，若P1=n，则Pi为（）。 "},
            .jump = {
                "(A)i     (B)n+i ",
                "(C)n-i+1      (D)不确定",
            },
            .nav = {
                "(A)i    (B)n+i",
                "(C)n-i+1    (D)不确定",
            },
        }),
        // 8
        choice({
            .common = {"8.数据库中的数据模型有（）。"},
            .jump = {
                "(A) 网状模型、层次模型、关系模型       (B) 数字型、字母型、日期型",
                "(C) 数值型、字符型、逻辑型       (D) 数学模型、概念模型、逻辑模型",
            },
            .nav = {
                "(A) 网状模型、层次模型、关系模型",
                "(B) 数字型、字母型、日期型",
                "(C) 数值型、字符型、逻辑型",
                "(D) 数学模型、概念模型、逻辑模型",
            },
        }),
        // 9: a jump writes (D) without the blank the others have.
        choice({
            .common = {"9.对关系R按条件f进行选择运算，其关系代数表达式为（）。"},
            .jump = {
                "(A) R1×1R",
                "(B) R1f×1R",
                "(C) σf（R）",
                "(D)πf（R）",
            },
            .nav = {
                "(A) R1×1R",
                "(B) R1f×1R",
                "(C) σf（R）",
                "(D) πf（R）",
            },
        }),
        // 10
        choice({
            .common = {"10.数据库逻辑设计的主要任务是（）。"},
            .jump = {
                "(A)建立E－R图和说明             (B) 创建数据库模式",
                "(C)建立数据流图       (D) 把数据送入数据库",
            },
            .nav = {
                "(A)建立E－R图和说明",
                "(B)创建数据库模式",
                "(C)建立数据流图",
                "(D)把数据送入数据库",
            },
        }),
        // 11: the stem ends with "（）" and a blank.
        choice({
            .common = {"11.下列关于C++语言类的描述中错误的是（） "},
            .jump = {
                "(A)类用于描述事物的属性和对事物的操作    (B)类与类之间通过封装而具有明确的独立性 ",
                "(C)类与类之间必须是平等的关系，而不能组成层次结构    (D)类与类之间可以通过一些方法进行通信和联络",
            },
            .nav = {
                "(A)类用于描述事物的属性和对事物的操作",
                "(B)类与类之间通过封装而具有明确的独立性",
                "(C)类与类之间必须是平等的关系，而不能组成层次结构",
                "(D)类与类之间可以通过一些方法进行通信和联络",
            },
        }),
        // 12: (D) in full-width brackets.
        choice({
            .common = {"12.在C++语言中，表示一条语句结束的标号是（）。"},
            .jump = {
                "(A)#       (B)；",
                "(C)//    （D）}",
            },
            .nav = {
                "(A)#    (B)；",
                "(C)//    （D）}",
            },
        }),
    };
}

}  // namespace paper::p09
