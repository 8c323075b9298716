// Paper 4, choice questions 25 to 35: file streams, virtual functions and
// inheritance, then short programs read line by line. The listings keep their
// printing faults ("C;" for a drive, "rl" for "r1", "x! =y+z").
#include "paper/p04/questions_parts.h"

namespace paper::p04 {

// Builds questions 25 to 35 in order, with index i holding question 25+i (index 5 is question 30).
// A listing in .common gives one printed source line per string and keeps the printed marks: ″
// (U+2033) stands for a double quote, and "< <" keeps its blank. Backslashes are doubled in the
// C++ literal, so "C;\\\\test.txt" puts C;\\test.txt on screen, two backslashes, as printed. Where
// .jump packs two options on a line, .nav gives each option its own line, so question 25 has two
// .jump lines and four .nav lines.
std::vector<QuestionText> choiceQuestions25To35() {
    // Some options span more than one line. In question 29 each option is two output lines. Its
    // .jump spreads them over seven lines, joining "X=3 Y=4 H=4 W=6" of (C) with the first line of
    // (D). Its .nav gives eight lines, with the second line of each option indented by three
    // blanks. Question 30's prompt "程序运行后的输出结果是（）" opens the first .jump line before (A) but takes
    // a line of its own in .nav. Question 34's (C) reads "x! =y+z" when jumped to and "x!=y+z"
    // when stepped to, while .common keeps the blank in the listing.
    return {
        // 25
        choice({
            .common = {"25.下列语句不能够用于打开C根目录下文件test.txt的语句是（）"},
            .jump = {
                "(A)ifstream fin;fin.open(″C;\\\\test.txt″);    (B)ifstream fin(″C;\\\\test.txt″);",
                "(C)A)和B）     (D)ifstream fin;fin(″C;\\\\test.txt″);",
            },
            .nav = {
                "(A)ifstream fin;fin.open(″C;\\\\test.txt″);",
                "(B)ifstream fin(″C;\\\\test.txt″);",
                "(C)A)和B)",
                "(D)ifstream fin;fin(″C;\\\\test.txt″);",
            },
        }),
        // 26
        choice({
            .common = {"26.以下哪个基类中的成员函数表示纯虚函数（）。"},
            .jump = {
                "(A) virtual void vf (int)    (B)void vf(int)=0",
                "(C)virtual void vf(=0)    (D) virtual void yf(int){}",
            },
            .nav = {
                "(A)virtual void vf (int)",
                "(B)void vf(int)=0",
                "(C)virtual void vf(=0)",
                "(D)virtual void yf(int){}",
            },
        }),
        // 27
        choice({
            .common = {
                "27.下面程序输出的结果是（）。",
                "#include<iostream.h>",
                "void main()",
                "{ int i;",
                "int a[3][3]={1,2,3,4,5,6,7,8,9};",
                "for(i=0;i<3;i++)",
                "cout< <a[i][i]< <″″;}",
            },
            .jump = {
                "(A)1 5 9   (B)7 5 3",
                "(C)3 5 7    (D) 5 9 1",
            },
            .nav = {
                "(A)1 5 9     (B)7 5 3",
                "(C)3 5 7     (D)5 9 1",
            },
        }),
        // 28
        choice({
            .common = {"28.派生类继承基类的方式有（）"},
            .jump = {
                "(A)public      (B) private",
                "(C) protected     (D)以上都对",
            },
            .nav = {
                "(A)public         (B)private",
                "(C)protected      (D)以上都对",
            },
        }),
        // 29
        choice({
            .common = {
                "29.下列程序的运行结果为（）",
                "#include <iostream.h>",
                "class Location{",
                "protected:",
                "int X,Y;",
                "public",
                "void SetX(int myx) {X=myx;}",
                "void SetY(int myy){Y=myy;}",
                "void showxy(){cout<<″X=″<<X<<″″<<″Y=″<<Y<<endl;}};",
                "class Rectangle:public Location{",
                "private:",
                "int H,W;",
                "public:",
                "void SetH(int myh){H=myh;}",
                "void SetW(int myw){W=myw;}",
                "void show(){cout<<″X=″<<X<<″″<<″Y=″<<″″<<Y<<″″<<″H=″<<H<<″″<<″W=″<<W<<endl;}};",
                "void main()",
                "{  Rectangle r1;",
                "rl.SetX(3);",
                "rl.SetY(5);",
                "rl.SetH(4);",
                "rl.SetW(6);",
                "rl.showxy();",
                "rl.show();}",
            },
            .jump = {
                "(A) X=3 Y=5",
                "X=3 Y=5 H=4 W=6",
                "      (B)X=3 Y=5",
                "X=3 Y=5 H=3 W=6",
                "(C) X=3 Y=5",
                "X=3 Y=4 H=4 W=6    (D)X=3 Y=5",
                "X=3 Y=3 H=4 W=6",
            },
            .nav = {
                "(A)X=3 Y=5",
                "   X=3 Y=5 H=4 W=6",
                "(B)X=3 Y=5",
                "   X=3 Y=5 H=3 W=6",
                "(C)X=3 Y=5",
                "   X=3 Y=4 H=4 W=6",
                "(D)X=3 Y=5",
                "   X=3 Y=3 H=4 W=6",
            },
        }),
        // 30
        choice({
            .common = {
                "30.有以下程序",
                "#include<iostream.h>",
                "void ss(char *s,char t)",
                "{  while(*s)",
                "{  if(*s==t) *s=t-'a'+'A';",
                "s++;}}",
                "void main()",
                "{  char strl[100]=″abcddfefdbd″,c='d';",
                "ss(strl,c);cout< <strl;}",
            },
            .jump = {
                "程序运行后的输出结果是（）(A) ABCDDEFEDBD   (B)abcDDfefDbD",
                "(C)abcAAfefAbA    (D)Abcddfefdbd",
            },
            .nav = {
                "程序运行后的输出结果是（）",
                "(A)ABCDDEFEDBD      (B)abcDDfefDbD",
                "(C)abcAAfefAbA      (D)Abcddfefdbd",
            },
        }),
        // 31
        choice({
            .common = {
                "31.有以下程序。",
                "#include<iostream.h>",
                "  void main()",
                "{  int a=5,b=0,c=0;",
                "if(a=b+c) cout<<″* * *″<<endl;",
                "else cout<<″$ $ $″<<endl;}",
                "下列选项叙述正确的是（）",
            },
            .jump = {
                "(A) 有语法错不能通过编译    (B)可以通过编译但不能通过连接",
                "(C)输出* * *   (D)输出$ $ $",
            },
            .nav = {
                "(A)有语法错不能通过编译",
                "(B)可以通过编译但不能通过连接",
                "(C)输出* * *",
                "(D)输出$ $ $",
            },
        }),
        // 32
        choice({
            .common = {
                "32.已知各变量的定义如下（）。",
                "int i=8,k,a,b;",
                "unsigned long w=5;",
                "double x=1.42,y=5.2;",
                "则以下符合C++语言语法的表达式是（）",
            },
            .jump = {
                "(A)a+=a-=(b=4) *(a=3)   (B) a=a*3+2",
                "(C)x%(-3)    (D)y=float i",
            },
            .nav = {
                "(A)a+=a-=(b=4) *(a=3)",
                "(B)a=a*3+2",
                "(C)x%(-3)",
                "(D)y=float i",
            },
        }),
        // 33
        choice({
            .common = {
                "33.以下程序中循环体总的执行次数是（）",
                "int i,j;",
                "for(i=6;i>1;i--)",
                "   for(j=0;j<i;j++)",
                "   {……}",
            },
            .jump = {
                "  (A)20     (B) 261  ",
                "(C) 15      (D)25",
            },
            .nav = {
                "(A)20      (B)261  ",
                "(C)15      (D)25",
            },
        }),
        // 34
        choice({
            .common = {
                "34.对于下面的程序，说法正确的是（）",
                "#include<iostream.h>",
                " void main()",
                " {  int x=3,y=4,z=2;",
                "if(x=y+z)cout< <″x=y+z″;",
                "else cout<<″x! =y+z″;}",
            },
            .jump = {
                "  (A)不能通过编译     (B)输出6",
                "(C) 输出x! =y+z    (D)输出x=y+z",
            },
            .nav = {
                "(A)不能通过编译",
                "(B)输出6",
                "(C)输出x!=y+z",
                "(D)输出x=y+z",
            },
        }),
        // 35
        choice({
            .common = {
                "35.下列程序的输出结果是",
                "#include<iostream.h>",
                "void main()",
                " {  int a[3],i,j,k=2;",
                "  for(i=0;i<3;i++)a[i]=i;",
                "   for(i=0;i<k;i++)",
                "  for(j=0;j<k;j++)",
                "a[j]=a[i];",
                "cout< <a[2];}",
            },
            .jump = {
                "  (A)2     (B)3",
                "(C) 1     (D)0",
            },
            .nav = {
                "(A)2       (B)3",
                "(C)1       (D)0",
            },
        }),

    };
}

}  // namespace paper::p04
