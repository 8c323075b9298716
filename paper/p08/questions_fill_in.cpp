// Paper 8, fill-in questions 1 to 13. Each shows the same text whichever way
// it is reached; (9) and (10) hold two blanks each.
#include "paper/p08/questions_parts.h"

namespace paper::p08 {

std::vector<QuestionText> fillInQuestions() {
    return {
        // 1: an already sorted sequence needs no swap.
        fillIn({"1.对n个元素的序列进行冒泡排序时，最少的交换次数是___【1】____。"}),
        // 2
        fillIn({"2.在最坏情况下，堆排序需要比较的次数为___【2】____。"}),
        // 3: nine distinct characters: 9*10/2 non-empty substrings and the empty one.
        fillIn({"3.串“abcdefghi”的子串（含空串）的个数为___【3】____。"}),
        // 4
        fillIn({"4.软件开发环境是全面支持软件开发全过程的___【4】_____集合。"}),
        // 5
        fillIn({"5.关系演算的数据操纵语言是以数理逻辑中的____【5】_______为基础的。"}),
        // 6
        fillIn({"6.除new和delete外，求字节数的关键字运算符是___【6】_____。"}),
        // 7
        fillIn({
            "7.用条件运算符将以下程序段改写成一个赋值表达式为____【7】______。",
            "  if(a>b) max=a;",
            "   else max=b;",
        }),
        // 8: members are built in the order they are declared, whatever the
        // order of the initialiser list, and destroyed the other way round.
        fillIn({
            "8.下面程序的输出结果是_____【8】______ 。",
            "#include<iostream.h>",
            "class Object{",
            "public:",
            "Object(int n);",
            "~Object();",
            "private:",
            "int num;",
            "};",
            "Object::Object(int n)",
            "{ num=n;",
            "cout<<\"Constructor for object\"<<num<<endl;",
            "}",
            "Object::~Object()",
            "{",
            "cout<<\"Destructor for object\"<<num<<endl;",
            "}",
            "class Container{",
            "public:",
            "Container(int a,int b,int c);",
            "~Container();",
            "private:",
            "Object obj1,obj2;",
            "int val;",
            "};",
            "Container::Container(int a,int b,int c):obj2(b),obj1(a)",
            "{ val=c;",
            "cout<<\"Constructor for container\"<<endl;",
            "}",
            "Container::~Container()",
            "{",
            "cout<<\"Destructor for container\"<<endl;",
            "}",
            "void main()",
            "{ Container con(6,5,4); }",
        }),
        // 9: blanks [9] and [10] in the listing.
        fillIn({
            "9.以下程序将字符数组a中下标为偶数的元素按从小到大的顺序排序，其他元素不变，请填空。",
            "#include<iostream.h>",
            "#include<string.h>",
            "void main()",
            "{ char a[]=\"clanguage\",t;",
            "int i,j,k;",
            "k=strlen(a);",
            "for(i=0;i<=k-2;i+=2)",
            "for(j=i+2;j<k;_____【9】______)",
            "if(_____【10】______)",
            "{ t=a[i];a[i]=a[j];a[j]=t; }",
            "cout<<a<<endl;",
            "}",
        }),
        // 10: blanks [11] and [12].
        fillIn({"10.静态成员函数可以直接访问类的____【11】______成员，不能直接访问类的____【12】_____成员。"}),
        // 11
        fillIn({"11. 在类中定义一个返回值为int、无参数、名为A的纯虚函数，其声明语句是___【13】____。"}),
        // 12
        fillIn({"12.表达式x.operator+(y.operator++(0))还可以写成____【14】_______。"}),
        // 13: the blank is the name of the stream object.
        fillIn({"13.程序中用ifstream fin(\"data.txt\");打开了输入文件，关闭该文件的语句写作XXX.close();，其中XXX应为 ____【15】_______"}),
    };
}

}  // namespace paper::p08
