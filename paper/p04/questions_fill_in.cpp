// Paper 4, fill-in questions 1 to 15, one blank each: fill-in j carries [j].
// Markers use [n] in questions 1 to 6 and 【n】 from question 7 on.
#include "paper/p04/questions_parts.h"

namespace paper::p04 {

std::vector<QuestionText> fillInQuestions() {
    return {
        // 1
        fillIn({"1.常用的黑箱测试有等价分类法、___[1]____ 、因果图法和错误推测法4种。"}),
        // 2
        fillIn({"2.测试的目的是暴露错误，评价程序的可靠性；而 __[2]_____ 的目的是发现错误的位置并改正错误。"}),
        // 3
        fillIn({"3.软件维护活动包括以下几类：改正性维护、适应性维护、 ___[3]_____ 维护和预防性维护。"}),
        // 4
        fillIn({"4.在面向对象的设计中，用来请求对象执行某一处理或回答某些信息的要求称为 ___[4]_____ 。"}),
        // 5: the line ends with a blank.
        fillIn({"5.关键字ASC和DESC分别表示____[5]____的含义。 "}),
        // 6
        fillIn({"6.C++语言中表示双精度浮点数的关键字是___[6]_____。"}),
        // 7: the statement as printed ("cl", "c3=1=").
        fillIn({
            "7.执行下列语句后，c3中的值为___【7】_____。",
            "int cl=1,c2=2,c3;c3=1=1.0/c2*c1;",
        }),
        // 8: a jump puts a blank after "8."; stepping does not.
        fillIn(
            {
                "8. 若从键盘输入70，则以下程序输出的结果是___【8】______。",
                "#include<iostream.h>",
                "   void main()",
                "{  int a;cin> >a;",
                "if(a>50)cout< <a;",
                "    if(a>40)cout< <a;",
                "if(a>30)cout< <a;}",
            },
            {{1, "8.若从键盘输入70，则以下程序输出的结果是___【8】______。"}}),
        // 9
        fillIn({
            "9.以下程序的输出结果是____【9】_____。",
            "#include<iostream.h>",
            "    void main()",
            "    { char s[]=″abcdef″;s[3]='\\0';",
            "   cout< <s< <endl;}",
        }),
        // 10: no closing "。" on the stem; the seventh line ends with a blank.
        fillIn({
            "10.以下程序运行后的输出结果是___【10】____",
            "#include<iostream.h>",
            " void fun(int x,int y)",
            " { x=x+y;y=x+y;x=x-y;",
            "  cout< <x< <″,″< <y< <″,″;}",
            "void main()",
            "{ int x=2,y=3;fun(x,y); ",
            "cout< <x< <″,″< <y< <endl;}",
        }),
        // 11
        fillIn({"11.常数据成员和静态数据成员在使用前共同的要求是要进行____【11】______。"}),
        // 12
        fillIn({"12.类test的析构函数是___【12】____。"}),
        // 13
        fillIn({"13.表达式x.operator+(y.operator++(0))还可以写成___【13】____。"}),
        // 14
        fillIn({"14.要采用“cin,cout”进行输入输出时，必须包含的头文件是___【14】____。"}),
        // 15
        fillIn({"15.构造函数是和___【15】____同名的函数。"}),
    };
}

}  // namespace paper::p04
