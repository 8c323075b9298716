// Paper 4, choice questions 13 to 24: expressions, loops, arrays, pointers,
// then classes, friends and overloading. The listings keep their printing
// faults ("< <", ″ for quotes): the texts are shown as printed.
#include "paper/p04/questions_parts.h"

namespace paper::p04 {

// Builds the twelve records for paper 4's choice questions 13 to 24 in question order, as a new
// vector on each call, through the choice helper of paper::p04. Every entry here sets all three of
// .common, .jump and .nav. The jump layout mostly packs two options per line with uneven gaps. The
// nav layout either lines those pairs up, as in 14 and 17, or gives each option its own line. It
// also swaps the full-width bracket in 13 and the curly quotes in 18 for ASCII ones. The keys for
// 17 and 18 are set to "D" and "CD" in paper04.cpp after choiceSheet reads the key string.
std::vector<QuestionText> choiceQuestions13To24() {
    // In 16 and 23 a single option spans several lines: 16 uses 3, 3, 5 and 4 lines for (A) to
    // (D), and 23 uses 4, 3, 2 and 1. Both layouts keep the same line count. The jump lines leave
    // continuation lines flush left and indent some option letters. The nav lines start every
    // option letter at the margin and put three spaces before each continuation line, so the code
    // sits under the text after "(A)". Element k is question 13 + k.
    return {
        // 13
        choice({
            .common = {"13.设以下变量均为int类型，则值不等于7的表达式是（）"},
            .jump = {
                "(A) （x=y=6,x+y,x+1）    (B)(x=y=6,x+y,y+1)",
                "(C)(x=6,x+1,y=6,x+y)   (D) (y=6,y+1,x=y,x+1)",
            },
            .nav = {
                "(A)(x=y=6,x+y,x+1)",
                "(B)(x=y=6,x+y,y+1)",
                "(C)(x=6,x+1,y=6,x+y)",
                "(D)(y=6,y+1,x=y,x+1)",
            },
        }),
        // 14
        choice({
            .common = {
                "14.以下程序输出结果是（）",
                "#include<iostream.h>",
                "void main()",
                "{  int a=21,b=11;",
                "cout< <--a+b;}",
            },
            .jump = {
                "(A)30     (B) 31",
                "(C)32     (D)33",
            },
            .nav = {
                "(A)30      (B)31",
                "(C)32      (D)33",
            },
        }),
        // 15
        choice({
            .common = {"15.while和do_while循环的主要区别是（）"},
            .jump = {
                "(A)do_while的循环体至少无条件执行一次    (B)while的循环控制条件比do_while的循环控制条件更严格",
                "(C) do_while允许从外部转到循环体内  (D)do_while的循环体不能是复合语句",
            },
            .nav = {
                "(A)do_while的循环体至少无条件执行一次",
                "(B)while的循环控制条件比do_while的循环控制条件更严格",
                "(C) do_while允许从外部转到循环体内",
                "(D)do_while的循环体不能是复合语句",
            },
        }),
        // 16
        choice({
            .common = {"16.与y=(x>0? 1:x<0? -1:0);的功能相同的if语句是（）"},
            .jump = {
                "(A) if(x>0)y=1;",
                "else if(x<0)y=-1;",
                "else y=0;",
                "    (B)if(x)",
                "if(x>0)y=1;",
                "else if(x<0)y=-1;",
                "(C)y=-1;",
                "if(x)",
                "if(x>0)y=1;",
                "else if(x=0)y=0;",
                "else y=-1;",
                "    (D)y=0;",
                "if(x>=0)",
                "if(x>0)y=1;",
                "else y=-1;",
            },
            .nav = {
                "(A)if(x>0)y=1;",
                "   else if(x<0)y=-1;",
                "   else y=0;",
                "(B)if(x)",
                "   if(x>0)y=1;",
                "   else if(x<0)y=-1;",
                "(C)y=-1;",
                "   if(x)",
                "   if(x>0)y=1;",
                "   else if(x=0)y=0;",
                "   else y=-1;",
                "(D)y=0;",
                "   if(x>=0)",
                "   if(x>0)y=1;",
                "   else y=-1;",
            },
        }),
        // 17
        choice({
            .common = {
                "17.若二维数组a有m列，则计算任一元素a[i][j]在数组中相对位置的公式为（假设a[0][0]位于数组的第一个位置上） ",
            },
            .jump = {
                "(A)i*m+j   (B)j*m+i",
                "(C)i*m+j-1     (D)i*m+j+1",
            },
            .nav = {
                "(A)i*m+j       (B)j*m+i",
                "(C)i*m+j-1     (D)i*m+j+1",
            },
        }),
        // 18
        choice({
            .common = {
                "18.下面程序段的运行结果是（）",
                "#include<iostream.h>",
                "  void main()",
                "  {  char *s=″abcde″;",
                "  s+=2;",
                "   cout< <&s;}",
            },
            .jump = {
                "  (A) cde    (B)字符‘c’",
                "(C)字符 ‘c’的地址   (D)无确定的输出结果",
            },
            .nav = {
                "(A)cde ",
                "(B)字符'c'",
                "(C)字符'c'的地址",
                "(D)无确定的输出结果",
            },
        }),
        // 19
        choice({
            .common = {"19.下面叙述不正确的是（）"},
            .jump = {
                "(A)派生类一般都用公有派生    (B)对基类成员的访问必须是无两义性的",
                "(C) 赋值兼容规则也适用于多重继承的组合   (D)基类的公有成员在派生类中仍然是公有的",
            },
            .nav = {
                "(A)派生类一般都用公有派生",
                "(B)对基类成员的访问必须是无两义性的",
                "(C)赋值兼容规则也适用于多重继承的组合",
                "(D)基类的公有成员在派生类中仍然是公有的",
            },
        }),
        // 20
        choice({
            .common = {
                "20.下面程序应能对两个整型变量的值进行交换。以下正确的说法是（）。",
                "#include<iostream.h>",
                "void swap(int p,int q)",
                "  { int t;",
                " t=p;",
                "  p=q;",
                "   q=t;}",
                "  void main()",
                "  {  int a=10,b=20;",
                " cout < <a< <  ″″< <b;",
                "  swap(&a,&b);",
                " cout< <a< < ″″< <b;}",
            },
            .jump = {
                "  (A)该程序完全正确    (B)该程序有错，只要将语句swap(&a,&b);中的参数改为a,b即可",
                "(C)该程序有错，只要将swap()函数中的形参p和q以及t均定义为指针（执行语句不变）即可    (D)以上说法都不对",
            },
            .nav = {
                "(A)该程序完全正确 ",
                "(B)该程序有错，只要将语句swap(&a,&b);中的参数改为a,b即可",
                "(C)该程序有错，只要将swap()函数中的形参p和q以及t均定义为指针（执行语句不变）即可",
                "(D)以上说法都不对",
            },
        }),
        // 21
        choice({
            .common = {"21.关于友元的概念错误的是（）。"},
            .jump = {
                "(A) 友元函数没有this指针    (B)调用友元函数时必须在它的实参中给出要访问的对象",
                "(C)一个类的成员函数也可以作为另一个类的友元函数    (D) 只能在类的公有段声明友元",
            },
            .nav = {
                "(A)友元函数没有this指针",
                "(B)调用友元函数时必须在它的实参中给出要访问的对象",
                "(C)一个类的成员函数也可以作为另一个类的友元函数",
                "(D)只能在类的公有段声明友元",
            },
        }),
        // 22
        choice({
            .common = {"22.关于抽象类下面说法正确的是（）。"},
            .jump = {
                "(A)抽象类就是其中有函数定义但没有实现的类    (B) 抽象类是可以被实例化的",
                "(C)派生类不能成为抽象类     (D) 抽象类的子类必须实现父类中的纯虚函数",
            },
            .nav = {
                "(A)抽象类就是其中有函数定义但没有实现的类",
                "(B)抽象类是可以被实例化的",
                "(C)派生类不能成为抽象类",
                "(D)抽象类的子类必须实现父类中的纯虚函数",
            },
        }),
        // 23
        choice({
            .common = {
                "23.下面程序的结果是（）。",
                "#include<iostream.h>",
                "class test{ private:",
                "  int num;",
                "   public:",
                "  test();",
                "int getint(){return num;}",
                "~test();};",
                "test::test()",
                "{ num =0;}",
                "test::~test()",
                "{ cout< <″Destructor is active″< <endl;}",
                "void main()",
                "{ test x[3];",
                "cout< <″Exiting main″< <endl;}",
            },
            .jump = {
                "(A)Exiting main ",
                "Destructor is active",
                "Destructor is active",
                "Destructor is active",
                "   (B) Exiting main",
                "Destructor is active",
                "Destructor is active",
                "(C) Exiting main ",
                "Destructor is active",
                "   (D) Exiting main",
            },
            .nav = {
                "(A)Exiting main ",
                "   Destructor is active",
                "   Destructor is active",
                "   Destructor is active",
                "(B)Exiting main",
                "   Destructor is active",
                "   Destructor is active",
                "(C)Exiting main ",
                "   Destructor is active",
                "(D)Exiting main",
            },
        }),
        // 24
        choice({
            .common = {"24.如果表达式--x+y中，-- 是作为成员函数重载的，+是作为成员函数重载的，则该表达式还可为（）"},
            .jump = {
                "(A)y.operator+(x.operator--(0))     (B)y.operator+(x.operator--())",
                "(C)y.operator+(operator--(x,0))      (D)operator+(x.operator--())",
            },
            .nav = {
                "(A)y.operator+(x.operator--(0))",
                "(B)y.operator+(x.operator--())",
                "(C)y.operator+(operator--(x,0)) ",
                "(D)operator+(x.operator--())",
            },
        }),

    };
}

}  // namespace paper::p04
