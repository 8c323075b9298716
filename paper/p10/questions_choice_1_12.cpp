// Paper 10, choice questions 1 to 12: data structures, software engineering
// and databases, then the first C++ questions. Questions 1 and 2 read the same
// both ways; stepping shows the options of 3, 4, 5, 10 and 12 two to a line
// with its own spacing, those of 6 to 9 and 11 one to a line.
#include "paper/p10/questions_parts.h"

namespace paper::p10 {

std::vector<QuestionText> choiceQuestions1To12() {
    return {
        // 1: (A) and (B) end with a blank.
        choice({
            .common = {"1.对线性表进行二分法查找，其前提条件是（）。"},
            .jump = {
                "(A)线性表以顺序方式存储，并按关键码值排好序 ",
                "(B)线性表以顺序方式存储，并按关键码值的检索频率排好序 ",
                "(C)线性表以链接方式存储，并按关键码值排好序",
                "(D)线性表以链接方式存储，并按关键码值的检索频率排好序",
            },
        }),
        // 2
        choice({
            .common = {"2.如果一个班可以有多个任课老师，而且一个老师能同时担任其他班的教学任务，则实体班级和实体老师之间的联系是（）。"},
            .jump = {
                "(A)一对一     (B)一对二",
                "(C)多对多     (D)一对多",
            },
        }),
        // 3: a blank after every label; (B) and (D) end with one.
        choice({
            .common = {"3.设栈S和队列Q的初始状态为空，元素e1、e2、e3、e4、e5和e6依次通过栈S，一个元素出栈后即进入队列Q，若6个元素出队的序列是e2、e4、e3、e6、e5、e1，则栈S的容量至少应该是（）。"},
            .jump = {
                "(A) 3",
                "(B) 4 ",
                "(C) 5",
                "(D) 2 ",
            },
            .nav = {
                "(A)3         (B)4",
                "(C)5         (D)2",
            },
        }),
        // 4: the stem ends with a blank.
        choice({
            .common = {"4.设一棵二叉树中，度为1的结点数为9，则该二叉树的叶子结点的数目为（）。 "},
            .jump = {
                "(A)10      (B)11",
                "(C)12       (D)不确定",
            },
            .nav = {
                "(A)10        (B)11",
                "(C)12        (D)不确定",
            },
        }),
        // 5
        choice({
            .common = {"5.数据流图可用于抽象描述一个软件的逻辑模型，数据流图由一些特定的图符构成。下列图符名称中不属于数据流图合法图符的是？（）。"},
            .jump = {
                "(A)加工      (B)数据流",
                "(C)存储文件      (D)通道",
            },
            .nav = {
                "(A)加工         (B)数据流",
                "(C)存储文件       (D)通道",
            },
        }),
        // 6: the stem's two full stops; no blank after "(A)" on a jump.
        choice({
            .common = {"6.单元测试时，常用的方法是(  )。。"},
            .jump = {
                "(A)白盒测试为主，辅之以黑盒测试   (B) 黑盒测试为主，辅之以白盒测试",
                "(C) 只使用白盒测试   (D) 只使用黑盒测试",
            },
            .nav = {
                "(A)白盒测试为主，辅之以黑盒测试",
                "(B)黑盒测试为主，辅之以白盒测试",
                "(C)只使用白盒测试",
                "(D)只使用黑盒测试",
            },
        }),
        // 7: the stem and both option lines of a jump end with a blank.
        choice({
            .common = {"7.下列叙述中，正确的是（）。 "},
            .jump = {
                "(A)用户自己编写的程序主要是给自己用的     (B)现在编写的程序主要是为了现在用 ",
                "(C)程序执行结果正确，其程序一定是易读的      (D)以上3种说法都不对 ",
            },
            .nav = {
                "(A)用户自己编写的程序主要是给自己用的",
                "(B)现在编写的程序主要是为了现在用",
                "(C)程序执行结果正确，其程序一定是易读的",
                "(D)以上3种说法都不对",
            },
        }),
        // 8: a blank after every label on a jump.
        choice({
            .common = {"8.在结构化设计方法中生成的结构图（SC）中，带有箭头的连线表示（）。"},
            .jump = {
                "(A) 模块之间的调用关系       (B) 程序的组成成分",
                "(C) 控制程序的执行顺序         (D) 数据的流向",
            },
            .nav = {
                "(A)模块之间的调用关系",
                "(B)程序的组成成分",
                "(C)控制程序的执行顺序",
                "(D)数据的流向",
            },
        }),
        // 9: a jump puts a blank after (A), (B) and (C).
        choice({
            .common = {"9.下列说法中不正确的是（）。"},
            .jump = {
                "(A) 数据库减少了数据冗余",
                "(B) 数据库避免了一切数据的重复",
                "(C) 数据库中的数据可以共享",
                "(D)若冗余是系统可控制的，则系统可确保更新时的一致性",
            },
            .nav = {
                "(A)数据库减少了数据冗余",
                "(B)数据库避免了一切数据的重复",
                "(C)数据库中的数据可以共享",
                "(D)若冗余是系统可控制的，则系统可确保更新时的一致性",
            },
        }),
        // 10: a blank after "(D)" on a jump.
        choice({
            .common = {"10.在选取关系中，满足某个条件的元组的关系代数运算称之为（）。"},
            .jump = {
                "(A)选中运算          (B)选择运算",
                "(C)投影运算         (D) 搜索运算",
            },
            .nav = {
                "(A)选中运算     (B)选择运算",
                "(C)投影运算     (D)搜索运算",
            },
        }),
        // 11: option (A) in full-width commas and semicolon, "(B)" right after it.
        choice({
            .common = {"11.要定义数组A，使得其中每个元素的数据依次为：3、9、4、8、0、0、0，错误的定义语句是（） "},
            .jump = {
                "(A)int A[]={3，9，4，8，0，0，0}；(B)int A[7]{3,9,4,8,0,0,0,};",
                "(C)int A[]={3,9,4,8}; (D)int A[7]={3,9,4,8,};",
            },
            .nav = {
                "(A)int A[]={3，9，4，8，0，0，0}；",
                "(B)int A[7]{3,9,4,8,0,0,0,};",
                "(C)int A[]={3,9,4,8};",
                "(D)int A[7]={3,9,4,8,};",
            },
        }),
        // 12
        choice({
            .common = {"12.在C++中，实现封装性需借助于（）。"},
            .jump = {
                "(A)枚举    (B)类",
                "(C)数组   (D)函数",
            },
            .nav = {
                "(A)枚举      (B)类",
                "(C)数组      (D)函数",
            },
        }),
    };
}

}  // namespace paper::p10
