// Paper 9, choice questions 13 to 24: program structure, expressions, arrays and
// pointers, short programs, classes and derivation. The listings keep their
// printing faults ("< <", ″ for quotes, "Private:", "al.setc()'"): the texts are
// shown as printed. From 14 on, stepping lays the options out its own way.
#include "paper/p09/questions_parts.h"

namespace paper::p09 {

std::vector<QuestionText> choiceQuestions13To24() {
    return {
        // 13: the same text both ways.
        choice({
            .common = {"13.以下叙述中正确的是（）。"},
            .jump = {
                "(A)构成C++语言程序的基本单位是类",
                "(B)可以在一个函数中定义另一个函数",
                "(C)main（）函数必须放在其他函数之前",
                "(D)所有被调用的函数一定要在调用之前进行定义",
            },
        }),
        // 14: the first line ends with a blank; the constant has no semicolon.
        choice({
            .common = {
                "14.已知有定义 ",
                "const int D=5",
                "int i=1;",
                "double f=0.32;",
                "char c=15;",
                "则下列选项错误的是",
            },
            .jump = {
                "(A)++i  (B)D--",
                "(C)c++  (D)--f",
            },
            .nav = {
                "(A)++i    (B)D--",
                "(C)c++    (D)--f",
            },
        }),
        // 15: two ideographic spaces in the answer bracket.
        choice({
            .common = {
                "15.以下程序输出的结果是（\u3000\u3000）。",
                "#include<iostream.h>",
                "void reverse(int a[],int n)",
                "{ int i,t;",
                "for(i=0;i<n/2;i++)",
                "{ t=a[i];a[i]=a[n-1-i];a[n-1-i]=t;",
                "}",
                "void main()",
                "{ int b[10]={1,2,3,4,5,6,7,8,9,10};int i,s=0;",
                "reverse(b,8);",
                "for(i=6;i<10;i++)s+=b[i];",
                "cout< <s;",
                "}",
            },
            .jump = {
                "(A)22   (B)10",
                "(C)34  (D)30",
            },
            .nav = {
                "(A)22    (B)10",
                "(C)34    (D)30",
            },
        }),
        // 16: the condition to fill is six underscores; the last option line ends with a blank.
        choice({
            .common = {
                "16.下面程序的功能是把316表示为两个加数的和，使两个加数分别能被13和11整除，在划线入应填入的选项是（）。",
                "#include<iostream.h>",
                "void main()",
                "{",
                "int i=0,j,k;",
                "do{i++;k=316-13*i;}while(______);",
                "j=k/11;",
                "cout< <″316=13″< <i< <″+11*″< <j;",
                "}",
            },
            .jump = {
                "(A)k/11   (B)k%11",
                "(C)k/11==0   (D)k%11==0 ",
            },
            .nav = {
                "(A)k/11    (B)k%11",
                "(C)k/11==0    (D)k%11==0",
            },
        }),
        // 17: the stem and the first option line end with a blank.
        choice({
            .common = {"17.设有数组定义：char array[]=″China″;,则数组array所占的空间为（）。 "},
            .jump = {
                "(A)4个字节   (B)5个字节 ",
                "(C)6个字节    (D)7个字节",
            },
            .nav = {
                "(A)4个字节    (B)5个字节",
                "(C)6个字节    (D)7个字节",
            },
        }),
        // 18: ≦ (U+2266) in the range, an ASCII bracket on the third line, "A[P-A]" in capitals.
        choice({
            .common = {
                "18.若已定义：（）。",
                "int a[]={0,1,2,3,4,5,6,7,8,9}, *p=a,i;",
                "其中0≦i≦9则对a数组元素不正确的引用是(  )。",
            },
            .jump = {
                "(A) A[P-A]    (B) *(&a[i])",
                "(C) p[i]  (D) a[10]",
            },
            .nav = {
                "(A) A[P-A]      (B) *(&a[i])",
                "(C) p[i]      (D) a[10]",
            },
        }),
        // 19: a jump ends option (A) with a comma that stepping leaves off.
        choice({
            .common = {
                "19.以下程序的输出结果是（）。",
                "#include<iostream.h>",
                "void main()",
                "{ int x=1,y=3;",
                "cout< <x++< <″,″;",
                "{ int x=0;x+=y*2;",
                "cout< <x< <″,″< <y< <″,″;",
                "}",
                "cout< <x< <″,″< <y;",
                "}",
            },
            .jump = {
                "(A) 1,6,3,1,3,    (B)1,6,3,6,3",
                "(C)1,6,3,2,3   (D)1,7,3,2,3",
            },
            .nav = {
                "(A) 1,6,3,1,3    (B)1,6,3,6,3",
                "(C)1,6,3,2,3    (D)1,7,3,2,3",
            },
        }),
        // 20: "'\0'" is a backslash and a zero, shown as written.
        choice({
            .common = {
                "20.函数 fun的返回值是（）。",
                "fun(char *a,char *b)",
                "{",
                "int num=0,n=0;",
                "while(* (a+num)!='\\0')num++;",
                "while(b[n]){ *(a+num)=b[n];num++;n++;}",
                "return num;",
                "}",
            },
            .jump = {
                "(A)字符串a的长度    (B)字符串b的长度",
                "(C)字符串a和b的长度之差   (D)字符串a和b的长度之和",
            },
            .nav = {
                "(A)字符串a的长度",
                "(B)字符串b的长度",
                "(C)字符串a和b的长度之差",
                "(D)字符串a和b的长度之和",
            },
        }),
        // 21
        choice({
            .common = {
                "21.下面程序输出的结果是（）。",
                "#include<iostream.h>",
                "void main()",
                "{ int i;",
                "int a[3][3]={1,2,3,4,5,6,7,8,9};",
                "for(i=0;i<3;i++)",
                "cout< <a[2-i][i]< <″″;",
                "}",
            },
            .jump = {
                "(A)1 5 9   (B)7 5 3",
                "(C)3 5 7  (D)5 9 1",
            },
            .nav = {
                "(A)1 5 9    (B)7 5 3",
                "(C)3 5 7    (D)5 9 1",
            },
        }),
        // 22: indented lines, the object "al" with the letter l.
        choice({
            .common = {
                "22.下面程序的结果为（）",
                "#include<iostream.h>",
                " int c;",
                " class A",
                "  {",
                "  Private:",
                "int a",
                "static int b;",
                "public:",
                " A(){A=0;C=0;}",
                "void seta(){a++;}",
                "void setb(){b++;}。",
                "void setc(){c++;}",
                "void display(){cout< <a< < ″″ < <b< < ″″< <c;}",
                "};",
                "int A::b=0;",
                "void main()",
                "{",
                "A al,a2;",
                "al.seta();",
                "al.setb();",
                "al.setc()'",
                "a2.seta();",
                "a2.setb();",
                "a2.setc();",
                "a2.display();",
                "}",
            },
            .jump = {
                "(A)1 2 1        (B)1 2 2",
                "(C)1 1 2    (D)2 2 2",
            },
            .nav = {
                "(A)1 2 1    (B)1 2 2",
                "(C)1 1 2    (D)2 2 2",
            },
        }),
        // 23: (A) and (B) on lines of their own, (B) after four blanks.
        choice({
            .common = {"23.下列描述中哪个是正确的（）。"},
            .jump = {
                "(A) 私有派生的子类无法访问父类的成员",
                "    (B)类A的私有派生子类的派生类C无法初始化其祖类A对象的属性，因为类A的成员对类C是不可访问的",
                "(C)私有派生类不能作为基类派生子类   (D)私有派生类的所有子孙类将无法继续继承该类的成员",
            },
            .nav = {
                "(A)私有派生的子类无法访问父类的成员",
                "(B)类A的私有派生子类的派生类C无法初始化其祖类A对象的属性，因为类A的成员对类C是不可访问的",
                "(C)私有派生类不能作为基类派生子类",
                "(D)私有派生类的所有子孙类将无法继续继承该类的成员",
            },
        }),
        // 24: a jump indents (B) and (C) and ends (A) and (B) with a blank.
        choice({
            .common = {"24.下列关于构造函数说法不正确的是（）。"},
            .jump = {
                "(A)构造函数必须与类同名 ",
                "   (B)构造函数可以省略不写 ",
                "  (C)构造函数必须有返回值",
                "(D)在构造函数中可以对类中的成员进行初始化",
            },
            .nav = {
                "(A)构造函数必须与类同名",
                "(B)构造函数可以省略不写",
                "(C)构造函数必须有返回值",
                "(D)在构造函数中可以对类中的成员进行初始化",
            },
        }),
    };
}

}  // namespace paper::p09
