// Paper 2, choice questions 13 to 24: data, expressions, control flow,
// arrays, pointers, functions and classes. The listings keep the paper's own
// writing: ″ for quotation marks, "< <" with a blank, a colon for a semicolon.
#include "paper/p02/questions_parts.h"

namespace paper::p02 {

// Builds choice questions 13 to 24 and returns them in question order: twelve elements, element 0
// being question 13. Each entry gives common lines shown both ways, jump lines laid out as a jump
// shows them, and nav lines as 上一题/下一题 shows them. Most nav lists put one option per line; 13, 20
// and 21 keep two per line with other spacing. Jump lines keep the paper's uneven blanks, and in
// 17 a leading blank, so these strings must not be trimmed or realigned.
std::vector<QuestionText> choiceQuestions13To24() {
    return {
        // 13
        choice({
            .common = {"13.在32位的计算机中，一个char型数据所占的内存长度的字节是（）"},
            .jump = {
                "(A) 4  (B)1",
                "(C)2 (D) 8",
            },
            .nav = {
                "(A)4     (B)1",
                "(C)2     (D)8",
            },
        }),
        // 14: an ideographic space before (D) on a jump.
        choice({
            .common = {"14.若变量已正确定义并赋值，以下符合C++语言语法的表达式是（）。"},
            .jump = {
                "(A) a:=b+1    (B) a=b=c+2",
                "(C) int 18.5%3\u3000(D) a=a+7=c+b",
            },
            .nav = {
                "(A) a:=b+1",
                "(B) a=b=c+2",
                "(C) int 18.5%3",
                "(D) a=a+7=c+b",
            },
        }),
        // 15: stepping writes the include with “ ” and one output string without its blank;
        // a jump runs the question line into (A), stepping gives it a line of its own.
        choice({
            .common = {
                "15.有如下程序：",
                "#include″iostream.h″",
                "void main()",
                "{",
                "int x=1,a=0,b=0;",
                "switch(x){",
                "case 0:b++:",
                "case 1:a++;",
                "case 2:a++;b++",
                "}",
                "cout< < ″a=″< < a< <″ ,″< <″ b=″< < b;",
                "}",
            },
            .jump = {
                "该程序和输出结果是（）(A)a=2,b=1(B) a=1,b=1",
                "(C) a=1,b=0   (D)a=2,b=2",
            },
            .nav = {
                "该程序和输出结果是（）",
                "(A)a=2,b=1",
                "(B)a=1,b=1",
                "(C)a=1,b=0",
                "(D)a=2,b=2",
            },
            .navLines = {
                {2, "#include“iostream.h”"},
                {11, "cout< < ″a=″< < a< <″ ,″< <″b=″< < b;"},
            },
        }),
        // 16: j++ is true, so k++ is skipped; i++ then makes i 2. The question line
        // runs into (A) on a jump, as in 15.
        choice({
            .common = {
                "16.有以下程序：",
                "#include″iostream.h″",
                "  void main()",
                "{",
                "int i=1,j=1,k=2;",
                "if((j++||k++)&&i++)",
                " cout< <i< <″ ,″< <j< <″,″< < k;",
                "cout< < endl;",
                "}",
            },
            .jump = {
                "执行后输出结果是（）(A) 1，1，2   (B)2，2，1",
                "(C)2，2，2   (D)2，2，3",
            },
            .nav = {
                "执行后输出结果是（）",
                "(A) 1，1，2",
                "(B)2，2，1",
                "(C)2，2，2",
                "(D)2，2，3",
            },
            .navLines = {
                {7, " cout< <i< <″,″< <j< <″,″< < k;"},
            },
        }),
        // 17
        choice({
            .common = {"17.若有说明int a[3][4];,则a数组元素的非法引用是（）。"},
            .jump = {
                " (A)a[0][2*1]     (B) a[1][3]",
                "(C)a[4-2][0]    (D) a[0][4]",
            },
            .nav = {
                "(A)a[0][2*1] ",
                "(B)a[1][3]",
                "(C)a[4-2][0]",
                "(D)a[0][4]",
            },
        }),
        // 18
        choice({
            .common = {"18.若有语句int*point,a=4;和point=&a;下面均代表地址的一组选项是（）。"},
            .jump = {
                "(A)a,point,*&a     (B) &*a,&a,*point",
                "(C) *&point,*point,&a     (D)&a,&*point,point",
            },
            .nav = {
                "(A)a,point,*&a ",
                "(B)&*a,&a,*point",
                "(C)*&point,*point,&a ",
                "(D)&a,&*point,point",
            },
        }),
        // 19
        choice({
            .common = {"19.若已定义的函数有返回值，则以下关于该函数调用的叙述中错误的是（）"},
            .jump = {
                "(A)函数调用可以作为独立的语句存在    (B)函数调用可以无返回值",
                "(C) 函数调用可以出现在表达式中    (D)函数调用可以作为一个函数的形参",
            },
            .nav = {
                "(A)函数调用可以作为独立的语句存在",
                "(B)函数调用可以无返回值",
                "(C)函数调用可以出现在表达式中",
                "(D)函数调用可以作为一个函数的形参",
            },
        }),
        // 20: 12 is not greater than 12, so y = 12-12.
        choice({
            .common = {
                "20.若运行时给变量x输入12，则以下程序的运行结果是（）",
                "#include<iostream.h>",
                " void main()",
                "{",
                "int x,y;",
                "cin> >x;",
                "y=x>12?x+10:x-12;",
                "cout< < y;",
                "cout< < endl;",
                "}",
            },
            .jump = {
                "(A)0     (B)22",
                "(C)12     (D) 10",
            },
            .nav = {
                "(A)0     (B)22",
                "(C)12    (D)10",
            },
        }),
        // 21: a jump runs the closing "};" into (A) and (B).
        choice({
            .common = {
                "21.以下类定义中可能会引起错误的语句是（）",
                "class A",
                "{",
                "public:",
                "~A(){}    //1",
                "int i;    //2",
                "private:",
                "int j;   //3",
                "A(int i){i++;}    //4",
            },
            .jump = {
                "};(A) 1   (B)2",
                "(C)3     (D) 4",
            },
            .nav = {
                "};",
                "(A)1     (B)2",
                "(C)3     (D)4",
            },
        }),
        // 22
        choice({
            .common = {"22.以下关于C++语言类的说法中正确的是（）。"},
            .jump = {
                "(A)C++语言的默认访问权限是private       (B) C++语言中的类定义，用户一定要自己定义一个构造函数用于实例化类",
                "(C)C++语言中的成员函数的实现部分一定要写在类定义外     (D) C++语言中的类不能够嵌套定义",
            },
            .nav = {
                "(A)C++语言的默认访问权限是private",
                "(B)C++语言中的类定义，用户一定要自己定义一个构造函数用于实例化类",
                "(C)C++语言中的成员函数的实现部分一定要写在类定义外",
                "(D)C++语言中的类不能够嵌套定义",
            },
        }),
        // 23
        choice({
            .common = {"23.下列描述中错误的是（）"},
            .jump = {
                "(A)派生类可以作为基类派生其他的子类     (B) 派生类继承基类的所有数据成员",
                "(C) 派生类可以有多个基类     (D) 派生类不能继承一些函数成员",
            },
            .nav = {
                "(A)派生类可以作为基类派生其他的子类",
                "(B)派生类继承基类的所有数据成员",
                "(C)派生类可以有多个基类 ",
                "(D)派生类不能继承一些函数成员",
            },
        }),
        // 24
        choice({
            .common = {"24.派生类对象对其基类中的什么成员是可访问的（）"},
            .jump = {
                "(A)公有继承的私有成员   (B)私有继承的公有成员",
                "(C)私有继承的保护成员    (D)保护继承的保护成员",
            },
            .nav = {
                "(A)公有继承的私有成员",
                "(B)私有继承的公有成员",
                "(C)私有继承的保护成员",
                "(D)保护继承的保护成员",
            },
        }),
    };
}

}  // namespace paper::p02
