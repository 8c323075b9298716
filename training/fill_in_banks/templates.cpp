// Fill-in bank of the chapter "模板". Two keys run over two lines: the first
// note of 函数模板 1 and of 类模板 2 is the second line of the answer.
#include "training/fill_in_banks/banks.h"

namespace training::fill_in_banks {

namespace {

using enum Break;

constexpr const char* kChapter = "模板";

// The fourth listing declares "T a:" with a colon: part of the question as set.
constexpr FillInQuestion kFunctionTemplates[] = {
    {1,
     {"1.已知：",
      "int DBL(int n){ return n+n;}",
      "long DBL (long n){ return n+n;}",
      "是一个函数模板的两个实例，则该函数模板的定义是（）。"},
     CrLf, "template <class T>",
     {{CrLf, "      T DBL(T n){ return n+n; }"},
      {LfLf, "分析：本题考核函数模板的使用。"},
      {LfLf, "   （1）函数模板的一般说明形式如下：template<类型形参表>返回类型  函数名（形参表）{//函数体}"},
      {LfLf, "   （2）函数调用方式为：函数名（实参表）；。"},
      {LfLf, "   （3）形参表中的类型以实参表中的实际类型为依据。"}}},
    {2,
     {"2.有如下函数模板的定义和调用语句：",
      "template <class T>",
      "T sum(T a[],int n)",
      "{",
      "    T s=0;",
      "    for(int i=0;i<n;i++)",
      "        s+=a[i];",
      "    return s;",
      "}",
      "int x[4]={1,2,3,4};",
      "double y[3]={1.5,2.5,3.5};",
      "int m=sum(x,4);",
      "double d=sum(y,3);",
      "执行上述语句后，m和d的值分别为（）。"},
     LfLf, "10,7.5",
     {{LfLf, "  调用sum(x,4)时实参是int型数组，T被推导为int，求得1+2+3+4=10；调用sum(y,3)时T被推导为double，求得1.5+2.5+3.5=7.5。"}}},
    {3,
     {"3.写出下面程序的运行结果：",
      "#include <iostream.h>",
      "template <class T>",
      "void exchange(T &a,T &b)",
      "{",
      "    T t;",
      "    t=a; a=b; b=t;",
      "}",
      "void main()",
      "{",
      "    int i=3,j=7;",
      "    char c='x',d='y';",
      "    exchange(i,j); exchange(c,d);",
      "    cout<<i<<j<<c<<d<<end1;",
      "}"},
     LfLf, "73yx",
     {{LfLf, "  exchange的形参是引用，调用exchange(i,j)时T为int，交换i和j的值；调用exchange(c,d)时T为char，交换c和d的值，所以输出73yx。"}}},
    {4,
     {"4.有如下程序：",
      "#include <iostream.h>",
      "template <class T>",
      "T fmax(T x[],int n)",
      "{",
      "    T a:",
      "    a=x[0];",
      "    for(int i=1;i<n;i++) if(x[i]>a) a=x[i];",
      "    return a;",
      "}",
      "void main() {",
      "    int a[5]={3,9,2,7,5}; double b[3]={2.5,1.5,6.5};",
      "    cout<<fmax(a,5)<<','<<fmax(b,3);",
      "}",
      "该程序运行后的输出结果是（）。"},
     LfLf, "9,6.5",
     {{LfLf, "  函数模板fmax求数组中前n个元素的最大值。fmax(a,5)中T为int，求得9；fmax(b,3)中T为double，求得6.5，所以输出9,6.5。"}}},
};

// The first listing stops at the objects it defines and writes elae for else;
// the second names its class Myclass and the constructor MyClass: both part of the questions as set.
constexpr FillInQuestion kClassTemplates[] = {
    {1,
     {"1.下面的类模板HisClass用于求三个数中的最大值，请在横线处填上适当的内容：",
      "#include <iostream.h>",
      "template <class TYPE>",
      "class HisClass {",
      "    TYPE a,b,c,data;",
      "public:",
      "    HisClass(TYPE x,TYPE y,TYPE z){ a=x; b=y; c=z; }",
      "    TYPE getmax();",
      "};",
      "template <class TYPE>",
      "TYPE ________getmax()",
      "{",
      "    ____________;",
      "    elae data=b>c?b:c;",
      "    return data;",
      "}",
      "void main() {",
      "    HisClass<int> x1(3,4,5),x2(5,3,4),x3(4,5,3),x4(7,8,9),x5(8,7,9);"},
     CrLf, "HisClass<TYPE>::  if(a>b&&a>c)data=a",
     {{LfLf, "  在类体外定义类模板的成员函数时，函数名前要加上“类模板名<类型参数>::”，即HisClass<TYPE>::；getmax先判断a是否是三个数中的最大者，是则把a赋给data，否则把b、c中的较大者赋给data。"}}},
    {2,
     {"2.类模板Myclass的定义如下，在类体外定义它的构造函数、用k初始化数据成员n，应写为（）。",
      "template<typename TYPE>",
      "class Myclass {",
      "    TYPE n;",
      "public:",
      "    MyClass(TYPE k);",
      "    TYPE getn(){ return n; }",
      "    void setn(TYPE k){ n=k; }",
      "};"},
     LfLf, "template<typename TYPE>", {{LfLf, "Myclass<TYPE>::MyClass(TYPE k):n(k){}"}}},
};

constexpr FillInSet kSets[] = {
    {kChapter, "函数模板", kFunctionTemplates},
    {kChapter, "类模板", kClassTemplates},
};

}  // namespace

std::span<const FillInSet> templates() { return kSets; }

}  // namespace training::fill_in_banks
