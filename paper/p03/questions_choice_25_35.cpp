// Paper 3, choice questions 25 to 35: operator overloading, then short
// programs read line by line (pointers, streams, macros, statics).
#include "paper/p03/questions_parts.h"

namespace paper::p03 {

// Builds the eleven records for choice questions 25 to 35, in rising order, as a new vector on
// each call. questions() lists this builder third among the four it hands to inPlaceOrder, after
// the 13-to-24 builder and before fillInQuestions. As in the 13-to-24 builder, each record pairs
// .common lines with a .jump and a .nav option layout. Question 31 sets no .nav and so leaves it
// at its default.
std::vector<QuestionText> choiceQuestions25To35() {
    // Element k is question 25 + k. In 28 the listing sits in .common between the stem and its
    // closing line, so both layouts share it and only the options differ. 25, 26, 28 and 34 give
    // each option its own nav line, while 27, 30, 32, 33 and 35 keep pairs and change only
    // spacing. In 29 the nav option (D) differs from the jump text by one letter. The review entry
    // for 29 repeats the jump lines, with "efgn", as its own lines rather than reading these. In
    // 32 the doubled backslashes leave the listing with single backslashes, so the string shows as
    // \ta\018bc and the loop test shows '\0'. The review's count of six characters refers to that
    // string.
    return {
        // 25
        choiceText({
            .common = {"25.下面关于成员函数重载运算符和友元函数重载运算符相同的是（）"},
            .jump = {
                "(A)成员函数和友元函数可重载的运算符是不相同的  (B) 成员函数和友元函数重载运算符时都需要用到this指针",
                "(C) 成员函数和友元函数重载运算符时都需要声明为公有的   (D)成员函数和友元函数重载运算符时的参数可能是相同的",
            },
            .nav = {
                "(A)成员函数和友元函数可重载的运算符是不相同的",
                "(B)成员函数和友元函数重载运算符时都需要用到this指针",
                "(C)成员函数和友元函数重载运算符时都需要声明为公有的",
                "(D)成员函数和友元函数重载运算符时的参数可能是相同的",
            },
        }),
        // 26
        choiceText({
            .common = {"26.下列运算只能用友元函数重载的是（）。"},
            .jump = {
                "(A) < <，> >   (B) new,delete",
                "(C) ++,--  (D) ，",
            },
            .nav = {
                "(A)< <，> >",
                "(B)new,delete",
                "(C)++,--",
                "(D)，",
            },
        }),
        // 27: stepping closes the gap before (B) a little.
        choiceText({
            .common = {
                "27.执行下面的程序段后，变量K中的值为（）。",
                "#include<iostream.h>",
                "void main()",
                "{  int k=3,s[2];",
                "s[0]=k;k=s[1]*10;",
                "cout< <k;}",
            },
            .jump = {
                "(A)不定值  (B)33",
                "(C)30    (D)10",
            },
            .nav = {
                "(A)不定值 (B)33",
                "(C)30    (D)10",
            },
        }),
        // 28: the stem closes after the listing.
        choiceText({
            .common = {
                "28.关于语句",
                "include<iostream>",
                "using namespace std;",
                "void main()",
                "{  cout< <100.8989663< <'';",
                "cout< <fixed< <100.8989663< <'';",
                "cout< <scientific< <100.8989663< <'';}",
                "r的输出结果为（）",
            },
            .jump = {
                "(A)100.899 100.898966 1.008990e+002    (B) 100.8989663  100.898966  1.008990e+002",
                "(C) 100.899  100.898966  1.008989e+002   (D)100.899  100.8989663  1.008989e+002",
            },
            .nav = {
                "(A)100.899 100.898966 1.008990e+002",
                "(B) 100.8989663  100.898966  1.008990e+002",
                "(C) 100.899  100.898966  1.008989e+002",
                "(D)100.899  100.8989663  1.008989e+002",
            },
        }),
        // 29: only stepping shows option (D) as "efgh"; a jump keeps the misprint "efgn".
        choiceText({
            .common = {
                "29.以下程序的结果是（）。",
                "#include<iostream.h>",
                "void main()",
                "{  char *p=″abcdefgh″,*r;",
                "long *q;",
                "q=(long*)p;",
                "q++;",
                "r=(char*)q;",
                "cout< <r< <endl;}",
            },
            .jump = {
                "(A) defg",
                "(B)cdef",
                "(C) ghab",
                "(D) efgn",
            },
            .nav = {
                "(A) defg",
                "(B) cdef",
                "(C) ghab",
                "(D) efgh",
            },
        }),
        // 30
        choiceText({
            .common = {
                "30.以下程序的输出结果是（）：",
                "include<iostream.h>",
                "  void main()",
                "  {  char c='z';”",
                "  cout< < c-25;}",
            },
            .jump = {
                " (A) 97  　(B)Z",
                "(C)z-25　　 (D)z",
            },
            .nav = {
                "(A)97       (B)Z",
                "(C)z-25     (D)z",
            },
        }),
        // 31: the same text both ways.
        choiceText({
            .common = {
                "31.有以下程序（）",
                "#include<iostream.h>",
                "struct STU",
                " { char num[10];",
                "   float score[3];};",
                "   void main()",
                "  {struct STU s[3]={{″20021″,90,95,85},",
                "{″20022″,95,80,75},",
                "{″20023″,100,95,90}},*p=s;",
                "int i;",
                "float sum=0;",
                "for(i=0;i<3;i++)",
                "sum=sum+p->score[i];",
                "cout< <sum;}",
                "程序运行后的输出结果是（）",
            },
            .jump = {
                "(A)260     (B)270",
                "(C)280    (D)285",
            },
        }),
        // 32: the escapes are shown as written.
        choiceText({
            .common = {
                "32.下面程序段中，for循环的执行次数是（）",
                "char *s=″\\ta\\018bc″;",
                "for(;*s!='\\0';s++)cout< <″*″;",
            },
            .jump = {
                "(A)9      (B) 5 ",
                "(C)6     (D)7",
            },
            .nav = {
                "(A)9       (B)5",
                "(C)6     (D)7",
            },
        }),
        // 33
        choiceText({
            .common = {
                "33.以下程序段的执行结果为（）",
                "#include<iostream.h>",
                "  #define PLUS(X,Y)X+Y",
                "  void main()",
                "    {  int x=1,y=2,z=3,sum;",
                "  sum=PLUS(x+y,z)*PLUS(y,z);",
                "  cout< <″SUM=″< <sum;",
                "  cout< <endl;}",
            },
            .jump = {
                "(A)SUM=9    (B)SUM=12  ",
                "(C)SUM=18    (D)SUM=30",
            },
            .nav = {
                "(A)SUM=9      (B)SUM=12",
                "(C)SUM=18     (D)SUM=30",
            },
        }),
        // 34
        choiceText({
            .common = {
                "34.下列程序的运行结果是（） ",
                "#include<iostream.h>",
                "void fun(int *a,int*b)",
                "{   int*k;",
                "k=a;a=b;b=k;}",
                "void main()",
                "{  int a=2004,b=9,*x=&a,*y=&b;",
                "fun(x,y);",
                "cout< <a< <″″< <b< <endl;}",
            },
            .jump = {
                "(A)2004  9　　(B)9  2004",
                "(C) 0  0    (D) 编译时出错",
            },
            .nav = {
                "(A)2004  9",
                "(B)9  2004",
                "(C)0  0",
                "(D)编译时出错",
            },
        }),
        // 35: the listing keeps its stray "(".
        choiceText({
            .common = {
                "35.以下程序的输出结果是（）。",
                "#include<iostream.h>",
                "int f()",
                "{  static int i=0;",
                "int s=1;",
                "s+=i;i++;",
                "return s;}",
                "void main()",
                "{   int i, a=0;(",
                "for(i=0;i<5;i++)a+=f();",
                "cout< <a;}",
            },
            .jump = {
                "(A) 20  (B) 24",
                "(C)25  (D)15",
            },
            .nav = {
                "(A)20       (B)24",
                "(C)25       (D)15",
            },
        }),
    };
}

}  // namespace paper::p03
