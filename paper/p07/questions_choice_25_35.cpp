// Paper 7, choice questions 25 to 35: copy constructors, static members,
// friends, inheritance, virtual functions, templates, file streams,
// references and pointers. Stepping shows the same stem and listing with
// option lines of its own.
#include "paper/p07/questions_parts.h"

namespace paper::p07 {

// Returns choice questions 25 to 35 as eleven records in question order. Each record is built by
// choice from three lists. The first holds the stem and any listing, shared by both ways of
// reaching the question. The second holds the option lines shown on a click, and the third the
// option lines shown when stepping. Every record here fills all three lists. The two option lists
// carry the same wording with different spacing and line breaks, so a change to an option's text
// or order has to be made in both. A fresh vector is built on every call.
std::vector<QuestionText> choiceQuestions25To35() {
    // Traced answers for the questions that carry no note: 26, a static data member is one value
    // shared by all objects of the class, (A); 28, p.a compiles outside the class only for a
    // public member of a publicly inherited base, (D); 29, the base constructor runs first, then
    // member objects, then the derived constructor's body, giving abc, (A). Blanks inside the
    // strings are part of the stored text, such as the one opening 32's first click line and 33's
    // second, or the one ending 32's (C) and (D) stepping lines, so trimming them changes what is
    // kept.
    return {
        // 25: b copies a's 1 and leaves a at 2, so a prints 2 and b 1.
        choice({
            .common = {
                "25.下面程序的运行结果为（）。",
                "#include<iostream.h>",
                "class A",
                "{",
                "   int num;",
                "   public:",
                "  A(int i){num=i;}",
                " A(A &a){num=a.num++;}",
                " void print(){cout<<num;}",
                " };",
                "void main()",
                "{",
                "A a(1),b(a);",
                "a.print();",
                "b.print();",
                "}",
            },
            .jump = {
                "(A)11    (B)12",
                "(C) 21    (D) 22",
            },
            .nav = {
                "(A)11    (B)12",
                "(C)21    (D)22",
            },
        }),
        // 26
        choice({
            .common = {"26.下面对静态数据成员的描述中，正确的是（）。"},
            .jump = {
                "(A) 静态数据成员是类的所有对象共享的数据  (B) 类的每个对象都有自己的静态数据成员",
                "(C) 类的不同对象有不同的静态数据成员值  (D) 静态数据成员不能通过类的对象调用。",
            },
            .nav = {
                "(A)静态数据成员是类的所有对象共享的数据",
                "(B)类的每个对象都有自己的静态数据成员",
                "(C)类的不同对象有不同的静态数据成员值",
                "(D)静态数据成员不能通过类的对象调用。",
            },
        }),
        // 27: friendship is neither mutual nor membership.
        choice({
            .common = {"27.如果类A被说明成类B的友元，则（）。"},
            .jump = {
                "(A)类A的成员即类B的成员  (B) 类B的成员即类A的成员",
                "(C) 类A的成员函数不得访问类B的成员   (D) 类B不一定是类A的友元",
            },
            .nav = {
                "(A)类A的成员即类B的成员",
                "(B)类B的成员即类A的成员",
                "(C)类A的成员函数不得访问类B的成员",
                "(D)类B不一定是类A的友元",
            },
        }),
        // 28
        choice({
            .common = {"28.可以用p.a的形式访问派生类对象p的基类成员a,其中a是（）。"},
            .jump = {
                "(A)私有继承的公有成员  (B) 公有继承的私有成员",
                "(C) 公有继承的保护成员    (D)公有继承的公有成员",
            },
            .nav = {
                "(A)私有继承的公有成员      (B)公有继承的私有成员",
                "(C)公有继承的保护成员      (D)公有继承的公有成员",
            },
        }),
        // 29
        choice({
            .common = {"29.建立派生类对象时，3种构造函数分别是a(基类的构造函数)、b（成员对象的构造函数）、c（派生类的构造函数）这3种构造函数的调用顺序为（）"},
            .jump = {
                "(A) abc   (B)acb",
                "(C)cab   (D)cba",
            },
            .nav = {
                "(A)abc     (B)acb",
                "(C)cab     (D)cba",
            },
        }),
        // 30: two ideographic spaces between the options of a line.
        choice({
            .common = {"30.下列关于虚函数的描述，错误的是（）。"},
            .jump = {
                "(A) 在成员函数声明的前面加上virtual修饰，就可把该函数声明为虚函数\u3000\u3000(B) 基类中说明了虚函数后，派生类中对应的函数也必须说明为虚函数",
                "(C)虚函数可以是另一个类的友元函数，但不能是静态成员函数\u3000\u3000(D)基类中说明的纯虚函数在其任何派生类中都必须实现",
            },
            .nav = {
                "(A)在成员函数声明的前面加上virtual修饰，就可把该函数声明为虚函数",
                "(B)基类中说明了虚函数后，派生类中对应的函数也必须说明为虚函数",
                "(C)虚函数可以是另一个类的友元函数，但不能是静态成员函数",
                "(D)基类中说明的纯虚函数在其任何派生类中都必须实现",
            },
        }),
        // 31: stepping ends the (A) line with a blank.
        choice({
            .common = {"31.下面关于模板的描述，错误的是（）。"},
            .jump = {
                "(A)函数模板和类模板的参数可以是任意的数据类型    (B)类模板不能直接使用，必须先实例化为相应的模板类，然后定义了模板类的对象后才能使用",
                "(C)函数模板不能直接使用，需要实例化为模板函数后才能使用   (D) 类模板的成员函数都是模板函数",
            },
            .nav = {
                "(A)函数模板和类模板的参数可以是任意的数据类型 ",
                "(B)类模板不能直接使用，必须先实例化为相应的模板类，然后定义了模板类的对象后才能使用",
                "(C)函数模板不能直接使用，需要实例化为模板函数后才能使用",
                "(D)类模板的成员函数都是模板函数",
            },
        }),
        // 32: "||" and "SALARY。DAT" stand as printed; ios::app is what the statement means.
        choice({
            .common = {"32.语句ofstream f(″SALARY.DAT″,ios::app||ios::binary);的功能是建立流对象f，试图打开文件SALARY。DAT并与之连接，并且（）。"},
            .jump = {
                " (A)若文件存在，将文件写指针定位于文件尾；若文件不存在，建立一个新文件     (B) 若文件存在，将其置为空文件；若文件不存在，打开失败",
                "(C)若文件存在，将文件写指针定位于文件首；若文件不存在，建立一个新文件     (D)若文件存在，打开失败；若文件不存在，建立一个新文件 ",
            },
            .nav = {
                "(A)若文件存在，将文件写指针定位于文件尾；若文件不存在，建立一个新文件",
                "(B)若文件存在，将其置为空文件；若文件不存在，打开失败",
                "(C)若文件存在，将文件写指针定位于文件首；若文件不存在，建立一个新文件 ",
                "(D)若文件存在，打开失败；若文件不存在，建立一个新文件 ",
            },
        }),
        // 33: ref is num: 1+2 prints 3, then 3+3 prints 6.
        choice({
            .common = {
                "33.下面程序的运行结果是（）",
                "#include<iostream.h>",
                "void main()",
                "{",
                "int num=1;",
                "int &ref=num;",
                "ref=ref+2;",
                "cout<<num;",
                "num=num+3;",
                "cout<<ref<<endl;",
                "}",
            },
            .jump = {
                " (A) 13    (B) 16",
                "(C) 36    (D)33",
            },
            .nav = {
                "(A)13      (B)16",
                "(C)36      (D)33",
            },
        }),
        // 34: the call is listed with *x and *y; with the addresses it means,
        // fun swaps and prints 21, and main prints 21 again.
        choice({
            .common = {
                "34.下面程序的运行结果是（）",
                "#include<iostream.h>",
                "void fun(int *a,int *b)",
                "{",
                "int x=*a;",
                "*a=*b;*b=x;",
                "cout<<*a<<*b<<″″;",
                "}",
                "void main()",
                "{",
                "int x=1,y=2;",
                "fun(*x,*y);",
                "cout<<x<<y<<endl;",
                "}",
            },
            .jump = {
                "(A)12   12     (B) 12  21",
                "(C)21  12    (D)21   21",
            },
            .nav = {
                "(A)12   12     (B)12  21",
                "(C)21  12      (D)21   21",
            },
        }),
        // 35: a and the three elements of b are constructed; the pointer c is not an object.
        choice({
            .common = {
                "35.下列程序的运行结果为（）",
                "#include<iostream.h>",
                " int i=0;",
                " class A{",
                " public:",
                " A(){i++;}",
                " };",
                " A a,b[3],*c;",
                "  c=b;",
                "  cout<<i<<endl;",
            },
            .jump = {
                "(A)2   (B) 3",
                "(C) 4  (D) 5",
            },
            .nav = {
                "(A)2     (B)3",
                "(C)4     (D)5",
            },
        }),
    };
}

}  // namespace paper::p07
