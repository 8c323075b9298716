// Paper 2, choice questions 25 to 35: overloading, templates, expressions,
// functions, arrays and four programs to trace.
#include "paper/p02/questions_parts.h"

namespace paper::p02 {

std::vector<QuestionText> choiceQuestions25To35() {
    return {
        // 25: stepping writes option (A) with a full-width comma and "- > *".
        choice({
            .common = {"25.下列各组运算符中，全部不能被重载的一组是（）"},
            .jump = {
                "(A).,.*,->*,::,?:    (B) ++,--,new,delete,==",
                "(C) sizeof,new,delete,++,--    (D)sizeof,new,delete,+,-",
            },
            .nav = {
                "(A).，.*,- > *,::,?:",
                "(B)++,--,new,delete,==",
                "(C)sizeof,new,delete,++,-- ",
                "(D)sizeof,new,delete,+,-",
            },
        }),
        // 26
        choice({
            .common = {"26.下列关于运算符重载的叙述中，不正确的是（）"},
            .jump = {
                "(A) 运算符重载不能改变运算符的操作数个数     (B) 运算符重载不能改变运算符的优先级",
                "(C) 运算符重载不能改变运算符的结合性    (D)运算符重载能改变对预定义类型数据的操作方式",
            },
            .nav = {
                "(A)运算符重载不能改变运算符的操作数个数 ",
                "(B)运算符重载不能改变运算符的优先级",
                "(C)运算符重载不能改变运算符的结合性",
                "(D)运算符重载能改变对预定义类型数据的操作方式",
            },
        }),
        // 27
        choice({
            .common = {"27.下列关于调用函数模板时模板实参不能省略的情况，叙述错误的是（）。"},
            .jump = {
                "(A)从模板函数实参表获得的信息有矛盾      (B)需要获得特定类型的返回值，而不管参数的类型如何 ",
                "(C)虚拟类型参数没有出现在模板函数的形参表中      (D) 函数模板不含有常规形参",
            },
            .nav = {
                "(A)从模板函数实参表获得的信息有矛盾 ",
                "(B)需要获得特定类型的返回值，而不管参数的类型如何 ",
                "(C)虚拟类型参数没有出现在模板函数的形参表中",
                "(D)函数模板不含有常规形参",
            },
        }),
        // 28
        choice({
            .common = {"28.为自定义的类重载的运算符>>通常是一个（）"},
            .jump = {
                "(A)用于输入的友元函数   (B) 用于输入的成员函数",
                "(C) 用于输出的友元函数  (D)用于输出的成员函数",
            },
            .nav = {
                "(A)用于输入的友元函数",
                "(B)用于输入的成员函数",
                "(C)用于输出的友元函数",
                "(D)用于输出的成员函数",
            },
        }),
        // 29: 6%3 is 0, so the && is false.
        choice({
            .common = {"29.表达式10>5&&6%3的值是（）"},
            .jump = {
                "(A) -1   (B)非零值",
                "(C)0    (D) 1",
            },
            .nav = {
                "(A)-1    (B)非零值",
                "(C)0     (D)1",
            },
        }),
        // 30
        choice({
            .common = {"30.若调用一个函数，且此函数中没有return语句，则正确的说法是该函数（）"},
            .jump = {
                "(A) 没有返回值  (B)返回若干个系统默认值",
                "(C)有返回值，但返回一个不确定的值     (D) 能返回一个用户所希望的函数值",
            },
            .nav = {
                "(A)没有返回值",
                "(B)返回若干个系统默认值",
                "(C)有返回值，但返回一个不确定的值",
                "(D)能返回一个用户所希望的函数值",
            },
        }),
        // 31: two comma expressions and a variable, three arguments; a jump runs the call into (A).
        choice({
            .common = {"31.下面的函数调用语句中，函数excc含有的实参个数是（）"},
            .jump = {
                "excc((v1,v2),(v3,v4,v5),v6);(A) 3     (B)4",
                "(C)5   (D) 6",
            },
            .nav = {
                "excc((v1,v2),(v3,v4,v5),v6);",
                "(A)3     (B)4",
                "(C)5     (D)6",
            },
        }),
        // 32
        choice({
            .common = {"32.以下能对二维数组a进行正确初始化的语句是（）。"},
            .jump = {
                "(A)int a[2][]={{1,0,1},{5,2,3}};   (B) int a[][3]={{1,2,3},{4,5,6}};",
                "(C) int a[2][4]={{1,2,3},{4,5},{6}};   (D) int a[][3]={{1,0,1},{},{1,1}};",
            },
            .nav = {
                "(A) int a[2][]={{1,0,1},{5,2,3}};",
                "(B) int a[][3]={{1,2,3},{4,5,6}};",
                "(C) int a[2][4]={{1,2,3},{4,5},{6}};",
                "(D) int a[][3]={{1,0,1},{},{1,1}};",
            },
        }),
        // 33: fun prints y then x ("21"), then stores 3 in y and 4 in x ("43").
        choice({
            .common = {
                "33.下面程序段的输出结果是",
                "#include<iostream.h>",
                "  void fun(int *x,int *y)",
                "   { cout<<*x<<*y;",
                "  *x=3;",
                "*y=4;",
                "}",
                " void main()",
                "{ int x=1,y=2;",
                "fun(&y,&x);",
                "cout<<x<<y<<endl;",
                "}",
            },
            .jump = {
                "(A) 2143   (B) 1212",
                "(C) 1234      (D) 2112",
            },
            .nav = {
                "(A)2143      (B)1212",
                "(C)1234      (D)2112",
            },
            .navLines = {
                {4, "   {cout<<*x<<*y;"},
                {11, "cout<<x< <y<<endl;"},
            },
        }),
        // 34: x is 2.0, so y = 1.0/x. A jump writes the decimals with "。" and runs
        // the question line into (A).
        choice({
            .common = {
                "34.有如下程序",
                "#include<iostream.h>",
                "void main()",
                "{",
                "float x=2.0,y;",
                "if(x<0.0)y=0.0;",
                "else if(x<10.0)y=1.0/x;",
                "else y=1.0;",
                "cout < < y;",
                "}",
            },
            .jump = {
                "该程序的输出结果是（）(A)0    (B) 0。25",
                "(C) 0。5           (D) 1。0",
            },
            .nav = {
                "该程序的输出结果是（）",
                "(A) 0      (B) 0.25",
                "(C) 0.5    (D) 1.0",
            },
        }),
        // 35: no break, so a '1' counts in x4 to x1, a '4' in x1 only. The
        // jump's first option line opens with a blank where "(A)" has its
        // bracket; stepping prints the label whole.
        choice({
            .common = {
                "35.以下程序的输出结果是（）",
                "#include<iostream.h>",
                "void main()",
                "{  char *str=\"12341234\";",
                "  int x1=0,x2=0,x3=0,x4=0,i;",
                "  for(i=0;str[i]!='\\0';i++)",
                "    switch(str[i])",
                "    { case '1':x4++;",
                "     case '2':x3++;",
                "     case '3':x2++;",
                "     case '4':x1++;",
                "    }",
                "  cout<<x1<<\",\"<<x2<<\",\"<<x3<<\",\"<<x4;",
                "}",
            },
            .jump = {
                " A) 8,6,4,1   (B) 8,6,3,2",
                "(C) 8,8,4,1   (D) 8,6,4,2",
            },
            .nav = {
                "(A) 8,6,4,1",
                "(B) 8,6,3,2",
                "(C) 8,8,4,1",
                "(D) 8,6,4,2",
            },
        }),
    };
}

}  // namespace paper::p02
