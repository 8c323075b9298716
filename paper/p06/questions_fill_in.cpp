// Paper 6, fill-in questions 1 to 13. Each shows the same text whichever way it
// is reached. Question 11 carries [11] and [12], question 12 carries [13] and
// [14]; question 11's text ends with a line break.
#include "paper/p06/questions_parts.h"

namespace paper::p06 {

std::vector<QuestionText> fillInQuestions() {
    return {
        // 1: inserting before element i moves n-i+1 elements; on average n/2.
        fillIn({"1.在长度为n的顺序存储的线性表中，当在任何位置上插入一个元素的概率都相等时，插入一个元素所需移动元素的平均个数为___【1】___ 。"}),
        // 2
        fillIn({"2.用树型结构表示实体类型及实体之间联系的数据模型称为___【2】___。"}),
        // 3
        fillIn({"3.类描述的是一种抽象数据类型，而对象是类的___【3】___。"}),
        // 4
        fillIn({"4.数据流图的类型有___【4】___和事务型。"}),
        // 5
        fillIn({"5.当数据的物理结构（存储结构、存取方式等）改变时，不影响数据库的逻辑结构，从而不致引起应用程序的变化，这是指数据___【5】____"}),
        // 6
        fillIn({"6.在C++语言的面向对象程序设计框架中，___【6】____ 是程序的基本组成单元。"}),
        // 7
        fillIn({"7.C++语言程序的注释可以出现在程序中的任何地方，一个注释__【7】_____作为开始和结束的标记。"}),
        // 8: nothing stands between the two double primes, so the numbers run together.
        fillIn({
            "8.以下程序的输出结果是___【8】_____",
            "    #include<iostream.h>",
            " void fun()",
            "  { static int a=0;",
            " a+=2;",
            "cout < <a< <″″;}",
            "void main()",
            "{  int cc;",
            "for(cc=1;cc<4;cc++)",
            "fun();",
            "cout< <endl;}",
        }),
        // 9
        fillIn({
            "9.用以下语句调用库函数malloc，使字符指针st指向具有11个字节的动态存储空间，请填空",
            "st=(char *)___【9】____;",
        }),
        // 10: the product of the digits of 26, as num/=10 would give it.
        fillIn({
            "10.以下程序的输出结果是_____【10】____。",
            "#include<iostream.h>",
            " unsigned fun(unsigned num)",
            " { unsigned k=1;",
            " do {k *=num%10;num=10;}while(num);",
            " return k;",
            " }",
            "void main()",
            "{ unsigned n=26;",
            "cout< <fun(n)< <endl;",
            "}",
        }),
        // 11: blanks [11] and [12]; the empty last line is the text's closing line break.
        fillIn({
            "11.下面的类在构造函数中为指针成员a分配一个int型的存储空间并用参数b的值初始化，在析构函数中释放该空间，请填空。",
            "class Sample",
            " {",
            "public:",
            " Sample(int b);",
            " ~Sample();",
            " private:",
            "int *a;",
            "};",
            "Sample::Sample(int b)",
            "{",
            "_____【11】____;",
            "}",
            "Sample::~Sample()",
            "{",
            "_____【12】____;",
            "",
        }),
        // 12: blanks [13] and [14]
        fillIn({"12.C++中编译时的多态性除模板外主要通过_____【13】____实现，运行时的多态性则通过_____【14】____实现。"}),
        // 13
        fillIn({"13.若运算符“+”重载为成员函数而“*”重载为友元函数，则表达式x+y*z写成运算符函数的显式调用形式为_____【15】____。"}),
    };
}

}  // namespace paper::p06
