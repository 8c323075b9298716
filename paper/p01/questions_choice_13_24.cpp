// Paper 1, choice questions 13 to 24: operators, statements, arrays, functions and classes.
#include "paper/p01/questions_parts.h"

namespace paper::p01 {

// Returns the texts of choice questions 13 to 24 in question order. questions() joins this vector
// after questions 1 to 12, and each question's key is taken from the same position in the paper's
// key string, so moving an entry here would pair its text with another question's key. The lines
// reproduce the printed paper, including its full-width punctuation, odd spacing and quote marks,
// so they are kept exactly as they stand.
std::vector<QuestionText> choiceQuestions13To24() {
    // Each choice() call puts the common lines in front of both layouts. For 13, a click on its
    // number shows three lines, the stem and two option rows, while 上一题/下一题 show five, the stem
    // and one option each. For 14, the listing expands sum(1+2,3) to 1+2*3, so x is 7 and the
    // answer is (C), the 14th letter of the key string; its jump text holds the eight common lines
    // plus two option rows. In 21 only test( ) is illegal, so one call fails and the answer is
    // (B), the 21st letter.
    return {
        // 13: a jump writes (A)'s :: with full-width colons
        choice({
            .common = {"13.C++中运算符优先级由高到低排列正确的是（）。"},
            .jump = {
                "(A)：：++ +||     (B) < * ||，",
                "(C) sizeof% + ::      (D) ,&& new sizeof",
            },
            .nav = {
                "(A)::++ +||",
                "(B) < * ||，",
                "(C) sizeof% + ::",
                "(D) ,&& new sizeof",
            },
        }),
        // 14: the include line quotes with ″ (U+2033) on a jump
        choice({
            .common = {
                "14.下面程序的运行结果是（）",
                "#include ″iostream.h″",
                "#define sum(a,b)a*b",
                "void main( )",
                "{int x;",
                "x=sum(1+2,3);",
                "cout<<x;",
                "}",
            },
            .jump = {
                "(A)0     (B)9",
                "(C)7   (D) 5",
            },
            .nav = {
                "(A)0     (B)9",
                "(C)7     (D)5",
            },
            .navLines = {{2, "#include “iostream.h”"}},
        }),
        // 15: (D) with full-width semicolons, as printed
        choice({
            .common = {"15.以下for语句中不是死循环的是（）"},
            .jump = {
                "(A)for(int i=0;i<1;++i);     (B)for(int i=0;;++i);",
                "(C) for(int i=1;i>0;++i);      (D)for(；；)；",
            },
            .nav = {
                "(A)for(int i=0;i<1;++i);",
                "(B)for(int i=0;;++i);",
                "(C) for(int i=1;i>0;++i);",
                "(D)for(；；)；",
            },
        }),
        // 16
        choice({
            .common = {"16.关于continue语句叙述不正确的是（）。"},
            .jump = {
                "(A)continue语句用于循环体中，结束循环    (B) continue语句用于循环体中，它使执行流跳出循环体中尚未执行的语句，并进行下一循环判断",
                "(C)continue可以用于if语句中    (D)continue语句不能代替break语句",
            },
            .nav = {
                "(A)continue语句用于循环体中，结束循环",
                "(B) continue语句用于循环体中，它使执行流跳出循环体中尚未执行的语句，并进行下一循环判断",
                "(C)continue可以用于if语句中",
                "(D)continue语句不能代替break语句",
            },
        }),
        // 17: (C) and (D) end in full-width semicolons, as printed
        choice({
            .common = {"17.以下定义数组中错误的是（）。"},
            .jump = {
                "(A) int a[10];   (B) int a[2][20];",
                "(C)int a[20][]；    (D) int a[]；",
            },
            .nav = {
                "(A) int a[10];",
                "(B) int a[2][20];",
                "(C)int a[20][]；",
                "(D) int a[]；",
            },
        }),
        // 18: "< <" is how the paper prints <<
        choice({
            .common = {
                "18.下面程序的执行结果是（）。",
                "#include″iostream.h″",
                "void main( )",
                "{int*p,r;",
                "p=new int;",
                "*p=20;",
                "r=sizeof(*p);",
                "cout< <r< <endl;",
                "delete p;",
                "}",
            },
            .jump = {
                "(A) 程序错误    (B) 内存为20地址的大小",
                "(C) 20     (D) 4",
            },
            .nav = {
                "(A) 程序错误",
                "(B) 内存为20地址的大小",
                "(C) 20",
                "(D) 4",
            },
            .navLines = {{2, "#include“iostream.h”"}},
        }),
        // 19: circled line numbers; the last listing line starts with a blank
        choice({
            .common = {
                "19.下面程序错误的语句是（）。",
                "#include″iostream.h″",
                "① void main( )",
                "② {",
                "③  int A = 0;",
                "④ int & B;",
                "⑤  B=A;",
                "⑥  cout< < B;",
                "⑦  cout < < A;",
                " ⑧}",
            },
            .jump = {
                "(A) ②     (B) ③",
                "(C) ④  (D) ⑥",
            },
            .nav = {
                "(A) ②     (B) ③",
                "(C) ④     (D) ⑥",
            },
        }),
        // 20
        choice({
            .common = {
                "20.下列程序的输出结果是（）。",
                "#include″iostream″",
                "using namespace std;",
                "int Max(int a, int b)",
                "{",
                "if(a>b)",
                "return a;",
                "else",
                "return b;",
                "}",
                "void main( )",
                "{",
                "int m,n;",
                "m=10,n=5;",
                "int max=Max (m,n);",
                "cout< < max< <endl;",
                "}",
            },
            .jump = {
                "(A)10     (B) 程序有误",
                "(C)1     (D) 0",
            },
            .nav = {
                "(A) 10     (B) 程序有误",
                "(C) 1      (D) 0",
            },
        }),
        // 21: the calls start with a blank
        choice({
            .common = {
                "21.函数int test(int a,int b=1,int c=0),下列调用不合法的个数是（）",
                " test(0);",
                " test(0,0);",
                " test( );",
                " test(0,0,0);",
            },
            .jump = {
                "(A) 0    (B)1",
                "(C) 2      (D)3",
            },
            .nav = {
                "(A) 0      (B) 1",
                "(C) 2      (D) 3",
            },
        }),
        // 22
        choice({
            .common = {"22.C++语言中类定义中默认的访问权限是（）。"},
            .jump = {
                "(A) public   (B) protected",
                "(C) private    (D) default",
            },
            .nav = {
                "(A) public      (B) protected",
                "(C) private     (D) default",
            },
        }),
        // 23
        choice({
            .common = {"23.C++语言中关于构造函数的说法正确的是（）"},
            .jump = {
                "(A)构造函数的函数名不必和类名相同    (B) 构造函数只能有一个",
                "(C) 每个类必定有构造函数       (D)构造函数必有返回值",
            },
            .nav = {
                "(A)构造函数的函数名不必和类名相同",
                "(B) 构造函数只能有一个",
                "(C) 每个类必定有构造函数",
                "(D)构造函数必有返回值",
            },
        }),
        // 24: the stem ends in a blank; full-width parentheses and semicolons
        choice({
            .common = {"24.关于构造函数A（）拷贝构造函数正确的是。 "},
            .jump = {
                "(A)A（A*B）；       (B) A（AB）；",
                "(C)A（A&B）；     (D) A（A）；",
            },
            .nav = {
                "(A)A（A*B）；     (B)A（AB）；",
                "(C)A（A&B）；     (D)A（A）；",
            },
        }),
    };
}

}  // namespace paper::p01
