// Paper 5, choice questions 13 to 24: expressions, loops, arrays and pointers,
// functions and classes. The listings are written for the compilers of the
// examination, with <iostream.h> and void main().
#include "paper/p05/questions_parts.h"

namespace paper::p05 {

// Builds questions 13 to 24 in order, with index i holding question 13+i (index 3 is question 16).
// Unlike paper 4's listings, these use ASCII double quotes escaped as \" in the C++ literal, so
// "\"hello\"" shows "hello" in quotes. Stepping does not always drop the blank after an option
// label here. The .nav options of questions 14, 20 and 21 keep it, and so do (C) and (D) of
// question 17. Question 16's .jump has eleven lines, with (A) and the first line of (B) sharing
// one. Its .nav has twelve lines, with each loop body indented.
std::vector<QuestionText> choiceQuestions13To24() {
    // Question 14's listing puts "#include<iostream.h>" and "void main()" in one string with three
    // blanks between them, so the strings follow the printed line breaks rather than holding one
    // statement each. Question 24's .common carries its (A) and (B) line after the stem. As a
    // result its .jump and .nav hold one line each, and they differ only in the blanks before (D).
    return {
        // 13
        choice({
            .common = {"13.若有定义int x;float y;，则表达式10+x+y的值的数据类型是（）"},
            .jump = {
                "(A) int        (B) double",
                "(C) float      (D) 不确定",
            },
            .nav = {
                "(A)int       (B)double",
                "(C)float     (D)不确定",
            },
        }),
        // 14: options (A) and (C) read alike
        choice({
            .common = {
                "14.下面程序的运行结果是（）",
                "#include<iostream.h>   void main()",
                "{",
                "    int a=3,b=0;",
                "    int *p=&a;",
                "    b=+a++;",
                "    cout<<*p<<\",\"<<b<<endl;",
                "}",
            },
            .jump = {
                "(A) 3,4        (B) 4,3",
                "(C) 3,4        (D) 4,4",
            },
            .nav = {
                "(A) 3,4      (B) 4,3 ",
                "(C) 3,4      (D) 4,4",
            },
        }),
        // 15
        choice({
            .common = {
                "15.下面程序的输出结果是（）",
                "#include<iostream.h>",
                "void main()",
                "{",
                "    for(int a=0,x=0;!x&&a<=10;a++)",
                "    {",
                "        a++;",
                "    }",
                "    cout<<a<<endl;",
                "}",
            },
            .jump = {
                "(A) 10         (B) 11",
                "(C) 12         (D) 0",
            },
            .nav = {
                "(A)10      (B)11",
                "(C)12      (D)0",
            },
        }),
        // 16: the options are loops of several lines; stepping leaves the semicolon off (C)
        choice({
            .common = {"16.下列循环语句中，不正确的是（）"},
            .jump = {
                "(A)for(int a=1;a<=10;a++);     (B)int a=1;",
                "do",
                "{",
                "a++;",
                "}while(a<=10)",
                "(C)int a=1;",
                "while(a<=10)",
                "{",
                "a++;",
                "}",
                "  (D)for(int a=1;a<=10;a++) a++;",
            },
            .nav = {
                "(A)for(int a=1;a<=10;a++);",
                "(B)int a=1;",
                "       do",
                "       {",
                "            a++;",
                "       }while(a<=10)",
                "(C)int a=1",
                "       while(a<=10)",
                "       {",
                "            a++;",
                "       }  ",
                "(D)for(int a=1;a<=10;a++) a++;",
            },
        }),
        // 17
        choice({
            .common = {"17.下列数组的初始化中，正确的是（）"},
            .jump = {
                "(A)char str[]={'a','b','c'}      (B)char str[2]={'a','b','c'}",
                "(C) char str[2][3]={{'a','b'},{'c','d'},{'e','f'}}      (D) char str()={'a','b','c'}",
            },
            .nav = {
                "(A)char str[]={'a','b','c'}",
                "(B)char str[2]={'a','b','c'}",
                "(C) char str[2][3]={{'a','b'},{'c','d'},{'e','f'}}",
                "(D) char str()={'a','b','c'}",
            },
        }),
        // 18
        choice({
            .common = {
                "18.下面程序的输出结果是（）",
                "#include<iostream.h>",
                "void main()",
                "{",
                "    char *a[3]={\"hello\",\"the\",\"world\"};",
                "    char **pa=a;",
                "    pa++;",
                "    cout<<*pa<<endl;",
                "}",
            },
            .jump = {
                "(A) hello        (B) the",
                "(C) world        (D) hellotheworld",
            },
            .nav = {
                "(A)hello     (B)the",
                "(C)world     (D)hellotheworld",
            },
        }),
        // 19
        choice({
            .common = {"19.在C++语言中，决定函数返回值类型的是（）。"},
            .jump = {
                "(A)return语句中的表达式类型      (B)调用该函数时随机系统随机产生的类型",
                "(C)调用该函数时的主调用函数类型  (D)在定义该函数时所指定的数据类型",
            },
            .nav = {
                "(A)return语句中的表达式类型 ",
                "(B)调用该函数时随机系统随机产生的类型",
                "(C)调用该函数时的主调用函数类型 ",
                "(D)在定义该函数时所指定的数据类型",
            },
        }),
        // 20
        choice({
            .common = {
                "20.下面程序的输出结果是（）",
                "#include<iostream.h>",
                "int min(int a,int b)",
                "{",
                "    if(a<b) return a;",
                "    else return b;",
                "    return 0;",
                "}",
                "void main()",
                "{",
                "    cout<<min(1,min(2,3))<<endl;",
                "}",
            },
            .jump = {
                "(A) 0          (B) 1",
                "(C) 2          (D) 3",
            },
            .nav = {
                "(A) 0      (B) 1",
                "(C) 2      (D) 3",
            },
        }),
        // 21: main's closing brace ends its last call's line
        choice({
            .common = {
                "21.下面程序的运行结果是（）",
                "#include<iostream.h>",
                "void print(double a)",
                "{",
                "cout<<++a;",
                "}",
                "void print(int a,int b)",
                "{",
                "cout<<b<<a;",
                "}",
                "void main()",
                "{",
                "print(1.2);",
                "cout<<\"\";",
                "print(3,4);}",
            },
            .jump = {
                "(A) 1.2  34        (B) 2.2  34",
                "(C) 1.2  43        (D) 2.2  43",
            },
            .nav = {
                "(A) 1.2  34       (B) 2.2  34",
                "(C) 1.2  43       (D) 2.2  43",
            },
        }),
        // 22
        choice({
            .common = {"22.类的成员通过设置访问控制属性来控制对它们的访问，下列选项中不属于访问控制属性的是（）。"},
            .jump = {
                "(A) 公有类型      (B) 私有类型",
                "(C) 保护类型      (D) 友元类型",
            },
            .nav = {
                "(A)公有类型    (B)私有类型",
                "(C)保护类型    (D)友元类型",
            },
        }),
        // 23
        choice({
            .common = {"23.在类的定义中，用于为对象分配内存空间，对类的数据成员进行初始化并执行其他内部管理操作的函数是（）。"},
            .jump = {
                "(A) 友元函数      (B) 虚函数",
                "(C) 构造函数      (D) 析构函数",
            },
            .nav = {
                "(A)友元函数    (B)虚函数",
                "(C)构造函数    (D)析构函数",
            },
        }),
        // 24: both ways show options (A) and (B) alike; the stem ends with an ASCII full stop
        choice({
            .common = {
                "24.类的析构函数的作用是（）.",
                "(A)一般成员函数的初始化          (B)类的初始化",
            },
            .jump = {"(C)对象的初始化    (D)删除类创建的对象"},
            .nav = {"(C)对象的初始化          (D)删除类创建的对象"},
        }),
    };
}

}  // namespace paper::p05
