// Paper 8, choice questions 13 to 24: expressions and statements, pointers and
// strings, then classes, inheritance and virtual functions. Stepping keeps
// each stem and listing and lays out the options its own way.
#include "paper/p08/questions_parts.h"

namespace paper::p08 {

// Returns choice questions 13 to 24 as twelve records in question order; every one supplies a stem
// and listing plus click and stepping option lists. The letters passed to choiceSheet in
// paper08.cpp, one per question in this order, name these option positions, so reordering options
// means changing that letter too. Traced answers: 13, int, char and float all become double, C; 14
// needs the logical ||, since | is bitwise and 或 is no operator, D; 15, two passes of 4 give x=8,
// B; 16, 25%7 is 4, C; 17 prints 2, D; 18, D.
std::vector<QuestionText> choiceQuestions13To24() {
    // 19: a=5-10=-5, b=-5-7=-12, c=-12-(-5)=-7, option B. 20: k ends at 6 and the line prints
    // 6,980, D. 21: 0x34 && true sets n to 1, B. 22 and 24 are both D. 23: two A parts give two
    // Constructing lines, then two Destructing, B. The options in 23 span 2, 4, 6 and 8 lines. The
    // click text starts continuation lines flush, while stepping indents each one by three spaces,
    // so a line added to one option must be added to both lists with its own spacing.
    return {
        // 13: int and char become double with the product of float and double.
        choice({
            .common = {"13.若有说明语句int i;float f;double d;，则表达式10+'a'+f*d的值的数据类型为（）。"},
            .jump = {
                "(A) int      (B) float",
                "(C) double      (D) 不确定",
            },
            .nav = {
                "(A)int        (B)float",
                "(C)double        (D)不确定",
            },
        }),
        // 14
        choice({
            .common = {"14.能正确表示逻辑关系“a≥10或a≤0”的C++语言表达式是（）"},
            .jump = {
                "(A)a>=10或a<=0      (B)a>=0|a<=10",
                "(C)a>=10&&a<=0      (D)a>=10||a<=0",
            },
            .nav = {
                "(A) a>=10或a<=0",
                "(B) a>=0|a<=10",
                "(C) a>=10&&a<=0",
                "(D) a>=10||a<=0",
            },
        }),
        // 15: the inner loop counts j=0 and j=2, so each outer pass adds 4.
        choice({
            .common = {
                "15.下面程序的输出结果是（）",
                "#include<iostream.h>",
                "void main()",
                "{ int i,j,x=0;",
                "for(i=0;i<2;i++)",
                "{ x++;",
                "for(j=0;j<3;j++)",
                "{  if(j%2) continue;",
                "x++;}",
                "x++;}",
                "cout<<\"x=\"<<x;}",
            },
            .jump = {
                "(A) x=4  \u3000(B) x=8 ",
                "(C)x=6\u3000\u3000(D)x=12",
            },
            .nav = {
                "(A) x=4  \u3000 (B) x=8 ",
                "(C) x=6\u3000\u3000  (D) x=12",
            },
        }),
        // 16: 7<25, so c=25%7.
        choice({
            .common = {
                "16.执行下面程序时，若从键盘输入7和25，则输出结果是（）。",
                "#include<iostream.h>",
                "void main()",
                "{ int a,b,c;",
                "cin>>a>>b;",
                "c=0;",
                "if(a<b)",
                "c=b%a;",
                "else",
                "c=a%b;",
                "cout<<c;}",
            },
            .jump = {
                "(A)7      (B)0",
                "(C)4      (D)3",
            },
            .nav = {
                "(A) 7        (B) 0",
                "(C) 4        (D) 3",
            },
        }),
        // 17: strlen stops at the first '\0'.
        choice({
            .common = {
                "17.有以下程序：",
                "#include<string.h>",
                "#include<iostream.h>",
                "void main()",
                "{  char *s=″ab\\0cd\\0ef″;",
                "cout<<strlen(s)<<endl;}",
                "程序运行后的输出结果是（）",
            },
            .jump = {
                "(A) 9    (B) 8",
                "(C) 6    (D) 2",
            },
            .nav = {
                "(A)9      (B)8",
                "(C)6       (D)2",
            },
        }),
        // 18: an array name is a constant address and cannot be incremented.
        choice({
            .common = {
                "18.有如下定义：",
                "char s[]=″hello″;",
                "char *p=″hello″;",
                "则下列叙述中不正确的是（）",
            },
            .jump = {
                "(A)s是数组名，p是指针变量  (B)数组s中存放字符串，p中存放字符串的首地址",
                "(C)数组s占6个字节的存储空间   (D)s和p都是指针变量，都可以进行++运算",
            },
            .nav = {
                "(A)s是数组名，p是指针变量",
                "(B)数组s中存放字符串，p中存放字符串的首地址",
                "(C)数组s占 6 个字节的存储空间",
                "(D)s和p都是指针变量，都可以进行 ++ 运算",
            },
        }),
        // 19: a=5-10, b=a-7, c=b-a.
        choice({
            .common = {
                "19.以下程序的输出结果是（）。",
                "#include<iostream.h>",
                "void sub(int x,int y,int *z)",
                "{ *z=y-x; }",
                "void main()",
                "{ int a,b,c;",
                "sub(10,5,&a);",
                "sub(7,a,&b);",
                "sub(a,b,&c);",
                "cout<<a<<\",\"<<b<<\",\"<<c<<endl;}",
            },
            .jump = {
                "(A)5,2,3     (B)-5,-12,-7",
                "(C)-5,-12,-17   (D)5,-2,-7",
            },
            .nav = {
                "(A)5,2,3",
                "(B)-5,-12,-7",
                "(C)-5,-12,-17",
                "(D)5,-2,-7",
            },
        }),
        // 20: the largest element, 980, stands at index 6.
        choice({
            .common = {
                "20.下面程序的输出结果是（）。",
                "#include<conio.h>",
                "#include<iostream.h>",
                "int fun(int *s,int t,int *k)",
                "{ int i;",
                "*k=0;",
                "for(i=0;i<t;i++)",
                "if(s[*k]<s[i]) *k=i;",
                "return s[*k];}",
                "void main()",
                "{ int a[10]={876,675,896,101,301,401,980,431,451,777},k;",
                "fun(a,10,&k);",
                "cout<<k<<','<<a[k];}",
            },
            .jump = {
                "(A)7,431 (B) 6",
                "(C)980    (D) 6,980",
            },
            .nav = {
                "(A)7,431       (B)6",
                "(C)980         (D)6,980",
            },
        }),
        // 21: 0x1234&0xff is 0x34, not zero, and c is 'A'. The listing's lines
        // open with their own blanks, one an ideographic space.
        choice({
            .common = {
                "21.下面程序的输出结果是（）",
                "#include<iostream.h>",
                "void main()",
                "  { int a=0x1234;",
                " char c='A';",
                " int n;",
                " n=(a&0xff)&&(c=='A');",
                "\u3000 cout<<n<<endl;}",
            },
            .jump = {
                "   (A)0\u3000\u3000\u3000(B)1",
                "(C) 2      (D)3",
            },
            .nav = {
                "(A)0\u3000\u3000\u3000(B)1",
                "(C)2\u3000\u3000\u3000(D)3",
            },
        }),
        // 22: a static member function has no this pointer.
        choice({
            .common = {"22.下列关于this指针的叙述中，不正确的是（）。"},
            .jump = {
                "(A)this指针的值不能被修改(B) 不能用赋值语句给this指针赋值",
                "(C) this指针的值可以赋给其他指针变量(D) 静态成员函数也有this指针",
            },
            .nav = {
                "(A)this指针的值不能被修改",
                "(B)不能用赋值语句给this指针赋值",
                "(C)this指针的值可以赋给其他指针变量",
                "(D)静态成员函数也有this指针",
            },
        }),
        // 23: without virtual derivation D holds two A parts, each built and
        // destroyed once.
        choice({
            .common = {
                "23.下列程序的输出结果是（）",
                "#include<iostream.h>",
                " class A",
                " { public:",
                " A(){cout<<\"Constructing A\"<<endl;}",
                "virtual ~A(){cout<<\"Destructing A\"<<endl;}};",
                "class B:public A",
                "{};",
                "  class C:public A",
                " {};",
                " class D:public B,public C",
                "  {};",
                "  void main()",
                "  { D obj; }",
            },
            .jump = {
                " (A) Constructing A ",
                "Destructing A ",
                " (B)Constructing A  ",
                "Constructing A",
                "Destructing A",
                "Destructing A",
                " (C) Constructing A",
                "Constructing A",
                "Constructing A",
                "Destructing A",
                "Destructing A",
                "Destructing A",
                "(D)Constructing A",
                "Constructing A",
                "Constructing A",
                "Constructing A",
                "Destructing A",
                "Destructing A",
                "Destructing A",
                "Destructing A",
            },
            .nav = {
                "(A)Constructing A",
                "   Destructing A",
                "(B)Constructing A",
                "   Constructing A",
                "   Destructing A",
                "   Destructing A",
                "(C)Constructing A",
                "   Constructing A",
                "   Constructing A",
                "   Destructing A",
                "   Destructing A",
                "   Destructing A",
                "(D)Constructing A",
                "   Constructing A",
                "   Constructing A",
                "   Constructing A",
                "   Destructing A",
                "   Destructing A",
                "   Destructing A",
                "   Destructing A",
            },
        }),
        // 24: a static member function has no this pointer to dispatch on.
        choice({
            .common = {"24.下列关于虚函数的叙述中，正确的是（）。"},
            .jump = {
                "(A) 在派生类中重新定义虚函数时必须使用关键字virtual。(B) 友元函数也可以声明为虚函数",
                "(C) 派生类必须重新定义基类中的所有虚函数(D) 静态成员函数不能声明为虚函数 ",
            },
            .nav = {
                "(A)在派生类中重新定义虚函数时必须使用关键字virtual",
                "(B)友元函数也可以声明为虚函数",
                "(C)派生类必须重新定义基类中的所有虚函数",
                "(D)静态成员函数不能声明为虚函数",
            },
        }),
    };
}

}  // namespace paper::p08
