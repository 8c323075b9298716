// Paper 6, choice questions 25 to 35: operator overloading, templates, streams,
// recursion, arrays and pointers, derivation and friends. Stepping shows the
// option lines otherwise spaced, several one option to a line.
#include "paper/p06/questions_parts.h"

namespace paper::p06 {

std::vector<QuestionText> choiceQuestions25To35() {
    // Most entries replace the final two lines, which are the option lines, so the numbers must
    // match the jump's length. Question 27 uses {8, 9} of 9 lines, 30 and 33 use {12, 13} of 13,
    // and 32 uses {6, 7} of 7. Questions 26, 29, 31 and 34 spread their options one per line. The
    // others keep two options per line and change only spacing, as "(A) 1001" against "(A)1001" in
    // 32. Escapes are C++ ones: "\\" is one backslash, and "d:\\\\data.txt" holds two.
    return {
        // 25: =, [], () and -> can only be overloaded as members.
        choice({
            .jump = {
                "25.下列运算符中，全部都能用友元函数重载的一组是（）",
                "(A)=，+，-，\\   (B) []，+，()，new",
                "(C) ->,+,*,> >    (D)< <,> >,+,*",
            },
            .stepped = {
                {2, 3, {
                    "(A)=，+，-，\\       (B)[]，+，()，new",
                    "(C)->,+,*,> >    (D)< <,> >,+,*",
                }},
            },
        }),
        // 26
        choice({
            .jump = {
                "26.下列关于模板定义中关键字class和typename的叙述中，不正确的是（）。",
                "(A) 程序中的class并不能都替换为typename  (B) class 和typename都可互相替换",
                "(C)程序中的typename都能替换为class  (D)程序中的部分class可以替换为typename",
            },
            .stepped = {
                {2, 3, {
                    "(A) 程序中的class并不能都替换为typename ",
                    "(B) class 和typename都可互相替换",
                    "(C) 程序中的typename都能替换为class ",
                    "(D) 程序中的部分class可以替换为typename",
                }},
            },
        }),
        // 27: a stream tests true while its state is good.
        choice({
            .jump = {
                "27.有如下程序段",
                "ifstream fin(\"d:\\\\data.txt\");",
                "if(fin)",
                "cout<<\"打开成功\"<<endl;",
                "else",
                "cout<<\"打开失败\"<<endl;",
                "若要用流的成员函数调用代替if语句中的fin作为条件，应使用（）",
                "(A)fin.fail();   (B) fin.bad();",
                "(C) fin.good();     (D) fin.eof();",
            },
            .stepped = {
                {8, 9, {
                    "(A)fin.fail();   (B)fin.bad();",
                    "(C)fin.good();   (D)fin.eof();",
                }},
            },
        }),
        // 28: f(3) = f(2) - f(1) = 2 - 1 = 1. Stepping drops the blank after "28.".
        choice({
            .jump = {
                "28. 以下程序的输出结果是（）。",
                "#include<iostream.h>",
                "int f(int n)",
                "{ int s;",
                "if(n==1||n==2) s=n;",
                "else s=f(n-1)-f(n-2);",
                "return s;",
                "}",
                "void main()",
                "{cout<<f(3)<<endl;}",
                "(A)1    (B)2",
                "(C) 3  (D)4",
            },
            .stepped = {
                {1, 1, {"28.以下程序的输出结果是（）。"}},
                {11, 12, {
                    "(A)1       (B)2",
                    "(C)3       (D)4",
                }},
            },
        }),
        // 29: the second parameter must be an array of strings, not one char pointer.
        choice({
            .jump = {
                "29.下列带参数的main函数的函数头中，不合法的是（）。",
                "(A)main(int a,char *c[])(B)main (int arc,char * *arv)",
                "(C)main(int argc,char *argv)    (D) main(int argv,char *argc[])",
            },
            .stepped = {
                {2, 3, {
                    "(A)main(int a,char *c[])",
                    "(B)main (int arc,char * *arv)",
                    "(C)main(int argc,char *argv)",
                    "(D) main(int argv,char *argc[])",
                }},
            },
        }),
        // 30: every second digit of "6937" and "8254" gives 6385.
        choice({
            .jump = {
                "30.有如下程序（）。",
                "#include<iostream.h>",
                "void main()",
                "{ char ch[2][5]={″6937″,″8254″},*p[2];",
                "int i,j,s=0;",
                "for(i=0;i<2;i++) p[i]=ch[i];",
                "for(i=0;i<2;i++)",
                "for(j=0;p[i][j]>'\\0';j+=2)",
                "s=10*s+p[i][j]-'0';",
                "cout< <s;}",
                "该程序的输出结果是（）",
                "(A) 69825   (B)63825",
                "(C)6385 \u3000\u3000(D) 693825",
            },
            .stepped = {
                {12, 13, {
                    "(A)69825       (B)63825",
                    "(C)6385 \u3000\u3000     (D)693825",
                }},
            },
        }),
        // 31
        choice({
            .jump = {
                "31.下列关于派生的叙述中，不正确的是（）",
                "(A)基类的保护成员在派生类中仍然是保护的成员    (B)基类的保护成员在公有派生类中仍然是保护的",
                "(C)基类的保护成员在私有派生类中仍然是私有的    (D)对基类成员的访问必须是无二义性",
            },
            .stepped = {
                {2, 3, {
                    "(A)基类的保护成员在派生类中仍然是保护的成员 ",
                    "(B)基类的保护成员在公有派生类中仍然是保护的",
                    "(C)基类的保护成员在私有派生类中仍然是私有的",
                    "(D)对基类成员的访问必须是无二义性",
                }},
            },
        }),
        // 32: octal 040 is 32; shifted left once, as an int, 64.
        choice({
            .jump = {
                "32.以下程序的输出结果是（）。",
                "#include<iostream.h>",
                "void main()",
                " {  char c=040;",
                "cout<<(c<<1)<<endl;}",
                "(A) 1001     (B)80",
                "(C)64     (D) 32",
            },
            .stepped = {
                {6, 7, {
                    "(A)1001     (B)80",
                    "(C)64       (D)32",
                }},
            },
        }),
        // 33: the loop goes on while the two numbers differ.
        choice({
            .jump = {
                "33.下面程序从键盘输入两个整数，按由小到大的顺序输出，输入的两个数相等时结束循环，在划线处应填入的是（）。",
                "#include<iostream.h>",
                "void main()",
                "{ int a,b,t;",
                "cin>>a>>b;",
                "while(____)",
                "{  if(a>b)",
                "{t=a;a=b;b=t;}",
                "cout<<a<<\"\"<<b<<endl;",
                "cin>>a>>b;",
                "} }",
                "(A) !a=b (B) a!=b",
                "(C)a==b   (D) a=b",
            },
            .stepped = {
                {12, 13, {
                    "(A)!a=b      (B)a!=b",
                    "(C)a==b      (D)a=b",
                }},
            },
        }),
        // 34
        choice({
            .jump = {
                "34.对以下说明语句的正确理解是（）",
                "int a[10]={6,7,8,9,10};",
                "(A) 将5个初值依次赋给a[1]至a[5]\u3000 \u3000(B) 将5个初值依次赋给a[0]至a[4]",
                "(C) 将5个初值依次赋给a[6]至a[10]\u3000\u3000 (D) 因为数组长度与初值的个数不相同，所以此语句不正确",
            },
            .stepped = {
                {3, 4, {
                    "(A)将5个初值依次赋给a[1]至a[5]",
                    "(B)将5个初值依次赋给a[0]至a[4]",
                    "(C)将5个初值依次赋给a[6]至a[10]",
                    "(D)因为数组长度与初值的个数不相同，所以此语句不正确",
                }},
            },
        }),
        // 35: friendship is neither mutual nor passed on.
        choice({
            .jump = {
                "35.如果类A被说明成类B的友元，类B被说明成类C的友元，则下列说法中正确的是（）。",
                "(A)类B是类A的友元\u3000\u3000(B) 类C是类A的友元",
                "(C) 类A是类C的友元 \u3000(D) 以上都不对",
            },
            .stepped = {
                {2, 3, {
                    "(A)类B是类A的友元\u3000\u3000(B)类C是类A的友元",
                    "(C)类A是类C的友元 \u3000(D)以上都不对",
                }},
            },
        }),
    };
}

}  // namespace paper::p06
