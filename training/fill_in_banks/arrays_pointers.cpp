// Fill-in bank of the chapter "数组、指针与引用". Its section 动态存储分配 has no fill-in questions.
#include "training/fill_in_banks/banks.h"

namespace training::fill_in_banks {

namespace {

using enum Break;

// The set lookup compares this name exactly with the chapter it is given.
constexpr const char* kChapter = "数组、指针与引用";

// Question 1's initializer has four rows, {1}, {2,3}, {4,5,6} and {7}, so a[2] is {4,5,6} and
// a[2][2] is 6. Question 2 bubble-sorts 5 2 8 1 9 3 into 1 2 3 5 8 9, which prints as 123589.
// Question 3 joins "12345" onto "abc" to get a string of length 8, while t holds six bytes
// including its terminator, so the key is 8,6. Each stem line is one listing line, indented as
// stored. CrLf notes keep a trace on consecutive lines.
constexpr FillInQuestion kArrays[] = {
    {1,
     {"1.若有如下定义，则数组元素a[2][2]的值是（）",
      "int a[][3]={{1},{2,3},{4,5,6},{7}};"},
     LfLf, "6", {{LfLf, "数组元素a[2][2]即为数组中第3行第3列处的值，其值为6。 "}}},
    {2,
     {"2.有如下程序：",
      "#include <iostream.h>",
      "void main() ",
      "{",
      "    int a[6]={5,2,8,1,9,3};",
      "    int i,j,t;",
      "    for(i=0;i<5;i++)",
      "        for(j=0;j<5-i;j++)",
      "            if(a[j]>a[j+1])",
      "            {t=a[j];a[j]=a[j+1];a[j+1]=t;}",
      "    for(i=0;i<6;i++)",
      "        cout<<a[i];",
      "    cout<<end1;",
      "}",
      "该程序运行后的输出结果是（）。"},
     LfLf, "123589",
     {{LfLf, "  本题考核用冒泡法对一维数组排序。每一趟依次比较相邻的两个元素，前一个大于后一个时就交换它们，各趟结束后数组的变化如下："},
      {CrLf, "  初始状态：5 2 8 1 9 3"},
      {CrLf, "  第1趟后：2 5 1 8 3 9"},
      {CrLf, "  第2趟后：2 1 5 3 8 9"},
      {CrLf, "  第3趟后：1 2 3 5 8 9"},
      {CrLf, "  第4趟后：1 2 3 5 8 9"},
      {CrLf, "  第5趟后：1 2 3 5 8 9"},
      {CrLf, "  所以程序依次输出各元素，结果为123589。"}}},
    {3,
     {"3.有如下程序：",
      "#include <stdio.h>",
      "#include <string.h>",
      "void main() ",
      "{",
      "    char s[20]=″abc″,t[]=″12345″;",
      "    printf(″%d,%d\\n″,strlen(strcat(s,t)),sizeof(t));",
      "}",
      "该程序运行后的输出结果是（）。"},
     LfLf, "8,6",
     {{LfLf, "  本题考核字符串处理函数和sizeof运算符。"},
      {LfLf, "  分析如下："},
      {CrLf, "  （1）strcat(s,t)把t中的字符串连接到s中字符串的后面并返回s，连接后s中的字符串为“abc12345”；"},
      {CrLf, "  （2）strlen求字符串的实际长度，不包括结束符'\\0'，所以结果为8；"},
      {CrLf, "  （3）sizeof(t)求数组t所占的字节数，t的大小由初值“12345”确定，包括结束符'\\0'在内共6个字节。"}}},
};

// The first listing lacks its opening brace: part of the question as set.
constexpr FillInQuestion kPointers[] = {
    {1,
     {"1.有如下程序：",
      "#include <iostream.h>",
      "void main() ",
      "    int a[5]={10,20,30,40,50};",
      "    int *p=a;",
      "    p++;",
      "    *p+=5;",
      "    cout<<*p<<″,″<<*(p+2)<<″,″<<a[1]<<end1;",
      "}",
      "该程序运行后的输出结果是（）。"},
     LfLf, "25,40,25",
     {{LfLf, "  p开始指向a[0]，p++后指向a[1]，*p+=5使a[1]变为25；*(p+2)就是a[2+1]即a[3]，其值为40；a[1]与*p是同一个元素，所以输出25,40,25。"}}},
    {2,
     {"2.以下程序调用findmax函数返回数组中的最大值，请填空完成此函数：",
      "#include <iostream.h>",
      "int findmax(int *a,int n){",
      "    int *p,*s;",
      "    for(p=a,s=a;p-a<n;p++)",
      "        if(      ) *s=*p;",
      "    return(*s);",
      "}",
      "void main() {",
      "    int x[5]={12,21,14,16};",
      "    cout<<findmax(x,5)<<end1;",
      "}"},
     LfLf, "*p>*s",
     {{LfLf, "  s始终指向数组的第一个元素，p依次指向数组的各个元素，当*p大于*s时就把*p的值存入*s，循环结束后*s中就是数组中的最大值21，所以应填*p>*s。"}}},
    {3,
     {"3.以下函数fun统计字符串s中数字字符的个数，并通过指针参数n返回，请填空完成程序：",
      "#include <iostream.h>",
      "void fun(char *s,int *n)",
      "{",
      "    int k=0;",
      "    while(*s!='\\0')",
      "    {",
      "        if(*s>='0'&&*s<='9')",
      "            k++;",
      "        s++;",
      "    }",
      "    *n=(       );",
      "}",
      "void main()",
      "{",
      "    char str[]=″ab12c345d″;",
      "    int num;",
      "    fun(str,&num);",
      "    cout<<″num=″<<num<<end1;",
      "}"},
     LfLf, "k",
     {{LfLf, "  变量k中累计了字符串中数字字符的个数，要通过指针n把它传回主调函数，应把k的值存入n所指的变量，所以填k，程序输出num=5。"}}},
};

// A single question, so this set has length 1.
constexpr FillInQuestion kReferences[] = {
    {1, {"1.引用是已有变量的别名，定义引用时必须同时对它进行（）。"}, LfLf, "初始化",
     {{LfLf, "  引用不是一个独立的变量，它与被引用的变量共用同一块内存，所以定义引用时必须用已有的变量对它初始化，而且此后不能再引用别的变量。"}}},
};

// There is no set for 动态存储分配, so looking up that section in this chapter finds nothing here.
constexpr FillInSet kSets[] = {
    {kChapter, "数组", kArrays},
    {kChapter, "指针", kPointers},
    {kChapter, "引用", kReferences},
};

}  // namespace

// The chapter's FillInBank function; fillInBanks lists it fourth.
std::span<const FillInSet> arraysPointers() { return kSets; }

}  // namespace training::fill_in_banks
