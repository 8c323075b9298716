// Paper 1, choice questions 25 to 35: inheritance, virtual functions, overloading, templates, streams.
#include "paper/p01/questions_parts.h"

namespace paper::p01 {

// Builds choice questions 25 to 35 and returns them in question order: eleven elements, element 0
// being question 25. Each entry splits its text three ways. common holds the question line and any
// program listing, shown whichever way the question is reached; jump holds the option lines for a
// jump; nav holds the option lines for 上一题/下一题. The listings copy the paper character for
// character: ″ for quotation marks, "< <" with a blank, and the circled statement numbers ① to ⑧
// in 25. The answer choices of 25 refer to those numbers, so they must stay in step with the
// options.
std::vector<QuestionText> choiceQuestions25To35() {
    return {
        // 25: the listing's slips (C;public, Seta(1;), Dispaly_b) are part of the question
        choice({
            .common = {
                "25.下面程序的执行结果为( )",
                "#include″iostream″",
                "  using namespace std;",
                " class A",
                "  {",
                "  int a;",
                "public:",
                "void Seta(int x){a=x;}",
                "void Display_a( ){cout< < a< < endl;}",
                "};",
                "class B",
                "{",
                "int b;",
                "public:",
                "void Setb(int x){b=x;}",
                "void Dispaly_b(){cout< <b< <endl;}",
                "};",
                "class C;public A,private B",
                "{",
                "private:",
                "int c;",
                "public:",
                "void Setc(int x,int y,int z)",
                "{c=z;Seta(x);Setb(y);}",
                "void Display_c( ) {cout< < c< < endl;}",
                "};",
                "①void main( )",
                "②{",
                "③ C cc;",
                "④cc.Seta(1;)",
                "⑤cc.Display_a();",
                "⑥cc.Setc(2,2,3);",
                "⑦cc.Dispaly_b();",
                "⑧cc.Display_c();",
                "}",
            },
            .jump = {
                "(A)输出为2  2  3      (B)有错误在第5行",
                "(C) 输出为1 2 3      (D)有错误在第7行",
            },
            .nav = {
                "(A)输出为2  2  3 ",
                "(B)有错误在第5行",
                "(C)输出为1 2 3 ",
                "(D)有错误在第7行",
            },
        }),
        // 26
        choice({
            .common = {"26.虚函数必须是类的（）"},
            .jump = {
                "(A) 成员函数    (B)友元函数",
                "(C)构造函数      (D)析构函数",
            },
            .nav = {
                "(A)成员函数    (B)友元函数",
                "(C)构造函数    (D)析构函数",
            },
        }),
        // 27: stepping adds a blank after (A)'s text
        choice({
            .common = {"27.多态性指的是（）。"},
            .jump = {
                " (A) 以任何方式调用一个虚数    (B)以任何方式调用一个纯虚函数 ",
                "(C) 借助于指向对象的基类指针或引用调用一个虚函数    (D) 借助于指向对象的基类指针或引用调用一个纯虚函数 ",
            },
            .nav = {
                " (A)以任何方式调用一个虚数 ",
                "(B)以任何方式调用一个纯虚函数 ",
                "(C)借助于指向对象的基类指针或引用调用一个虚函数 ",
                "(D)借助于指向对象的基类指针或引用调用一个纯虚函数 ",
            },
        }),
        // 28: U+3000 runs after new
        choice({
            .common = {"28.不能重载的运算符是（）"},
            .jump = {
                "(A)new\u3000\u3000(B) sizeof",
                "(C) .*   (D)++",
            },
            .nav = {
                "(A)new\u3000\u3000   (B)sizeof",
                "(C).*      (D)++",
            },
        }),
        // 29: U+3000 runs after = and *
        choice({
            .common = {"29.只能作为成员函数重载的是（）"},
            .jump = {
                "(A) = \u3000\u3000(B)++",
                "(C) *      (D)new",
            },
            .nav = {
                "(A) = \u3000\u3000 (B) ++",
                "(C) * \u3000\u3000 (D) new",
            },
        }),
        // 30
        choice({
            .common = {"30.关于模板下列说法不正确的是（）"},
            .jump = {
                "(A)用类模板定义一个对象时，不能省略实参 ",
                "(B) 类模板只能有虚拟类型参数",
                "(C)类模板本身在编译中不会生成任何代码 ",
                "(D)类模板的成员函数都是模板函数",
            },
            .nav = {
                "(A)用类模板定义一个对象时，不能省略实参 ",
                "(B)类模板只能有虚拟类型参数",
                "(C)类模板本身在编译中不会生成任何代码 ",
                "(D)类模板的成员函数都是模板函数",
            },
        }),
        // 31: "sitprecision" and "le+003" as printed
        choice({
            .common = {"31.语句cout< < sitprecision(2)< < 1024.4567;的输出结果为（）"},
            .jump = {
                "(A) 1024.4567    (B)1024",
                "(C)1024.45      (D) le+003",
            },
            .nav = {
                "(A)1024.4567    (B)1024",
                "(C)1024.45      (D)le+003",
            },
        }),
        // 32: U+3000 run before (D)
        choice({
            .common = {
                "32.下面程序的结果为（）",
                "#include″iostream.h″",
                "  void change(int a,int b)",
                "  {",
                "  int temp",
                "temp=a;",
                "a=b",
                "b=temp",
                "}",
                "void main( )",
                "{",
                "int m,n;",
                "m=8;",
                "n=9;",
                "change (m,n);",
                "cout< < m< <″″< <n< < endl;",
                "}",
            },
            .jump = {
                "(A) 8  9    (B) 9 8",
                "(C) 程序有错误 \u3000\u3000\u3000(D) 9 9",
            },
            .nav = {
                "(A) 8  9 ",
                "(B) 9 8",
                "(C) 程序有错误 ",
                "(D) 9 9",
            },
        }),
        // 33: a jump shows an empty "( )" before (A); \0 is a backslash and a zero
        choice({
            .common = {
                "33.下面程序的结果是（）",
                "#include″iostream.h″",
                "void main",
                "{",
                "char *str;",
                "str=″test″;",
                "cout< < str[5];",
                "}",
            },
            .jump = {
                "( )(A) 程序错误     (B) ！",
                "(C)'\\0'   (D) 为空字符",
            },
            .nav = {
                "(A)程序错误     (B)！",
                "(C)'\\0'     (D)为空字符",
            },
            .navLines = {{2, "#include“iostream.h”"}},
        }),
        // 34: on a jump (B) follows the last output line of (A)
        choice({
            .common = {
                "34.下面程序输出的结果为（）。",
                "#include″iostream.h″",
                "class A",
                "  {",
                "  public:",
                " A( ){cout< <″ CLASS A″< <endl;}",
                "~A( ){ }",
                "};",
                "class B:public A",
                "{",
                "public:",
                "B( ){cout< < ″ CLASS B″< < endl;}",
                "~B( ){}",
                "};",
                "void main( )",
                "{",
                "A*P;",
                "P=new B;",
                "B*q;",
                "q=new B;",
                "}",
            },
            .jump = {
                "(A)CLASS A ",
                "CLASS B   (B) CLASS A",
                "CLASS B",
                "CLASS B",
                "(C) CLASS A",
                "CLASS B",
                "CLASS A",
                "CLASS B",
                "(D)CLASS A ",
                "CLASS B",
                "CLASS B",
                "CLASS B",
            },
            .nav = {
                "(A)CLASS A ",
                "   CLASS B",
                "(B)CLASS A",
                "   CLASS B",
                "   CLASS B",
                "(C)CLASS A",
                "   CLASS B",
                "   CLASS A",
                "   CLASS B",
                "(D)CLASS A ",
                "   CLASS B",
                "   CLASS B",
                "   CLASS B",
            },
        }),
        // 35
        choice({
            .common = {"35.C++语言函数中不能由系统自动生成的是（）。"},
            .jump = {
                "(A)析构函数     (B) 构造函数",
                "(C) 内联函数    (D) 拷贝构造函数",
            },
            .nav = {
                "(A)析构函数    (B)构造函数",
                "(C)内联函数    (D)拷贝构造函数",
            },
        }),
    };
}

}  // namespace paper::p01
