// Paper 2, fill-in questions 1 to 13. Question 12 holds blanks [12] to [14],
// so question 13 holds [15]. Markers use [n] in questions 1 to 4 and 【n】
// from question 5 on.
#include "paper/p02/questions_parts.h"

namespace paper::p02 {

std::vector<QuestionText> fillInQuestions() {
    return {
        fillIn({"1.常用的内部排序方法有插入排序、___[1]____和选择排序等。"}),
        fillIn({"2.在循环队列中，当队列中的元素已经占满了全部存储空间时，如果再进行入队运算，就会发生___[2]___现象。"}),
        fillIn({"3.___[3]___是一种信息隐蔽技术，它使对象的使用者只能通过接口来访问该对象。"}),
        fillIn({"4.为了便于对照检查，测试用例应由输入数据和预期的___[4]___两部分组成。"}),
        // One blank after the number, and a full stop after the ideographic one.
        fillIn({"5. ___【5】___是从二维表列的方向进行的运算。."}),
        fillIn({"6.内联函数是通过 ___【6】___,在调用处把函数体的代码展开来实现的。"}),
        fillIn({
            "7.以下程序的输出结果是______【7】________;",
            "  # include<iostream.h>",
            "  void main()",
            " {",
            " int a=0;",
            " a+=(a=8);",
            " cout< <a;",
            " }",
        }),
        // The listing as the paper prints it: "derivel", "derives", a missing '#' and ':'.
        fillIn({
            "8.以下程序的执行结果为______【8】_______。",
            " include<iostream>",
            "  using namespace std;",
            "  class base",
            "  {",
            " public:",
            " virtual void who()",
            "{",
            "cout< <″base class″< <endl;",
            " }",
            "};",
            "class derivel:public base",
            " {",
            "public ",
            "void who()",
            "{",
            "cout<<″derivel class″<<endl;",
            "}",
            "};",
            "class derive2:public base",
            "{",
            "public:",
            "void who()",
            "{",
            "cout< <″derive2 class″< <endl;",
            "}",
            "};",
            "void main()",
            "{",
            "base obj1,*p;",
            "derives obj2;",
            "derive2 obj3;",
            "p=&obj1;",
            "p->who();",
            "p=&obj2;",
            "p->who();",
            "p=&obj3;",
            "p->who();",
            "}",
        }),
        fillIn({"9.在类体中定义的成员函数，即使没有使用关键字inline说明，默认也是_____【9】______函数。"}),
        fillIn({"10.多重继承中，若派生类的多个基类有共同的基类，会产生___【10】____问题，可用虚基类解决。"}),
        fillIn({"11.operator是运算符重载时使用的关键字，它与重载的运算符一起组成运算符函数名，作为类成员的运算符函数一般应声明为___【11】___。"}),
        fillIn({"12.___【12】___是一类相关函数的模型或样板，这些函数的___【13】___形式相同，只是所针对的___【14】___不同。"}),
        fillIn({"13.平时常用的cin>>输入属于___【15】___输入。"}),
    };
}

}  // namespace paper::p02
