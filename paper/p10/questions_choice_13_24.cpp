// Paper 10, choice questions 13 to 24: virtual functions, operator
// overloading, templates, streams, loops, arrays and classes. Questions 14
// and 18 read the same both ways; 19 to 24 are printed as the paper has them,
// misprints included ("stasic", "retrun", "terurn", "Bool").
#include "paper/p10/questions_parts.h"

namespace paper::p10 {

// Builds choice questions 13 to 24 in that order, twelve entries, so index i holds question 13+i.
// The key string in paper10.cpp's build() gives one letter per question from question 1, and
// question 17's letter there is A. That letter matches a trace of the listing: the do loop leaves
// k at 5, 10, 15 and 20, printing four '$', then while(k-->0) counts down from 20 and prints
// twenty '*'. Moving an option here moves it away from its letter in that string.
std::vector<QuestionText> choiceQuestions13To24() {
    // The .jump and .nav lists of one question need not hold the same number of lines: 13 has
    // three against four, 19 two against four, and 24 six against eight. Question 20 traces to its
    // key letter C. f3 takes x by value, so --x changes only its own copy. f1 changes the caller's
    // variable through a reference, f4 through a pointer, and f2 returns a value the caller can
    // use. The listing of 21 mixes "< <" and "<<" in one line, and both forms are kept as they
    // are.
    return {
        // 13: the stem says "虚数"; a jump puts (C) and (D) on lines of their own, (D) indented.
        choice({
            .common = {"13.下列关于虚数的描述中，正确的是（）。"},
            .jump = {
                "(A)虚函数是一个static类型的成员函数   (B)虚函数是一个非成员函数",
                "(C)基类中采用virtual说明一个虚函数后，派生类中定义相同原型的函数时可不必加virtual说明",
                "   (D)派生类中的虚函数与基类中相同原型的虚函数具有不同的参数个数或类型。",
            },
            .nav = {
                "(A)虚函数是一个static类型的成员函数",
                "(B)虚函数是一个非成员函数",
                "(C)基类中采用virtual说明一个虚函数后，派生类中定义相同原型的函数时可不必加virtual说明",
                "(D)派生类中的虚函数与基类中相同原型的虚函数具有不同的参数个数或类型。",
            },
        }),
        // 14: ASCII brackets and full stop, then a blank.
        choice({
            .common = {"14.下列关于运算符重载的描述中，正确的是( ). "},
            .jump = {
                "(A)运算符重载可以改变操作数的个数",
                "(B)运算符重载可以改变运算符的优先级",
                "(C)运算符重载可以改变运算符的结合性",
                "(D)运算符重载可以使运算符实现特殊功能",
            },
        }),
        // 15: two ideographic spaces between the brackets of the stem.
        choice({
            .common = {
                "15.有如下函数模板声明（\u3000\u3000）。",
                "template<typename T>",
                "T Max(Ta,Tb){return(a>=b)?a:b;}",
                "下列对函数模板Max的调用中错误的是（）",
            },
            .jump = {
                "(A)Max(3.5,4.5)    (B)Max(3.5,4)",
                "(C)Max<double>(3.5,4.5)  (D)Max<double>(3.5,4)",
            },
            .nav = {
                "(A)Max(3.5,4.5)",
                "(B)Max(3.5,4)",
                "(C)Max<double>(3.5,4.5)",
                "(D)Max<double>(3.5,4)",
            },
        }),
        // 16: double primes around the string; each option's two '>' one blank apart.
        choice({
            .common = {
                "16.若语句：",
                "cout< <setfill('>')< <setw(5)< <3141512< <setw(5)< <″OK″;",
                "是程序中第一个输出语句，则输出结果是（）。 ",
            },
            .jump = {
                "(A)3141512> >OK   (B)3141512OK!> >",
                "(C)41415OK!> >    (D)31415> >OK!",
            },
            .nav = {
                "(A)3141512> >OK      (B)3141512OK!> >",
                "(C)41415OK!> >       (D)31415> >OK!",
            },
        }),
        // 17: on a jump (B) opens with a full-width bracket.
        choice({
            .common = {
                "17.有如下语句序列：",
                "int k=0;",
                "do{k+=5;cout< <'$';}while(k<19);",
                "while(k-->0)cout< <'*';",
                "执行上面的语句序列输出字符$和*的个数分别是（）。 ",
            },
            .jump = {
                "(A)4和20        （B)5和20",
                "(C)4和21  (D)5和21",
            },
            .nav = {
                "(A)4和20     (B)5和20",
                "(C)4和21     (D)5和21",
            },
        }),
        // 18: a full-width semicolon and comma after the definition.
        choice({
            .common = {"18.针对数组定义int data[10]；，下列表述中错误的是（）。"},
            .jump = {
                "(A)用*data可访问到数组的首元素",
                "(B)用data[9]可以访问到数组的最后一个元素",
                "(C)用data[10]访问数组元素会超出数组边界",
                "(D)data共有10个元素，其首元素是data[1]",
            },
        }),
        // 19
        choice({
            .common = {"19.已知n是一个int型变量，下列语句中错误的是（）。"},
            .jump = {
                "(A) long*p=new long[n];    (B)long p[n];",
                "(C)long*p=new long(n);  (D)long p[10];",
            },
            .nav = {
                "(A)long*p=new long[n];",
                "(B)long p[n];",
                "(C)long*p=new long(n);",
                "(D)long p[10];",
            },
        }),
        // 20
        choice({
            .common = {"20.下列函数中对调用它的函数没有起到任何作用的是（）。"},
            .jump = {
                "(A)void f1(double&x){--x;}   (B)double f2(double x){return x-1.5;}",
                "(C)void f3(double x){--x;}     (D) double f4(double *x){--*x;return *x;}",
            },
            .nav = {
                "(A)void f1(double&x){--x;}",
                "(B)double f2(double x){return x-1.5;}",
                "(C)void f3(double x){--x;}",
                "(D)double f4(double *x){--*x;return *x;}",
            },
        }),
        // 21: on a jump (A) opens with a full-width bracket.
        choice({
            .common = {
                "21.在下面的类定义中，横线处应填入的内容是（）。",
                "class Fred",
                "{",
                "public",
                "void print(){cout< <data<<endl;}",
                "void setData(double d){data=d;}",
                "static int count;",
                "private:",
                "double data:",
                "};",
                "______count=0;//静态数据成员的定义。",
            },
            .jump = {
                "（A)int    (B)static int",
                "(C)int Fred::   (D)stasic int Fred::",
            },
            .nav = {
                "(A)int",
                "(B)static int",
                "(C)int Fred::",
                "(D)stasic int Fred::",
            },
        }),
        // 22
        choice({
            .common = {
                "22.有如下程序：",
                "include<iostream>",
                "   using namespace std;",
                "  class Base",
                "  {  protected:int i;",
                " public;int j;",
                " };",
                "class Derived:public Base",
                "{  int m;",
                "public:int n;",
                "}:",
                "int main()",
                "{   Derived d;",
                "d.i=0;//[1]",
                "d.j=0;//[2]",
                "d.m=0;//[3]",
                "d.n=0;//[4]",
                "retrun 0;",
                "}",
                "其中主函数中有两个赋值语句有错，这两个错误的赋值语句是（）",
            },
            .jump = {
                "(A)[1]和[2]    (B)[1]和[3]",
                "(C)[2]和[3] (D)[2]和[4]",
            },
            .nav = {
                "(A)[1]和[2]      (B)[1]和[3]",
                "(C)[2]和[3]      (D)[2]和[4]",
            },
        }),
        // 23
        choice({
            .common = {"23.在表达式x-y中，“-”是作为非成员函数重载的运算符。若使用显式的函数调用代替直接使用运算符“-”，这个表达式还可表示为（）。"},
            .jump = {
                "(A) x.operator-(y)  (B)operator-(y,x)",
                "(C)y.operator-(x)   (D)operator-(x,y)",
            },
            .nav = {
                "(A)x.operator-(y)",
                "(B)operator-(y,x)",
                "(C)y.operator-(x)",
                "(D)operator-(x,y)",
            },
        }),
        // 24: a jump runs (B) and (D) on after the function lines of (A) and (C);
        // stepping gives each option its two lines, the second indented.
        choice({
            .common = {"24.下面的函数模板定义中错误的是（）。"},
            .jump = {
                "(A)template<class Q> ",
                "Q F(Q X){return Q+x;}    (B)template<class Q>",
                "Q F(Q x){return x+x;} ",
                "(C)template<class T>",
                "T F(T x){terurn x*x;}      (D)template<class T>",
                "Bool F(t x){return x>1;}",
            },
            .nav = {
                "(A)template<class Q>",
                "   Q F(Q X){return Q+x;}",
                "(B)template<class Q>",
                "   Q F(Q x){return x+x;}",
                "(C)template<class T>",
                "   T F(T x){terurn x*x;}",
                "(D)template<class T>",
                "   Bool F(t x){return x>1;}",
            },
        }),
    };
}

}  // namespace paper::p10
