// Paper 10, choice questions 25 to 35: file streams, copy constructors, this,
// inheritance, templates and stream formats. Every one is printed as the paper
// has it, misprints included: "29" without its full stop, "Protected", "rsing",
// "Stacd", "opo", and s1 spelt "sl" where the stack is defined.
#include "paper/p10/questions_parts.h"

namespace paper::p10 {

// Builds choice questions 25 to 35 in order, eleven entries, index i holding question 25+i. Their
// letters in the key string in paper10.cpp's build() read D, B, C, A, A, B, D, B, A, D, C. That
// build() also widens question 33's key to "AD", so an option of 33 moved out of slot (A) or (D)
// leaves that key pointing at other text. Question 34 traces to D. setfill('*') followed by 8
// prints "8" with no width set. The friend operator then writes 3+5 under setw(5), padded with '*'
// to "****8", giving "8****8".
std::vector<QuestionText> choiceQuestions25To35() {
    // Question 29 traces to its letter A. Base's constructor prints "BB" and calls f(), which is
    // not virtual, so Base::f runs and prints "Bf". Derived's constructor body then prints "DD".
    // Question 35 traces to C. Four pushes put 1 to 4 on the first stack, and s2 starts as a copy
    // of it. Two pops of s2 print "4,3,", s2.push(6) lands on top of 2, and emptying s2 prints
    // "6,2,1,". The 7 is pushed on s1, so it never appears in s2's output.
    return {
        // 25
        choice({
            .common = {"25.已知outfile是一个输出流对象，要想将outfile的文件指针定位到当前位置之前321字节处，正确的函数调用语句是（）."},
            .jump = {
                "(A)outfile.seekp(321,ios_base::cur); (B)outfile.seekp(321,ios_base::bge);",
                "(C) outfile.seekp(-321,ios_base::beg);(D)outfile.seekp(-321,ios_base::cur);",
            },
            .nav = {
                "(A)outfile.seekp(321,ios_base::cur);",
                "(B)outfile.seekp(321,ios_base::bge);",
                "(C)outfile.seekp(-321,ios_base::beg);",
                "(D)outfile.seekp(-321,ios_base::cur);",
            },
        }),
        // 26
        choice({
            .common = {
                "26.有如下的程序",
                "#include<cstring>",
                "  #include<iostream>",
                " using namespace std;",
                "  class MyString",
                " {",
                "  public:",
                " MyString(const char *s);",
                "~MyString(){delete[]data;}",
                "Protected:",
                "unsigned len;",
                "char*data;",
                "};",
                "MyString::MyString(const char*s)",
                "{",
                "len=strlen(s)",
                "data=new char[len+1];",
                "strcpy(data,s);",
                "}",
                "int main()",
                "{",
                "MyString a(″C++Programing″);",
                "MyString b(a);",
                "return 0;",
                "}",
                " 在运行上面的程序时出错，出错的原因是（）",
            },
            .jump = {
                "(A)构造函数的实参不允许是本类的对象   (B)没有定义实现深层复制（深拷贝）的拷贝构造函数",
                "(C)构造对象a时实参与形参类型不符   (D)系统不能生成缺省的拷贝构造函数",
            },
            .nav = {
                "(A)构造函数的实参不允许是本类的对象",
                "(B)没有定义实现深层复制（深拷贝）的拷贝构造函数",
                "(C)构造对象a时实参与形参类型不符",
                "(D)系统不能生成缺省的拷贝构造函数",
            },
        }),
        // 27: "\n" is a backslash and a letter; on a jump an ideographic space stands before (D).
        choice({
            .common = {
                "27.有如下程序",
                "#include<iostream>",
                "   using namespace std;",
                "  class Demo",
                " {",
                "  public:",
                "  Demo(){cout<<″default constructor\\n″;}",
                "Demo(const Demo &x){cout<<″copy constructor\\n″;}",
                "};",
                " Demo userCode(Demo b){Demo c(b);return c;}",
                " int main()",
                "  {",
                "  Demo a,d;",
                "cout< < ″calling userCode()\\n″;",
                "d=userCode(a);",
                " return 0; ",
                "}",
                " 执行上面的程序过程中，构造函数Demo()和Demo(const Demo &x)被调用的次数分别是（）",
            },
            .jump = {
                "  (A)1和1   (B)1和2",
                "(C)2和3  \u3000(D)2和4",
            },
            .nav = {
                "(A)1和1      (B)1和2",
                "(C)2和3      (D)2和4",
            },
        }),
        // 28: on a jump (D) follows (C) with no blank.
        choice({
            .common = {"28.已知在函数func中语句this->ff=0;与语句ff=0;的效果完全相同。对于这一现象，下列表述中错误的是（）。"},
            .jump = {
                "(A)ff是某个类的数据成员,func是该类的友元函数     (B)ff是某个类的数据成员，func是该类的成员函数",
                " (C)this->ff和ff是同一个变量(D)func不是一个静态成员函数",
            },
            .nav = {
                "(A)ff是某个类的数据成员,func是该类的友元函数",
                "(B)ff是某个类的数据成员，func是该类的成员函数",
                "(C)this->ff和ff是同一个变量",
                "(D)func不是一个静态成员函数",
            },
        }),
        // 29
        choice({
            .common = {
                "29有如下程序：",
                "#include<iostream>",
                "using namespace std;",
                "  class Base",
                "{",
                "public:",
                "Base(){cout<<″BB″;f();}",
                " void f(){cout< <″Bf″;}",
                "};",
                "class Derived:public Base",
                "{",
                "  public:",
                "Derived(){cout< <″DD″;}",
                "void f(){cout< <″Df″;}",
                "};",
                "int main(){Derived d;return 0;}",
                "执行上面的程序将输出",
            },
            .jump = {
                "(A)BBBfDD  (B)BBDfDDDf",
                "(C)DD   (D)DDBBBf",
            },
            .nav = {
                "(A)BBBfDD      (B)BBDfDDDf",
                "(C)DD          (D)DDBBBf",
            },
        }),
        // 30
        choice({
            .common = {"30.下列说法中错误的是（）："},
            .jump = {
                "(A)公有继承时基类中的public成员在派生类中仍是public成员      (B)私有继承时基类中的protecte成员在派生类中是protected成员",
                "(C)私有继承时基类中的public成员在派生类中是private成员      (D)保护继承时基类中的public成员在派生类中是protected成员",
            },
            .nav = {
                "(A)公有继承时基类中的public成员在派生类中仍是public成员",
                "(B)私有继承时基类中的protecte成员在派生类中是protected成员",
                "(C)私有继承时基类中的public成员在派生类中是private成员",
                "(D)保护继承时基类中的public成员在派生类中是protected成员",
            },
        }),
        // 31
        choice({
            .common = {"31.下面是关于派生类声明的开始部分，其中正确的是（）"},
            .jump = {
                "(A)class virtual B:public A  (B)virtual class B:public A",
                "(C)class B:public A virtual  (D)class B:virtual public A",
            },
            .nav = {
                "(A)class virtual B:public A",
                "(B)virtual class B:public A",
                "(C)class B:public A virtual",
                "(D)class B:virtual public A",
            },
        }),
        // 32
        choice({
            .common = {"32.在重载一个运算符为成员函数时，其参数表中没有任何参数，这说明该运算符是（）。"},
            .jump = {
                "(A)后缀一元运算符   (B)前缀一元运算符",
                "(C)无操作数的运算符  (D)二元运算符",
            },
            .nav = {
                "(A)后缀一元运算符",
                "(B)前缀一元运算符",
                "(C)无操作数的运算符",
                "(D)二元运算符",
            },
        }),
        // 33: narrow and full-width closing brackets mixed in (C) and (D).
        choice({
            .common = {"33.关于关键字class  和typename，下列表述正确的是（）。"},
            .jump = {
                "(A) 程序中所有的typename都可以替换为class  (B) 程序中所有的class都可以替换为typename",
                "(C)A)和B）都正确    (D)A）和B）都不正确",
            },
            .nav = {
                "(A)程序中所有的typename都可以替换为class",
                "(B)程序中所有的class都可以替换为typename",
                "(C)A)和B）都正确",
                "(D)A）和B）都不正确",
            },
        }),
        // 34
        choice({
            .common = {
                "34.有如下程序：",
                "#include<iostream>",
                "#include<iomanip>",
                "rsing namespace std;",
                "class CSum",
                "{  int x,y;",
                "public:",
                "CSum(int x0,int y0):x(x0),y(y0){}",
                "friend ostream&operator< <(ostream&os,const CSum&xa)",
                "{ os<<setw(5)<<xa.x+xa.y;",
                "return os;",
                "}",
                "};",
                "int main(){",
                "CSum y(3,5);",
                "cout< <setfill('*')< <8",
                "cout< <y;",
                "return0;",
                "}",
                "执行上面程序的输出是（）",
            },
            .jump = {
                "(A)88    (B)****88",
                "(C)****8****8   (D)8****8",
            },
            .nav = {
                "(A)88",
                "(B)****88",
                "(C)****8****8",
                "(D)8****8",
            },
        }),
        // 35: the (A)(B) line of a jump ends with a blank.
        choice({
            .common = {
                "35.有如下程序：",
                "#include<iostream>",
                " using namepace std;",
                "  class Stacd{",
                " public",
                "Stack(unsigned n=10:size(n)){rep_=new int[size];top=0;}",
                "Stack(Stack&s):size(s.size)",
                "{",
                "rep_new int[size];",
                "for(int i=0;i<size;i++)rep_[i]=s.rep_[i];",
                "top=s.top;",
                "}",
                "~Stack(){delete[2]rep_;}",
                "void push(int a){rep_[top]=a;top++;}",
                "int opo(){--top;return rep_[top];}",
                "bool is Empty()const{return top==0;}",
                "private:",
                "int*rep_;",
                "unsigned size,top;",
                "};",
                "int main()",
                "{",
                "Stack sl;",
                "for(int i=1;i<5;i++) sl.push(i);",
                "Stack s2(s1);",
                "for(i=1;i<3;i++)cout< <s2.pop()< <',';",
                "s2.push(6);",
                "s1.push(7);",
                "while(! s2.isEmpty())cout< <s2.pop()< <',';",
                "return 0;",
                "}",
                "执行上面程序的输出是（）",
            },
            .jump = {
                "(A)4,3,2,1   (B)4,3,6,7,2,1 ",
                "(C)4,3,6,2,1   (D)1,2,3,4",
            },
            .nav = {
                "(A)4,3,2,1      (B)4,3,6,7,2,1",
                "(C)4,3,6,2,1    (D)1,2,3,4",
            },
        }),
    };
}

}  // namespace paper::p10
