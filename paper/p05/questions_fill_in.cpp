// Paper 5, fill-in questions 1 to 14. Each shows the same text whichever way it
// is reached. Question 6 holds two blanks, so every later question carries the
// blank numbered one more than itself.
#include "paper/p05/questions_parts.h"

namespace paper::p05 {

std::vector<QuestionText> fillInQuestions() {
    return {
        // 1
        fillIn({"1.算法的基本特征是可行性、确定性、____【1】____ 和拥有足够的情报。"}),
        // 2
        fillIn({"2.在长度为n的有序线性表中进行二分查找。最坏情况下需要比较的次数为_____【2】_____。"}),
        // 3
        fillIn({"3.在面向对象的程序设计中，类描述的是具有相似性质的一组_____【3】____  。"}),
        // 4
        fillIn({"4.通常，将软件产品从提出、实现、使用维护到停止使用退役的过程称为_______【4】_______。"}),
        // 5: the line ends with a blank
        fillIn({"5.数据库管理系统常见的数据模型有层次模型、网状模型和___【5】______ "}),
        // 6: blanks [6] and [7]
        fillIn({"6.在C++语言的结构化程序设计中，____【6】____是程序的基本组成单元；在C++语言的面向对象设计框架中，____【7】____是程序的基本组成单元。"}),
        // 7: blank [8]; from here on a question's blank is one further on
        fillIn({"7.假设int a=1,b=2;,则表达式（++a/b）*b--的值为 ____【8】_____。"}),
        // 8
        fillIn({"8.C++语言提供的基本控制结构可以分为3种类型：顺序结构、___【9】____和循环结构。"}),
        // 9
        fillIn({"9.C++语句const char*const p=″hello″；，所定义的指针p和它所指的内容都不能被___【10】_____。"}),
        // 10
        fillIn({"10. C++语言的参数传递机制包括传值和传地址两种，如果调用函数时，需要改变实以或者返回多个值，应该采取___【11】_____方式。"}),
        // 11: the marker stands alone in the listing
        fillIn({
            "11.下面是一个类的定义，请在函数f()的横线处填写一条语句，通过成员函数把新建对象的n改为50。",
            "class Sample",
            "{",
            "public:",
            "    Sample(int i){n=i;}",
            "    void SetNum(int i){n=i;}",
            "private:",
            "    int n;",
            "};",
            "int f()",
            "{",
            "    Sample *ptr=new Sample(45);",
            "___【12】_____",
            "}",
        }),
        // 12
        fillIn({"12.类的继承方式有公有继承、私有继承和___【13】_____三种。"}),
        // 13: the sentence ends with the marker
        fillIn({"13.表达式operator+(x,y)还可以表示为___【14】_____"}),
        // 14
        fillIn({"14.类模板的使用实际上是将类模板实例化成一个具体的___【15】_____。"}),
    };
}

}  // namespace paper::p05
