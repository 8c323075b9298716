// Paper 3, choice questions 13 to 24: operators, escapes, short programs,
// classes and inheritance. The listings keep their printing faults ("< <",
// ″ for quotes, "if(n=1)"): the texts are shown as printed.
#include "paper/p03/questions_parts.h"

namespace paper::p03 {

// Builds the twelve records for choice questions 13 to 24, one per question in rising order, as a
// new vector on each call. questions() passes this function by name to inPlaceOrder, second of its
// four section builders, and keeps what inPlaceOrder returns in a function-local static. Each
// record comes from choiceText. .common holds the lines shared by both ways of reaching the
// question, and .jump and .nav hold the two option layouts. The jump layout mostly packs two
// options to a line. The nav layout either lines the same pairs up with wider gaps or gives each
// option its own line, as in 18, 23 and 24.
std::vector<QuestionText> choiceQuestions13To24() {
    // Element k is question 13 + k, so the list must stay in question order. Question 15 sets only
    // .common and .jump, leaving .nav at its default. Elsewhere the two layouts differ in spacing,
    // the leading blank of (D) in 13, and the "0" after (B) that only the jump text of 21 carries.
    // In 16, 17 and 20 the nav lines split off the line that the jump text joins to option (A), so
    // nav has one line more. The source doubles each backslash in 14, so the shown text has a
    // single backslash before n, t, f and b.
    return {
        // 13: stepping shows (D) without the blank in front of it.
        choiceText({
            .common = {"13.C++语言中运算对象必须是整型的运算符是（）"},
            .jump = {
                "(A) % =",
                "(B)  / ",
                "(C)=",
                " (D) < =",
            },
            .nav = {
                "(A) % =",
                "(B)  / ",
                "(C)=",
                "(D) < =",
            },
        }),
        // 14: the backslashes are characters of the text.
        choiceText({
            .common = {"14.在C++语言中，退格符是（）"},
            .jump = {
                "(A) \\n   (B) \\t",
                "(C)\\f    (D) \\b",
            },
            .nav = {
                "(A)\\n      (B)\\t",
                "(C)\\f      (D)\\b",
            },
        }),
        // 15: the same text both ways.
        choiceText({
            .common = {
                "15.有如下程序",
                "#include<iostream.h>",
                "void main()",
                "{  int a=14,b=15,x;",
                "char c='A';",
                "x=(a&&b)&&(c<'B');",
                "cout < <x;}",
                "执行该程序段后，x的值为",
            },
            .jump = {
                "(A)ture    (B)false",
                "(C)0       (D)1",
            },
        }),
        // 16: a jump runs the question line into option (A).
        choiceText({
            .common = {
                "16.#include<iostream.h>",
                "void main()",
                "{ int n=9;",
                "while(n>6){ n--;",
                "cout < <n;}}",
            },
            .jump = {
                "该程序的输出结果是（）(A) 987    (B)876",
                "(C)8765     (D)9876",
            },
            .nav = {
                "该程序的输出结果是（）",
                "(A)987       (B)876",
                "(C)8765      (D)9876",
            },
        }),
        // 17: a jump runs the last listing line into option (A).
        choiceText({
            .common = {
                "17.如下程序的执行结果是（）",
                "#include<iostream.h>",
                "void main()",
                "{static int a[]={1,7,3,9,5,11};",
                "int*p=a;",
                "*(p+3)+=4;",
            },
            .jump = {
                "cout< <*p< <″，″< <*(p+3);}(A)  1，13 (B)1，16",
                "(C)3，13   (D) 1，14",
            },
            .nav = {
                "cout< <*p< <″，″< <*(p+3);}",
                "(A)1，13      (B)1，16",
                "(C)3，13      (D)1，14",
            },
        }),
        // 18
        choiceText({
            .common = {"18.下面说明不正确的是（）"},
            .jump = {
                "(A) char a[10]=″china″;  (B) char a[10],*p=a;p=″china″;",
                "(C)char *a;a=″china″;   (D)char a[10],*p;p=a=″china″;",
            },
            .nav = {
                "(A)char a[10]=″china″;",
                "(B)char a[10],*p=a;p=″china″;",
                "(C)char *a;a=″china″;",
                "(D)char a[10],*p;p=a=″china″;",
            },
        }),
        // 19
        choiceText({
            .common = {
                "19.下列程序的输出结果是（）。",
                "#include<iostream.h>",
                "void main()",
                "{double d=3.2;",
                "int x,y;",
                "x=1.2;",
                "y=(x+3.8)/5.0;",
                "cout< <y*d< <endl;}",
            },
            .jump = {
                "(A) 3    (B)3.2",
                "(C)0    (D)3.07",
            },
            .nav = {
                "(A)3       (B)3.2",
                "(C)0       (D)3.07",
            },
        }),
        // 20: a jump runs the question line into option (A).
        choiceText({
            .common = {
                "20.有以下程序",
                "#include<iostream.h>",
                "int f(int n)",
                "{  if(n=1) return 1;",
                "else return f(n-1)+1;}",
                "void main()",
                "{  int,j=0;",
                "for(i=1;i<3;i++) j+=f(i);",
                "cout< <j;}",
            },
            .jump = {
                "程序运行后的输出结果是（）(A)4　　 (B)3",
                "(C)2　　 (D)1",
            },
            .nav = {
                "程序运行后的输出结果是（）",
                "(A)4       (B)3",
                "(C)2       (D)1",
            },
        }),
        // 21: a jump carries a stray "0" after option (B).
        choiceText({
            .common = {"21.C++语言中类的定义的结束声明的符号是（）"},
            .jump = {
                "(A) }   (B)，  0",
                "(C)；      (D) {",
            },
            .nav = {
                "(A)}       (B)，",
                "(C)；      (D){",
            },
        }),
        // 22
        choiceText({
            .common = {
                "22.关于类定义中的语句错误的是（）",
                "class A",
                "{  int i;",
                "A  a;",
                "A*b;",
                "char *ch;};",
            },
            .jump = {
                "(A)int i;     (B) A a;",
                "(C) A *b;   (D) char *ch;",
            },
            .nav = {
                "(A)int i;        (B)A a;",
                "(C)A *b;         (D)char *ch;",
            },
        }),
        // 23
        choiceText({
            .common = {"23.下列描述中错误的是（）。"},
            .jump = {
                "(A)析构函数可以被继承    (B) 虚函数不能被继承",
                "(C) 派生类可以有多个基类  (D) 纯虚基类的子类可以是虚基类",
            },
            .nav = {
                "(A)析构函数可以被继承",
                "(B)虚函数不能被继承",
                "(C)派生类可以有多个基类",
                "(D)纯虚基类的子类可以是虚基类",
            },
        }),
        // 24
        choiceText({
            .common = {"24.下列描述中哪个是正确的（）。"},
            .jump = {
                "(A) 派生类构造函数中没有调用父类构造函数则没有对父类初始化　　　(B) 子类构造函数不能是内联函数",
                "(C)派生类构造函数中可以对父类数据成员赋值    (D) 构造函数的返回值为void类型",
            },
            .nav = {
                "(A)派生类构造函数中没有调用父类构造函数则没有对父类初始化",
                "(B)子类构造函数不能是内联函数",
                "(C)派生类构造函数中可以对父类数据成员赋值",
                "(D)构造函数的返回值为void类型",
            },
        }),
    };
}

}  // namespace paper::p03
