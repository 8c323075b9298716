// Paper 7, fill-in questions 1 to 14. Each shows the same text whichever way
// it is reached; 8 and 10 are a stem and a listing, the others one line.
#include "paper/p07/questions_parts.h"

namespace paper::p07 {

std::vector<QuestionText> fillInQuestions() {
    return {
        // 1
        fillIn({"1.数据结构分为逻辑结构与存储结构，线性链表属于__【1】___。"}),
        // 2
        fillIn({"2.在面向对象方法中，类之间共享属性和操作的机制称为___【2】____。"}),
        // 3
        fillIn({"3.耦合和内聚是评价模块独立性的两个主要标准，其中____【3】_____反映了模块内各成分之间的联系。"}),
        // 4
        fillIn({"4.一个项目具有一个项目主管，一个项目主管可管理多个项目，则实体“项目主管”与实体“项目”的联系属于___【4】_____的联系。"}),
        // 5: no separator after the blank.
        fillIn({"5.数据库设计分为以下6个设计阶段：需求分析阶段、__【5】____逻辑设计阶段、物理设计阶段、实施阶段、运行和维护阶段。"}),
        // 6: a blank before the marker, no full stop at the end.
        fillIn({"6.开发一个C++语言程序的步骤通常包括编辑、 ____【6】______、链接、运行和调试"}),
        // 7: a++ gives 1, --b gives 1.
        fillIn({"7.已知int a=1,b=2;，则表达式a+++--b的值为____【7】______。"}),
        // 8: the body runs with i at 8, 6, 4 and 2, so num ends at 4.
        fillIn({
            "8.以下程序的输出结果是____【8】______。",
            "#include<iostream.h>",
            "void main()",
            " {",
            " int num=0,i=8;",
            " do{",
            "  i--",
            "  num++;",
            " }while(--i)",
            "  cout< <num< <endl;",
            " }",
        }),
        // 9
        fillIn({"9.使用new和delete两个运算符进行的分配为_____【9】_______存储分配。"}),
        // 10: x is 5 and y keeps its default 0.
        fillIn({
            "10.以下程序的输出结果是_____【10】_______。",
            "#include<iostream.h>",
            " void fun(int x=0,int y=0)",
            "  {",
            "cout< <x< <y;",
            "}",
            " void main()",
            " {",
            " fun(5)",
            "}",
        }),
        // 11: blanks [11] and [12].
        fillIn({"11.在C++语言中，访问一个对象的成员所用的运算符是_____【11】_______，访问一个指针所指向的对象的成员所用的运算符是_____【12】_______。"}),
        // 12
        fillIn({"12.C++语言支持的两种多态性分别是编译时的多态性和_____【13】_______的多态性。"}),
        // 13
        fillIn({"13.重载的运算符保持其原有的_____【14】_______、优先级和结合性不变。"}),
        // 14
        fillIn({"14.cout.put('A');，还可以表示为_____【15】_______。"}),
    };
}

}  // namespace paper::p07
