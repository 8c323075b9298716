// Paper 1, fill-in questions 1 to 14. Both ways of reaching one show the same text.
#include "paper/p01/questions_parts.h"

namespace paper::p01 {

std::vector<QuestionText> fillInQuestions() {
    return {
        // 1: printed without a point after the number
        fillIn({"1栈和队列通常采用的存储结构是___[1]____。"}),
        // 2
        fillIn({"2.在程序设计阶段应该采取__[2]____和逐步求精的方法，把一个模块的功能逐步分解，细化为一系列具体的步骤，进而用某种程序设计语言写成程序。"}),
        // 3
        fillIn({"3.软件结构是以__[3]____为基础而组成的一种控制层次结构。"}),
        // 4
        fillIn({"4.数据库系统阶段的数据具有较高的独立性，数据独立性包括物理独立性和___[4]___两个含义。"}),
        // 5
        fillIn({"5.数据库保护分为：安全性控制、_____【5】________、并发性控制和数据的恢复。"}),
        // 6 (ends with a line break)
        fillIn({
            "6.____【6】______是一个C++程序执行的入口。",
            "#include<iostream.h>",
            "int main(){",
            "int x=4;",
            "do{",
            "cout<<(x-=3)<<endl;",
            "}while(--x);",
            "}",
            "",
        }),
        // 7
        fillIn({
            "7.有如下程序：",
            "#include<iostream.h>",
            "int main()",
            "{",
            "int a=5;",
            "int b=10;",
            "cout<<b+a++<<endl;",
            "}该程序运行后的输出结果是____【7】________。",
        }),
        // 8
        fillIn({"8.结构化程序设计的三种基本控制结构是顺序结构、选择结构和____【8】_______．"}),
        // 9 (ends with a line break): the open quote in the listing is printed so
        fillIn({
            "9.语句int *i;i=new int[10];,释放指针i的语句是___【9】_____ 。",
            "#include <iostream.h>",
            "int f(int);",
            "int main(){",
            "int i;",
            "for(i=0;i<5;i++)  cout<<f(i)<<\";",
            "return 0;",
            "}",
            "int f(int i){",
            "static int k=1;",
            "for(;i>0;i--)  k+=i;",
            "return k;",
            "}",
            "",
        }),
        // 10
        fillIn({"10.在C++中，一个函数重载另一个函数时，二者必须具有相同的___【10】____ 。"}),
        // 11
        fillIn({"11.在C++语言中每个类都有一个_____【11】_____指针，该指针指向正在调用成员函数的对象。"}),
        // 12
        fillIn({"12.设置虚基类的目的是____【12】____，通过_____【13】_____表示虚基类"}),
        // 13
        fillIn({
            "13.程序的结果为_____【14】_____",
            "#include″iostream.h″",
            "template<typename T>",
            "T total(T*data)",
            "{",
            "T s=0;",
            "while(*data)",
            "{",
            "s+=*data++;",
            "}",
            "return s;",
            "}",
            "int main()",
            "{int x[]={2,4,6,8,0,12,14,16,18};",
            "cout < < total(x);",
            "return 0;",
            "cout< < endl;}",
        }),
        // 14: \n is a backslash and n, not a line break
        fillIn({"14.语句cout< <'\\n'还可表示为_____【15】_____."}),
    };
}

}  // namespace paper::p01
