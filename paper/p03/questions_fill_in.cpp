// Paper 3, fill-in questions 1 to 14. Each shows the same text whichever way it
// is reached. Question 14 has no blank of its own: its marker repeats [15],
// and only its captionless number brings it on screen.
#include "paper/p03/questions_parts.h"

namespace paper::p03 {

// Builds the fourteen fill-in records in question order. Each comes from fillInText given a single
// list of lines, so there is no separate jump or nav layout. Questions 9 and 12 each hold two
// blanks, so the blank markers run ahead of the question numbers: question 10 holds 【11】, 11 holds
// 【12】 and 13 holds 【15】, and question 14 carries 【15】 again. The final element follows the 48
// records that paper03.h counts, so moving it changes that count.
std::vector<QuestionText> fillInQuestions() {
    // The markers mix two styles, ___[n]___ for 1 to 4 and 【n】 from 5 on, with varying underscore
    // runs, and the texts keep them as they are. Leading spaces on listing lines, the trailing
    // space after the stem of 8 and the doubled backslashes that show as '\0' in 8 are all part of
    // the shown text.
    return {
        // 1
        fillInText({"1.算法的工作量大小和实现算法所需的存储单元多少分别称为算法的___[1]___。"}),
        // 2
        fillInText({"2.数据结构包括数据的逻辑结构、数据的___[2]___以及对数据的操作运算。"}),
        // 3
        fillInText({"3.可以把具有相同属性的一些不同对象归类，称为___[3]___。"}),
        // 4
        fillInText({"4.软件工程包括3个要素，分别为方法、工具和___[4]____，"}),
        // 5
        fillInText({"5.由关系数据库系统支持的完整性约束是指____【5】______和参照完整性。"}),
        // 6
        fillInText({"6.C++语言标识符是以字母或____【6】_____开头的，由字母，数字和下划线组成的字符串。"}),
        // 7
        fillInText({"7.在内存中，存储字符‘X’要占用1个字节，存储字符串“X”要占用_____【7】_______个字节。"}),
        // 8
        fillInText({
            "8.mystrlen函数的功能是计算str所指字符串的长度，并作为函数值返回，请填空： ",
            " int mystrlen(char *str)",
            "  {  int i;",
            "  for (i=0;_____【8】_____!='\\0';i++);",
            " return(i);}",
        }),
        // 9: blanks [9] and [10] in the listing
        fillInText({
            "9.以下函数用来求出数组的最大元素在数组中的下标并存放在K所指的存储单元中。请填空",
            " #include<iostream.h>",
            " void fun(int *s,int t,int *k)",
            " {  int i;",
            " *k= _____【9】_____; ",
            " _____【10】_____",
            "if(s[ *k]<s[i]) *k=i;}",
            "void main()",
            "{  int a[10]={876,675,896,101,301,401,980,431,451,777},k;",
            "fun(a,10,&k);",
            "cout< <k< <″,″< <a[k];}",
        }),
        // 10
        fillInText({"10.如果一个类中定义了成员对象，则该类的对象和成员对象先被初始化的是___【11】______。"}),
        // 11
        fillInText({
            "11.请在mian函数中填空使下面程序的输出结果为11",
            " #include<iostream.h>",
            " class A",
            " {  private:",
            " int a;",
            " int b;",
            " public:",
            " A():a(0),b(1){}",
            " void show() {cout< <a< <″″<<b;}}",
            "class B",
            "{  private:",
            "int a;",
            "int c;",
            "public:",
            "B():a(1),c(1){}",
            "void show(){cout<<a<<″″<<c;}};",
            "class C:public A,public B",
            "{ };",
            "void main()",
            "{ C cc;",
            "___【12】____}",
        }),
        // 12: blanks [13] and [14]
        fillInText({"12.C++在重载运算符中，如用成员函数重载一元运算符参数表中需要___【13】______个参数，如用友元函数重载一元运算符参数表中需要_____【14】_________个参数。"}),
        // 13
        fillInText({"13.已知double A(double A){return ++a;}和int A(int A){return ++a;}是一个函数模板的两个实例，则该模板定义为___【15】______。"}),
        // 14: reached only by Label65
        fillInText({"14.控件的名称相同但索引号不同，称为___【15】______。"}),
    };
}

}  // namespace paper::p03
