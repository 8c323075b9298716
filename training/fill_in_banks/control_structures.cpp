// Fill-in bank of the chapter "基本控制结构".
#include "training/fill_in_banks/banks.h"

namespace training::fill_in_banks {

namespace {

using enum Break;

// Must match the chapter caption exactly for findFillInSet to return these sets.
constexpr const char* kChapter = "基本控制结构";

// In question 1 the inner x (5) shadows the outer one, so y becomes 2+5=7 and then 7*1=7 with the
// outer x. In question 2 a=5, b=2, then a=3, which swaps the two values.
constexpr FillInQuestion kStatements[] = {
    {1,
     {"1.执行下列语句后，变量y的值是（）。",
      "int x=1,y=2;",
      "{",
      "    int x=5;",
      "    y+=x;",
      "}",
      "y=y*x;"},
     LfLf, "7",
     {{LfLf, "  复合语句中定义的x只在该复合语句内有效，y+=x使用的是内层的x，y变为7；复合语句结束后x又指外层的x，其值为1，所以y=7*1=7。"}}},
    {2,
     {"2.执行以下语句后，变量a的值是（）",
      "int a=2,b=3;",
      "a=a+b; b=a-b; a=a-b;"},
     LfLf, "3",
     {{LfLf, "  三条赋值语句依次执行：a=2+3=5，b=5-3=2，a=5-2=3，它们的作用是交换a和b的值。"}}},
};

// With input 3 and 5: t=3, a=5, b=3, a=10, b=13, t=10-13=-3. The note is a single blank, so the
// analysis ends with two line feeds and that blank.
constexpr FillInQuestion kSequence[] = {
    {1,
     {"1.以下程序运行时若输入3和5，则输出结果是（）。",
      "#include <stdio.h>",
      "void main() {",
      "    int a,b,t;",
      "    scanf(″%d%d″,&a,&b);",
      "    t=a;",
      "    a=b;",
      "    b=t;",
      "    a=a*2;",
      "    b=b+a;",
      "    t=a-b;",
      "    printf(″a=%d,b=%d,t=%d\\n″,a,b,t);",
      "}"},
     LfLf, "a=10,b=13,t=-3", {{LfLf, " "}}},
};

// For 85 the first test fails and the second prints B. In the switch, k=2 enters at case 2 and
// falls through into case 3 before its break, giving s=2+3=5.
constexpr FillInQuestion kSelection[] = {
    {1,
     {"1.以下程序运行时若输入85，则输出结果是（）",
      "#include <iostream.h>",
      "void main() {",
      "    int score;",
      "    cin>>score;",
      "    if(score>=90) cout<<″A″<<end1;",
      "    else if(score>=80) cout<<″B″<<end1;",
      "    else if(score>=60) cout<<″C″<<end1;",
      "    else cout<<″D″<<end1;",
      "}"},
     LfLf, "B",
     {{LfLf, "  85不满足条件score>=90，满足条件score>=80，于是执行第二个分支输出B，其余的分支不再执行。"}}},
    {2,
     {"2.有如下程序：",
      "#include <iostream.h>",
      "void main() ",
      "{",
      "    int k=2,s=0;",
      "    switch(k)",
      "    {",
      "        case 1: s+=1;",
      "        case 2: s+=2;",
      "        case 3: s+=3;",
      "            break;",
      "        case 4: s+=4;",
      "            break;",
      "        default: s+=10;",
      "    }",
      "    cout<<″s=″<<s<<end1;",
      "}",
      "该程序运行后的输出结果是（）。"},
     LfLf, "s=5",
     {{LfLf, "  k的值为2，从case 2处开始执行s+=2，由于其后没有break语句，接着执行case 3中的s+=3，遇到break才退出switch语句，所以s=2+3=5。"}}},
};

// In question 1, skipping multiples of 3 gives 55-3-6-9=37. In question 3 the pairs with i
// different from j give 2+3+2+6+3+6=22.
constexpr FillInQuestion kLoops[] = {
    {1,
     {"1.以下程序的输出结果是（）。",
      "#include <iostream.h>",
      "void main() {",
      "    int i,s=0;",
      "    for(i=1;i<=10;i++) {",
      "        if(i%3==0) continue;",
      "        s+=i;",
      "    }",
      "    cout<<s<<end1;",
      "}"},
     LfLf, "37",
     {{LfLf, "  当i是3的倍数时执行continue，跳过本次循环中其后的s+=i，所以s是1到10中不能被3整除的数之和：55-3-6-9=37。"}}},
    {2,
     {"2.以下程序统计1到100之间能被3整除但不能被5整除的整数个数，请填空。",
      "#include <iostream.h>",
      "void main()",
      "{",
      "    int i;",
      "    int count;",
      "    count=0;",
      "    i=1;",
      "    do {",
      "        if(        )  count++;",
      "        i++;",
      "    }while(i<=100);",
      "    cout<<″count=″<<count;",
      "    cout<<end1;",
      "}"},
     LfLf, "i%3==0&&i%5!=0",
     {{LfLf, "  能被3整除即i%3==0，不能被5整除即i%5!=0，两个条件必须同时满足，所以要用逻辑与运算符&&把它们连接起来。"}}},
    // "if i==j" without parentheses is part of the question as set.
    {3,
     {"3.有如下程序：",
      "#include <iostream.h>",
      "void main() {",
      "    int i,j,s=0;",
      "    for(i=1;i<=3;i++)",
      "        for(j=1;j<=3;j++) {",
      "            if i==j continue;",
      "            s+=i*j;",
      "        }",
      "    cout<<s<<end1;",
      "}",
      "该程序运行后的输出结果是（）。"},
     LfLf, "22",
     {{LfLf, "  当i等于j时执行continue，跳过内层循环本次的s+=i*j，所以s是i不等于j时各个i*j的和：2+3+2+6+3+6=22。"}}},
};

// 顺序结构 is also Form6's applicationSection, the section for which its 习题类型 list adds 应用题.
constexpr FillInSet kSets[] = {
    {kChapter, "C++语句", kStatements},
    {kChapter, "顺序结构", kSequence},
    {kChapter, "选择结构", kSelection},
    {kChapter, "循环结构", kLoops},
};

}  // namespace

// The chapter's FillInBank function; fillInBanks lists it third.
std::span<const FillInSet> controlStructures() { return kSets; }

}  // namespace training::fill_in_banks
