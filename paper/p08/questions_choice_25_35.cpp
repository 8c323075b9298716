// Paper 8, choice questions 25 to 35: operator overloading, stream output,
// arrays and pointers, classes, macros and functions. Stepping keeps each
// stem and listing, but for the question mark of 30 and the macro of 32.
#include "paper/p08/questions_parts.h"

namespace paper::p08 {

// Returns choice questions 25 to 35 in question order. Only 30 and 32 pass navLines, and each
// replaces one stem line, counted from 1, in the stepping copy alone. If either stem gains or
// loses lines above the patched one, its number must follow. Traced answers: 25, the friend ++
// becomes operator++(x) and the member / is called on its result, (A). 26, 23.78965421-0.001 is
// 23.78865421, which default six-digit output shows as 23.7887, (C). 27, D.
std::vector<QuestionText> choiceQuestions25To35() {
    // 28: fun(10,5) is 15.0, cast to 15, so the second call gets 15 and -6, B. 29: p1 (3,5) and p2
    // (5,0) match option A; the click lines indent its continuations unevenly, stepping by three
    // spaces. 30: classes, B. 31: one left shift doubles, A. 32: 2*2+1+1 gives 6 passes, B. 33:
    // res is 2+4=6, B. 34: B. 35: fib(3) is 4, B. These agree with the letters ACDBABABBBB at 25
    // to 35 in the choiceSheet string.
    return {
        // 25: a friend ++ takes x, a member / is called on its result. A click
        // shows option (A) opening with a full-width bracket.
        choice({
            .common = {"25.如果表达式++x/y中，++是作为友元函数重载的，/是作为成员函数重载的，则该表达式还可以表示为（）"},
            .jump = {
                "(A)（operator++(x)).operator/(y)(B)x.operator++().operator/(y)",
                "(C)operator/(operator++(x),y)(D)operator/(x.operator++(),y)",
            },
            .nav = {
                "(A)(operator++(x)).operator/(y)",
                "(B)x.operator++().operator/(y)",
                "(C)operator/(operator++(x),y)",
                "(D)operator/(x.operator++(),y)",
            },
        }),
        // 26: six significant digits of 23.78865421.
        choice({
            .common = {"26.要想使23.78965421的输出为23.7887，应使用的语句是（）。"},
            .jump = {
                "(A)cout<<23.78965421;     (B)cout<<fixed<<23.78965421;",
                "(C)cout<<23.78965421-0.001;     (D)cout<<fixed<<setprecision(4)<<23.78965421;",
            },
            .nav = {
                "(A)cout<<23.78965421;",
                "(B)cout<<fixed<<23.78965421;",
                "(C)cout<<23.78965421-0.001;",
                "(D)cout<<fixed<<setprecision(4)<<23.78965421;",
            },
        }),
        // 27: *(a+i) is already the element; a second * dereferences an int.
        choice({
            .common = {
                "27.若有以下定义，则对a数组元素的引用不正确的是（0≤i≤9）。",
                "int a[10]={0,1,2,3,4,5,6,7,8,9},*p=a;",
            },
            .jump = {
                " (A)a[p-a]      (B)*(&a[i])",
                "(C)p[i]      (D)*(*(a+i))",
            },
            .nav = {
                "(A)a[p-a]",
                "(B)*(&a[i])",
                "(C)p[i]",
                "(D)*(*(a+i))",
            },
        }),
        // 28: fun(15,-6) is 9.0, which cout writes as 9.
        choice({
            .common = {
                "28.有以下程序：",
                "#include<iostream.h>",
                "float fun(int x,int y)",
                "{ return(x+y); }",
                "void main()",
                "{ int a=2,b=5,c=8;",
                "cout<<fun((int)fun(a+c,b),a-c);}",
                "程序运行后的输出结果是（）",
            },
            .jump = {
                "(A)编译出错      (B)9",
                "(C)21      (D)9.0",
            },
            .nav = {
                "(A)编译出错",
                "(B)9",
                "(C)21",
                "(D)9.0",
            },
        }),
        // 29: p1 ends at (3,5); p2 starts at (6,0) and takes 5 as its x.
        choice({
            .common = {
                "29.下列程序的运行结果是（）。",
                "#include<iostream.h>",
                "class Point{",
                "private:",
                "int x,y;",
                "public:",
                "void init(int a=0,int b=0);",
                "void setx(int a){x=a;}",
                "void sety(int b){y=b;}",
                "int getx(){return x;}",
                "int gety(){return y;}};",
                "void Point::init(int a,int b)",
                "{x=a;",
                "y=b;}",
                "void main()",
                "{Point p1,p2;",
                "p1.init(2,5);",
                "p2.init(6);",
                "p1.setx(3);",
                "p2.setx(p1.gety());",
                "cout<<p1.getx()<<endl<<p1.gety()<<endl;",
                "cout<<p2.getx()<<endl<<p2.gety()<<endl;}",
            },
            .jump = {
                "(A)3", "   5", "   5", "   0",
                "(B)2", "  5", "  6", "  0",
                "(C)3", " 5", " 6", " 0",
                "(D)2", "   5", "  5", " 0",
            },
            .nav = {
                "(A)3", "   5", "   5", "   0",
                "(B)2", "   5", "   6", "   0",
                "(C)3", "   5", "   6", "   0",
                "(D)2", "   5", "   5", "   0",
            },
        }),
        // 30: stepping shows a question mark before the brackets.
        choice({
            .common = {"30.在C++语言中，封装是借助于什么达到的（）。"},
            .jump = {
                "(A)结构      (B)类",
                "(C)数组      (D)函数",
            },
            .nav = {
                "(A) 结构     (B) 类",
                "(C) 数组     (D) 函数",
            },
            .navLines = {{1, "30.在C++语言中，封装是借助于什么达到的?（）。"}},
        }),
        // 31
        choice({
            .common = {"31.在位运算中，操作数每左移一位，其结果相当于（）。"},
            .jump = {
                "(A)操作数乘以2      (B)操作数除以2",
                "(C)操作数乘以4      (D)操作数除以4",
            },
            .nav = {
                "(A)操作数乘以2        (B)操作数除以2",
                "(C)操作数乘以4        (D)操作数除以4",
            },
        }),
        // 32: NUM expands to 2*N+1+1, that is 6. A click shows the macro's
        // name run into its body; stepping parts them.
        choice({
            .common = {
                "32.有如下程序：",
                "#include<iostream.h>",
                "#define N 2",
                "#define M N+1",
                "#define NUM2*M+1",
                "void main()",
                "{ int i;",
                "for(i=1;i<=NUM;i++)",
                "cout<<i;}",
                " 程序中for循环的循环次数是（）",
            },
            .jump = {
                "(A)5      (B)6",
                "(C)7      (D)8",
            },
            .nav = {
                "(A) 5     (B) 6",
                "(C) 7     (D) 8",
            },
            .navLines = {{5, "#define NUM 2*M+1"}},
        }),
        // 33: func adds 2 to the global b and returns 4.
        choice({
            .common = {
                "33.下列程序的输出结果是（）。",
                "#include<iostream.h>",
                "int b=2;",
                "int func(int *a)",
                "{ b+=*a; return(b);}",
                "void main()",
                "{ int a=2,res=2;",
                "res+=func(&a);",
                "cout<<res<<endl;}",
            },
            .jump = {
                "(A)4      (B)6",
                "(C)8      (D)10",
            },
            .nav = {
                "(A) 4      (B) 6",
                "(C) 8      (D) 10",
            },
        }),
        // 34
        choice({
            .common = {"34.所有在函数中定义的变量，连同形式参数，都属于（）。"},
            .jump = {
                "(A)全局变量      (B)局部变量",
                "(C)静态变量      (D)寄存器变量",
            },
            .nav = {
                "(A)全局变量    (B)局部变量",
                "(C)静态变量    (D)寄存器变量",
            },
        }),
        // 35: fib(3)=fib(2)+fib(1)=2+2.
        choice({
            .common = {
                "35.有如下程序：",
                "#include<iostream.h>",
                "  long fib(int n)",
                "  { if(n>2) return(fib(n-1)+fib(n-2));",
                "else return(2);}",
                "void main()",
                "{ cout<<fib(3)<<endl;}",
                "该程序的输出结果是（）",
            },
            .jump = {
                "(A)2      (B)4 ",
                "(C)6      (D)8",
            },
            .nav = {
                "(A) 2       (B) 4",
                "(C) 6       (D) 8",
            },
        }),
    };
}

}  // namespace paper::p08
