// Paper 6, choice questions 13 to 24: expressions, loops, arrays, pointers,
// functions and the first questions on classes. Stepping shows most of them
// one option to a line; question 23 steps with its table laid out in columns.
#include "paper/p06/questions_parts.h"

namespace paper::p06 {

// Returns questions 13 to 24 in order, with question 13 first. Each entry gives choice() a `jump`
// listing plus `stepped` stretches. choice() copies jump into nav and, for each stretch {first,
// last, lines}, replaces lines first to last (counted from 1, both included) with `lines`.
// Question 13's jump has three lines; {2, 3, ...} erases the two option lines and inserts four, so
// its nav has five lines: the stem and one option per line. Every entry here has a stretch, so
// every nav here is built.
std::vector<QuestionText> choiceQuestions13To24() {
    // Stretch numbers count jump lines, so adding or removing a listing line means renumbering.
    // Question 24's jump has 35 lines, and {34, 35} replaces its two option lines with four,
    // giving a 37-line nav. Questions 18 ({5, 5}) and 19 ({14, 14}) rewrite only their (C)/(D)
    // line. A stretch needs first ≥ 1, last within the line count, and first at most last + 1
    // (equal to last + 1 is a pure insertion); otherwise erase() gets an invalid range. Question
    // 23's {1, 4} replaces all four lines, so its stem gains "（）" only in nav.
    return {
        // 13
        choice({
            .jump = {
                "13.sizeof(float)是（）。",
                "(A)一个双精度型表达式      (B) 一个整型表达式",
                "(C)一种函数调用     (D)一个不合法的表达式",
            },
            .stepped = {
                {2, 3, {
                    "(A)一个双精度型表达式",
                    "(B)一个整型表达式",
                    "(C)一种函数调用 ",
                    "(D)一个不合法的表达式",
                }},
            },
        }),
        // 14
        choice({
            .jump = {
                "14.设有int x=11；则表达式（x++*2/3）的值是（）。",
                "(A)7    (B)8",
                "(C) 11     (D) 12",
            },
            .stepped = {
                {2, 3, {
                    "(A)7       (B)8",
                    "(C)11      (D)12",
                }},
            },
        }),
        // 15
        choice({
            .jump = {
                "15.设有程序段",
                "int k=10;",
                "  while(k=0) k=k-1;",
                "  则下面描述中正确的是（）",
                " (A) 循环执行10次       (B) 无限循环 ",
                "(C) 循环体语句一次也不执行      (D)循环体语句执行一次",
            },
            .stepped = {
                {5, 6, {
                    " (A)循环执行10次",
                    "(B)无限循环 ",
                    "(C)循环体语句一次也不执行",
                    "(D)循环体语句执行一次",
                }},
            },
        }),
        // 16
        choice({
            .jump = {
                "16.对表达式for（表达式1；；表达式3）可理解为（）。",
                "(A)for（表达式1；0；表达式3）   (B)for(表达式1；1；表达式3)",
                "(C)for（表达式1；表达式3；）   (D)for（；；表达式3）",
            },
            .stepped = {
                {2, 3, {
                    "(A)for（表达式1；0；表达式3）",
                    "(B)for(表达式1；1；表达式3)",
                    "(C)for(表达式1；表达式3；)",
                    "(D)for(；；表达式3)",
                }},
            },
        }),
        // 17
        choice({
            .jump = {
                "17.以下不正确的定义语句是（）。",
                "(A) double x[5]={2.0.4.0.6.0.8.0.10.0}； \u3000\u3000(B)int y[5]={0.1.3.5.7.9}；",
                "(C)char cl[]={'1','2','3','4','5'}； \u3000\u3000(D)char c2[]={'\\10','\\xa','\\x8'}；",
            },
            .stepped = {
                {2, 3, {
                    "(A) double x[5]={2.0.4.0.6.0.8.0.10.0}；",
                    "(B)int y[5]={0.1.3.5.7.9}；",
                    "(C)char cl[]={'1','2','3','4','5'}；",
                    "(D)char c2[]={'\\10','\\xa','\\x8'}；",
                }},
            },
        }),
        // 18
        choice({
            .jump = {
                "18.有如下说明",
                "int a[10]={1,2,3,4,5,6,7,8,9,10},*p=a;",
                "则数值为9的表达式是（）",
                "(A) *p+9     (B) *(p+8)",
                "(C)*p+=9  (D) p+8",
            },
            .stepped = {
                {5, 5, {"(C) *p+=9    (D) p+8"}},
            },
        }),
        // 19
        choice({
            .jump = {
                "19. 下列函数的运行结果是（）。",
                "#include<iostream.h>",
                "int f(int a,int b)",
                "{ int c;",
                "if(a>b) c=1;",
                "else if(a==b) c=0;",
                "else c=-1;",
                "return(c);}",
                "void main()",
                "{ int i=2,j=3;",
                "int p=f(i,j);",
                "cout< <p;}",
                "(A) -1     (B) 1",
                "(C)2\u3000\u3000(D) 编译出错，无法运行",
            },
            .stepped = {
                {14, 14, {"(C) 2\u3000\u3000    (D) 编译出错，无法运行"}},
            },
        }),
        // 20
        choice({
            .jump = {
                "20.以下对C++语言函数的有关描述中，正确的是（）。",
                "(A)在C++语言中调用函数时，只能把实参的值传给形参，形参的值不能传送给实参  \u3000(B) C++语言函数既可以嵌套定义又可以递归调用",
                "(C)函数必须无返回值，否则不能使用函数  \u3000 (D) 函数必须有返回值，返回值类型不定",
            },
            .stepped = {
                {2, 3, {
                    "(A)在C++语言中调用函数时，只能把实参的值传给形参，形参的值不能传送给实参 ",
                    "(B)C++语言函数既可以嵌套定义又可以递归调用",
                    "(C)函数必须无返回值，否则不能使用函数 ",
                    "(D)函数必须有返回值，返回值类型不定",
                }},
            },
        }),
        // 21
        choice({
            .jump = {
                "21.关于静态数据成员的描述中正确的是（）",
                "(A) 类的静态数据成员不是类的所有对象共享的数据    (B)类的静态数据成员不能被类的成员函数调用",
                "(C)类的静态数据成员不能被类的构造函数调用      (D) 类的静态数据成员必须进行初始化",
            },
            .stepped = {
                {2, 3, {
                    "(A)类的静态数据成员不是类的所有对象共享的数据",
                    "(B)类的静态数据成员不能被类的成员函数调用",
                    "(C)类的静态数据成员不能被类的构造函数调用",
                    "(D)类的静态数据成员必须进行初始化",
                }},
            },
        }),
        // 22
        choice({
            .jump = {
                "22.拷贝构造函数的参数一般是（）。",
                "(A) 某对象名     (B)某对象成员名",
                "(C) 某对象的引用名        (D)指向对象的指针名",
            },
            .stepped = {
                {2, 3, {
                    "(A)某对象名",
                    "(B)某对象成员名",
                    "(C)某对象的引用名",
                    "(D)指向对象的指针名",
                }},
            },
        }),
        // 23
        choice({
            .jump = {
                "23.下表正确的是",
                "在父类中的访问属性             访问修饰符               在子类中的访问属性",
                "(A)public        private          不能直接访问     (B)protect      public      public",
                "(C)private         public         不能直接访问   (D) protect       private        protect",
            },
            .stepped = {
                {1, 4, {
                    "23.下表正确的是（）",
                    "     在父类中的访问属性    访问修饰符    在子类中的访问属性",
                    "(A)           public        private          不能直接访问  ",
                    "(B)           protect       public           public        ",
                    "(C)           private       public           不能直接访问  ",
                    "(D)           protect       private          protect",
                }},
            },
        }),
        // 24
        choice({
            .jump = {
                "24.下面这个程序的结果是（）。",
                "#include<iostream.h>",
                "class A",
                "{",
                "private:",
                "int a;",
                "public:",
                "void seta();int geta();};",
                "void A::seta()",
                "{a=1;}",
                "int A::geta()",
                "{return a;}",
                "class B",
                "{ private:",
                "int a;",
                "public:",
                "void seta();int geta();};",
                "void B::seta()",
                "{a=2;}",
                "int B::geta()",
                "{return a;}",
                "class C:public A,public B",
                "{  private:",
                "int b;",
                "public:",
                "void display();};",
                "void C::display()",
                "{ int b=geta();",
                "cout< <b;}",
                "void main()",
                "{C c;",
                "c.seta();",
                "c.display();}",
                "(A)1 (B) 2",
                "(C) 随机输出1或2  (D) 程序有错",
            },
            .stepped = {
                {34, 35, {
                    "(A)1",
                    "(B)2",
                    "(C)随机输出1或2",
                    "(D)程序有错",
                }},
            },
        }),
    };
}

}  // namespace paper::p06
