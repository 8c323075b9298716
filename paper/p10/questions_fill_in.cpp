// Paper 10, fill-in questions 1 to 12: the same text whichever way each is
// reached. Questions 6, 8 and 9 carry two blanks each; the listings keep the
// paper's misprints ("it", "rerurn", "returen", "puboic", "dl" for d1).
#include "paper/p10/questions_parts.h"

namespace paper::p10 {

std::vector<QuestionText> fillInQuestions() {
    return {
        // 1
        fillIn({"1.某二叉树中度为2的结点有18个，则该二叉树有__【1】__个叶子结。"}),
        // 2
        fillIn({"2.在面向对象方法中，类的实例称为__【2】_____。"}),
        // 3
        fillIn({"3.诊断和改正程序中错误的工作通常称为___【3】_____。"}),
        // 4: an ideographic full stop, then an ASCII one.
        fillIn({"4.在关系数据库中，把数据表示成二维表，每一个二维表称为___【4】___。."}),
        // 5
        fillIn({"5.问题处理方案的正确而完整的描述称为_【5】__。"}),
        // 6: blanks [6] and [7] on one line
        fillIn({
            "6.在下面函数的横线处填上适当的内容，使该函数能够利用递归方法求解字符串str的长度（不得使用系统提供的字符串处理函数）。",
            "int GetLen(char*str)",
            "{",
            "it_【6】_return_【7】_",
            "else rerurn 1+GetLen(str+1);",
            "}",
        }),
        // 7
        fillIn({
            "7.下列程序的输出结果是___【8】___。",
            "#include<iostream>",
            "#include<cstring>",
            "using namespace std",
            "void fun(const char *s,char &c){c=s[strlen(s)/2];}",
            "int main()",
            "{",
            "char str[]=″ABCDE″;",
            "char ch=str[1];",
            "fun(str,ch);",
            "cout< <ch;",
            "return 0;",
            "}",
        }),
        // 8: blanks [9] and [10], inside the class and outside it
        fillIn({
            "8.在下面程序的横线处填上适当的内容，使程序执行后输出结果为1/2005。",
            "#include<iostream>",
            "using namespace std;",
            "class Date",
            "{",
            "public:",
            "Date(int m=1,int y=0):month(m),year(y){}",
            "void Print(){cout< <month< <″/″< <year< <endl;}",
            "__【9】_____operator+(const Date&dl.const Date&d2);",
            "private",
            "int month,year;",
            "};",
            " _【10】_operator+(const Date&dl,const Date &d2)",
            "{",
            "int year,month;",
            "year=dl.year+d2.year;",
            "month=dl.month+d2.month;",
            "year+=(month-1)/12;",
            "month=(month-1)%12+1;",
            "return Date(month.year);",
            "}",
            "void main()",
            "{",
            "Date dl(3,2004),d2,d3(10);",
            "d2=d3+d1;",
            "d2.Print();",
            "}",
        }),
        // 9: blanks [11] and [12], the base-class lists of B and C
        fillIn({
            "9.在下面程序的横线处填上适当的内容，使程序执行后的输出结果为ABCD：",
            "#include<iostream>",
            "  using namespace std;",
            "  class A",
            "{",
            "  public:A(){cout< <'A';}",
            "};",
            "class B:_【11】_",
            "{",
            "public:B(){cout< <'B';}",
            "};",
            "class C:_【12】_",
            " {",
            " public;C(){cout< <'C'}",
            "  };",
            "  class D:public B,puboic C",
            "  {",
            "  public:D(){cout< <'D'}",
            " };",
            "void main(){D obj;}",
        }),
        // 10: the comma after true is ASCII.
        fillIn({
            "10.Staff类含有int型数据成员ID，两个Staff对象相等是指它们的ID相同。下面的函数重载了运算符==，它用来判断两个Staff对象是否相等，相等时返回true,否则返回false。请将横线处缺失部分补充完整。",
            "bool Staff::Staff==(const Staff &s)",
            "{",
            "returen(___【13】____)",
            "}",
        }),
        // 11
        fillIn({
            "11.以下函数模板max的功能是：返回数组a中最大元素的值。请将横线处缺失部分补充完整。",
            "template<typename T>T max(T a[],int n)",
            " { T m=a[0];",
            "  for(int i=1;i<n;i++)",
            "if(a[i]>m)__【14】___ ;",
            "return m;",
            "}",
        }),
        // 12: no full stop after the marker
        fillIn({
            "12.下面程序的执行结果是__【15】____",
            "#include<iostream>",
            " #include<iomanip>",
            " using namespace std;",
            "void main()",
            "{",
            "cout< <setfill('x')< <setw(10);",
            "cout< <″Hello″< <endl;",
            "}",
        }),
    };
}

}  // namespace paper::p10
