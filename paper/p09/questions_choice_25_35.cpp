// Paper 9, choice questions 25 to 35: operator overloading, templates, streams,
// expressions, structures, friends and the C string functions. The listings keep
// their printing faults ("strct", "pl" for "p1", "a" printed twice): the texts
// are shown as printed.
#include "paper/p09/questions_parts.h"

namespace paper::p09 {

// Builds the texts of choice questions 25 to 35 in that order, one QuestionText per question:
// index 0 is question 25 and index 10 is question 35. Each choice() call gets the stem and any
// listing in .common, and the options as laid out after a jump in .jump. Where the stepping layout
// differs, that layout goes in .nav. Entry 25 gives no .nav. Every string is the paper's text
// exactly as stored, blanks and full-width characters included.
std::vector<QuestionText> choiceQuestions25To35() {
    // The listings write the stream operator as "< <" and quote marks as the double prime ″, and
    // these characters are displayed exactly as stored, so turning them into "<<" or '"' changes
    // what is shown. The .jump and .nav lists of 29 and 31 differ in spacing only: the nav lines
    // put four blanks between two options where the jump lines have three, or one. In 26 and 27
    // the split differs too, two jump lines against four nav lines. Options keep the order (A) to
    // (D) in both lists.
    return {
        // 25: full-width option labels; the same text both ways.
        choice({
            .common = {"25.如果友元函数重载一个运算符时，其参数表中没有任何参数则说明该运算行是（）"},
            .jump = {
                "（A）一元运算符",
                "（B）二元运算符",
                "（C）选项A）和选项B）都可能",
                "（D）重载错误",
            },
        }),
        // 26: a blank after "26."; a jump ends the line of (A) and (B) with a blank.
        choice({
            .common = {"26. 在重载一个运算符时，如果其参数表中有一个参数，则说明该运算符是（）。"},
            .jump = {
                "(A)一元成员运算符      (B)二元成员运算符 ",
                "(C)一元友元运算符      (D)选项B）和选项C）都可能",
            },
            .nav = {
                "(A)一元成员运算符",
                "(B)二元成员运算符",
                "(C)一元友元运算符",
                "(D)选项B）和选项C）都可能",
            },
        }),
        // 27
        choice({
            .common = {"27.下列关于模板的说法正确的是（）。"},
            .jump = {
                "(A)模板的实参在任何时候都可以省略     (B)类模板与模板类所指的是同一概念",
                "(C) 类模板的参数必须是虚拟类型    (D)类模板中的成员函数全部都是模板函数",
            },
            .nav = {
                "(A)模板的实参在任何时候都可以省略",
                "(B)类模板与模板类所指的是同一概念",
                "(C) 类模板的参数必须是虚拟类型",
                "(D)类模板中的成员函数全部都是模板函数",
            },
        }),
        // 28: a blank inside "bad ()".
        choice({
            .common = {"28.表示在输出时显示小数位，和在文件输入时判断文件尾的函数分别是（）。"},
            .jump = {
                "(A)showbase()和eof()       (B) showpoint()和eof()",
                "(C)showpoint()和bad ()    (D) showpoint()和good()",
            },
            .nav = {
                "(A)showbase()和eof()",
                "(B)showpoint()和eof()",
                "(C)showpoint()和bad ()",
                "(D)showpoint()和good()",
            },
        }),
        // 29
        choice({
            .common = {
                "29.下面程序段的运行结果是（）。",
                "void main()",
                "{",
                "int t,a,b,c;",
                "a=1;b=2;c=2;",
                "while(a<b<c)",
                "{ t=a;a=b;b=t;c--;}",
                "cout< <a< <a< <″,″< <b< <″,″< <c;",
                "}",
            },
            .jump = {
                "(A)1,2,0    (B)2,1,0",
                "(C)1,2,1 (D)2,1,1",
            },
            .nav = {
                "(A)1,2,0    (B)2,1,0",
                "(C)1,2,1    (D)2,1,1",
            },
        }),
        // 30: the statement to fill begins with five underscores.
        choice({
            .common = {
                "30.下列程序中画线处应填入的语句是（）",
                "class Base",
                "{",
                "public:",
                "void fun(){cout< <″Base of fun″< <endl;}",
                "};",
                "class Derived:public Base",
                "{",
                "void fun()",
                "{",
                "_____//显示基类的成员函数fun",
                "cout< <″Derived of fun″< <endl;",
                "}",
                "};",
            },
            .jump = {
                "(A)fun( );    (B)Base.fun( );",
                "(C)Base::fun( );     (D)Base->fun( );",
            },
            .nav = {
                "(A)fun( );    (B)Base.fun( );",
                "(C)Base::fun( );    (D)Base->fun( );",
            },
        }),
        // 31
        choice({
            .common = {"31.若定义int k=7,x=12;则能使值为3的表达式是（）"},
            .jump = {
                "(A)x%=(k%=5)   (B)x%=(k-k%5)",
                "(C)x%=k-k%5   (D)(x%=k)-(k%=5)",
            },
            .nav = {
                "(A)x%=(k%=5)    (B)x%=(k-k%5)",
                "(C)x%=k-k%5    (D)(x%=k)-(k%=5)",
            },
        }),
        // 32: a jump ends the line of (A) and (B) with a blank.
        choice({
            .common = {"32.在位运算中，操作数每右移一位，其结果相当于（）。"},
            .jump = {
                "(A)操作数乘以2    (B)操作数除以2 ",
                "(C)操作数乘以4   (D)操作数除以4",
            },
            .nav = {
                "(A)操作数乘以2    (B)操作数除以2",
                "(C)操作数乘以4    (D)操作数除以4",
            },
        }),
        // 33: a jump runs the two options of a line together.
        choice({
            .common = {
                "33.有以下结构体说明和变量的定义，且指针p指向变量a,指针q指向变量b。则不能把结点b连接到结点a之后的语句是（）。",
                "strct node",
                "{ char data;",
                "struct node *next;",
                "}a,b,*p=&a,*q=&b;",
            },
            .jump = {
                "(A) a.next=q;(B) p.next=&b;",
                "(C)p->next=&b;(D)(*p).next=q;",
            },
            .nav = {
                "(A) a.next=q;    (B) p.next=&b;",
                "(C)p->next=&b;    (D)(*p).next=q;",
            },
        }),
        // 34
        choice({
            .common = {"34.一个类的友元函数能够访问该类的（）"},
            .jump = {
                "(A)私有成员   (B) 保护成员",
                "(C) 公有成员  (D)所有成员",
            },
            .nav = {
                "(A)私有成员    (B)保护成员",
                "(C)公有成员    (D)所有成员",
            },
        }),
        // 35: an indented listing; a jump gives (C) and (D) lines of their own.
        choice({
            .common = {
                "35.下面程序的输出结果是（）",
                "#include<iostream.h>",
                "   #include<string.h>",
                " void main()",
                " {",
                " char pl[10],p2[10];",
                " strcpy(pl,″abc″);",
                "  strcpy(p2,″ABC″);",
                "char str[50]=″xyz″;",
                "strcpy(str+2,strcat(p1,p2));",
                "cout< <str;",
                "}",
            },
            .jump = {
                "(A)xyzabcABC   (B)zabcABC",
                "(C)xyabcABC",
                "(D)yzabcABC",
            },
            .nav = {
                "(A)xyzabcABC    (B)zabcABC",
                "(C)xyabcABC    (D)yzabcABC",
            },
        }),
    };
}

}  // namespace paper::p09
