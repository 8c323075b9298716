// Paper 9, fill-in questions 1 to 13. Each shows the same text whichever way it
// is reached. Question 12 carries blanks [12] to [14], so question 13 carries [15].
#include "paper/p09/questions_parts.h"

namespace paper::p09 {

std::vector<QuestionText> fillInQuestions() {
    return {
        // 1
        fillIn({"1.在树形结构中，树根结点没有___【1】____"}),
        // 2: a blank after "2."
        fillIn({"2. Jackson结构化程序设计方法是英国的M.Jackson提出的，它是一种面向___【2】_____的设计方法。"}),
        // 3
        fillIn({"3.面向对象模型中，除对象外最基本的概念是___【3】____。"}),
        // 4
        fillIn({"4.模块化设计的目的在于___【4】____。"}),
        // 5
        fillIn({"5.数据模型按不同应用层次分成3种类型它们是概念数据模型、__【5】__和物理数据模型。"}),
        // 6
        fillIn({"6.派生类的成员包括两部分，一部分是__【6】__，另一部分是派生类自己定义的成员。"}),
        // 7: the listing keeps its indents.
        fillIn({
            "7.下面这段程序的输出结果是__【7】__",
            "#include<iostream.h>",
            "   void main()",
            "{",
            "int a=3,b=2,c=1,f;",
            "  f=a>b>c;",
            "  cout< <f;",
            "  }",
        }),
        // 8
        fillIn({"8.设i，j，k均为int型变量，则执行完for(i=0,j=10;i<=j;i++,j--)k=i+j;语句后，k的值为__【8】__。"}),
        // 9
        fillIn({"9.若要把返回值为void的函数A说明为类B的友元函数，则应在类B的定义中加入的语句是____【9】____"}),
        // 10
        fillIn({"10.如果类B继承了类A，则称类A为类B的基类，类B称为类A的____【10】____"}),
        // 11
        fillIn({"11.将x+y中的+运算符用友元函数重载应写为____【11】____"}),
        // 12: blanks [12] to [14], each on a line of its own; the object is "al", letter l.
        fillIn({
            "12.已知程序的结果为1 2 3，请填空",
            "include<iostream.h>",
            "template<class T>",
            "class A",
            "{",
            "public:",
            "T x,y,z;",
            "void display(){cout< <x< <″″< <y< <″″< <z;}",
            "};",
            "void main()",
            "{",
            "A<int>al;",
            "____【12】____",
            "____【13】____",
            "____【14】____",
            "al.display();",
            "}",
        }),
        // 13: blank [15]
        fillIn({
            "13.下列程序段的输出结果是____【15】_____",
            "cout< <fixed< <509.123456789< <endl;",
        }),
    };
}

}  // namespace paper::p09
