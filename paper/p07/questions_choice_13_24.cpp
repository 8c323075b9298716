// Paper 7, choice questions 13 to 24: expressions, statements, arrays,
// functions and classes. A jump puts two options on a line (15 runs each
// option over several lines of code); stepping shows the same stem and
// listing with option lines of its own.
#include "paper/p07/questions_parts.h"

namespace paper::p07 {

// Returns choice questions 13 to 24 as twelve records in question order. Each record holds common
// lines, the stem and any listing that both ways of reaching the question show, then the option
// lines for a jump and for stepping. Every record here sets .nav. Listing text such as "< <", "=
// =", "runc" and "whoile" is displayed question content, not compiled code, so it stays exactly as
// written, spaces included. Example: question 23's stepped options put "(A)(5)" and "(B)(6)" on
// one line with fixed spacing, while the jump line spaces them unevenly.
std::vector<QuestionText> choiceQuestions13To24() {
    return {
        // 13: (a+b)<c is 21<12, false, so the whole && is 0.
        choice({
            .common = {"13.设int a=10,b=11,c=12;,表达式(a+b)<c&&b= =c的值是（）。"},
            .jump = {
                "(A)2  (B) 0",
                "(C)-2   (D)1",
            },
            .nav = {
                "(A)2       (B)0",
                "(C)-2      (D)1",
            },
        }),
        // 14
        choice({
            .common = {"14.下列描述正确的是（）"},
            .jump = {
                "(A) 表示m>n为true或m<n为true的表达式为m>n&&m<n  (B) switch 语句结构中必须有default语句",
                "(C) if 语句结构中必须有else语句  (D)若至少有一个操作数为true，则包含“||”运算符的表达式为true",
            },
            .nav = {
                "(A)表示m>n为true或m<n为true的表达式为m>n&&m<n",
                "(B)switch 语句结构中必须有default语句",
                "(C)if 语句结构中必须有else语句",
                "(D)若至少有一个操作数为true，则包含“||”运算符的表达式为true",
            },
        }),
        // 15: each option a fragment of several lines; stepping writes them
        // otherwise, with indented bodies.
        choice({
            .common = {"15.下列语句中不是死循环的是（）"},
            .jump = {
                "(A)int i=10",
                "whoile",
                "{",
                "i--;",
                "if(i==1)break;",
                "\u3000\u3000(B)for(int i=1;i<10;i++)",
                "{",
                "i--",
                "}",
                "(C) int i=0;",
                "do{",
                "i++",
                "}while(i> =0);",
                " (D)int i=1;",
                "for(;;)i=i+1;",
            },
            .nav = {
                "(A)int i=10;",
                "       while(1)",
                "       {",
                "            i--;",
                "            if(i==1) break;",
                "(B)for(int i=1;i<10;i++)",
                "        {",
                "            i--",
                "        }",
                "(C)int i=0;",
                "       do{",
                "            i++;",
                "       }while(i> =0);",
                " (D)int i=1;",
                "       for(;;)i=i+1;",
            },
        }),
        // 16: "bteak" stands as printed.
        choice({
            .common = {"16.下面关于bteak语句的描述中，不正确的是（）"},
            .jump = {
                "(A) break语句可用于循环体内    (B) bteak语句在for循环语句中可以出现多次",
                "(C) break语句在switch语句中可以出现多次  (D)break语句可用于if条件判断语句内",
            },
            .nav = {
                "(A)break语句可用于循环体内",
                "(B)bteak语句在for循环语句中可以出现多次",
                "(C)break语句在switch语句中可以出现多次",
                "(D)break语句可用于if条件判断语句内",
            },
        }),
        // 17: a jump writes "Ｃ＋＋" full-width, stepping "C++".
        choice({
            .common = {"17.下面关于数组的描述错误的是（）。"},
            .jump = {
                "(A)在Ｃ＋＋语言中数组的名字就是指向该数组第一个元素的指针    (B)长度为n的数组，下标的范围是0~n-1",
                "(C)数组的大小必须在编译时确定     (D) 数组只能通过值参数和引用参数两种方式传递给函数",
            },
            .nav = {
                "(A)在C++语言中数组的名字就是指向该数组第一个元素的指针",
                "(B)长度为n的数组，下标的范围是0~n-1",
                "(C)数组的大小必须在编译时确定",
                "(D)数组只能通过值参数和引用参数两种方式传递给函数",
            },
        }),
        // 18: line ⑤ assigns to the pointer itself.
        choice({
            .common = {
                "18.下面程序错误的语句是（）。",
                "①#include<iostream.h>",
                "②void main()",
                "③{",
                "④int *p=new int[1];",
                "⑤p=9",
                "⑥cout< <*p< <endl;",
                "⑦delete[]p;",
                "⑧}",
            },
            .jump = {
                "(A) ④  (B) ⑤",
                "(C) ⑥  (D) ⑦",
            },
            .nav = {
                "(A)④       (B)⑤",
                "(C)⑥       (D)⑦",
            },
        }),
        // 19
        choice({
            .common = {"19.下面的哪个选项不能作为函数的返回类型（）。"},
            .jump = {
                "(A)void   (B) int",
                "(C) new  (D) long",
            },
            .nav = {
                "(A)void      (B)int",
                "(C)new       (D)long",
            },
        }),
        // 20
        choice({
            .common = {"20.不能作为重载函数的调用依据是（）。"},
            .jump = {
                "(A)参数个数  (B) 参数类型",
                "(C)函数类型   (D) 函数名称",
            },
            .nav = {
                "(A)参数个数      (B)参数类型",
                "(C)函数类型      (D)函数名称",
            },
        }),
        // 21: read as meant, func(5) is 5+4+3+2+1+1 = 16.
        choice({
            .common = {
                "21.下列程序的输出结果为（）。",
                "#include<iostream.h>",
                "int func(int n)",
                "{",
                "if(n<1)return 1;",
                "else return n+runc(n-1)",
                "return 0;",
                "}",
                "void main()",
                "{",
                "cout< <func(5)< <endl;",
                "}",
            },
            .jump = {
                "(A) 0     (B)10",
                "(C) 15      (D)16",
            },
            .nav = {
                "(A)0       (B)10",
                "(C)15      (D)16",
            },
        }),
        // 22: the first option line ends with a blank.
        choice({
            .common = {"22.在C++语言中，数据封装要解决的问题是（）。"},
            .jump = {
                "(A) 数据的规范化     (B) 便于数据转换 ",
                "(C)避免数据丢失      (D)防止不同模块之间数据的非法访问",
            },
            .nav = {
                "(A)数据的规范化",
                "(B)便于数据转换",
                "(C)避免数据丢失",
                "(D)防止不同模块之间数据的非法访问",
            },
        }),
        // 23: every listing line carries its number.
        choice({
            .common = {
                "23.以下程序中，错误的行为（）。",
                "(1)#include<iostream.h>",
                "(2)class A",
                "(3){",
                "(4)public:",
                "(5)  int n=2;",
                "(6)~A(int val){cout< <val< <endl;}",
                "(7)~A(){};",
                "(8)};",
                "(9)void main()",
                "(10){",
                "(11)A a(0);",
                "(12)}",
            },
            .jump = {
                "(A) (5)          (B)(6)",
                "(C)(7)    (D)(11)",
            },
            .nav = {
                "(A)(5)       (B)(6)",
                "(C)(7)       (D)(11)",
            },
        }),
        // 24: (B) joins its clauses with "。".
        choice({
            .common = {"24.对类的构造函数和析构函数描述正确的是（）"},
            .jump = {
                "(A)构造函数可以重载，析构函数不能重载     (B)构造函数不能重载。析构函数可以重载",
                "(C)构造函数可以重载，析构函数也可以重载   (D)构造函数不能重载，析构函数也不能重载",
            },
            .nav = {
                "(A)构造函数可以重载，析构函数不能重载",
                "(B)构造函数不能重载。析构函数可以重载",
                "(C)构造函数可以重载，析构函数也可以重载",
                "(D)构造函数不能重载，析构函数也不能重载",
            },
        }),
    };
}

}  // namespace paper::p07
