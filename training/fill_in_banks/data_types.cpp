// Fill-in bank of the chapter "数据类型、运算符和表达式".
#include "training/fill_in_banks/banks.h"

namespace training::fill_in_banks {

namespace {

using enum Break;

constexpr const char* kChapter = "数据类型、运算符和表达式";

// These two rows use CrLf after the stem, while the other sections of this file use LfLf
// throughout.
constexpr FillInQuestion kDataTypes[] = {
    {1, {"1.C++语言的基本数据类型中，用关键字void说明的类型称为（）。"}, CrLf, "无值型", {{LfLf, " "}}},
    {2, {"2.若要定义一个能存放单个字符的变量，应使用的类型说明关键字是（）."}, CrLf, "char", {{LfLf, " "}}},
};

// Key 1 traces as the 21 printable characters of It's a piece of cake. plus the single escape \n,
// giving 22; the terminating null is not counted.
constexpr FillInQuestion kConstants[] = {
    // The stem holds a backslash and the letter n: two characters, shown as written.
    {1, {"1.在C++中，字符串常量“It's a piece of cake.\\n”的长度是（）。"}, LfLf, "22",
     {{LfLf, "  字符串中的转义字符\\n只算一个字符，字符串的长度不包括结尾的空字符'\\0'，所以长度为21+1=22。"}}},
    {2, {"2.在C++中，定义符号常量除了使用#define命令以外，还可以使用关键字（）。"}, LfLf, "const",
     {{LfLf, "  用const定义的常量称为常变量，定义时必须赋初值，此后在程序运行中不能再改变它的值。"}}},
    {3, {"3.在函数外部定义的变量称为（）变量，它的作用域从定义处开始到本源文件结束。"}, LfLf, "全局（或外部）",
     {{LfLf, "  在函数内部定义的变量是局部变量，只在本函数内有效；在函数外部定义的变量是全局变量，可以被其后的各个函数共用。"}}},
};

// Keys traced: 10 % 3 = 1; 'H' - 'A' = 7, and 7 + '0' (48) = 55, the code of '7'; 10/4 = 2, 10%4 =
// 2 and (float)10/4 = 2.5; a+=b makes a 7, then a*b = 28; (a++)*(--b) = 5*5 = 25.
constexpr FillInQuestion kOperators[] = {
    {1, {"1.C++语言中唯一的三目运算符是（）。"}, LfLf, "?:（或条件运算符）", {{LfLf, ""}}},
    {2, {"2.设int x=10,y=3;，则表达式x%y的值是（）."}, LfLf, "1",
     {{LfLf, "  %是求余运算符，它的两个操作数都必须是整数，10除以3的余数为1。"}}},
    {3,
     {"3.设有以下变量定义，并已赋确定的值",
      "char w;int x;float y;double z;",
      "则表达式：w*x+z-y所求得的数据类型为（）。"},
     LfLf, "double",
     {{LfLf, "  不同类型的数据混合运算时，按char、int、float、double由低到高的方向自动转换：w*x的结果为int型，加上z后转换为double型，再减去y结果仍为double型。"}}},
    {4,
     {"4.有如下程序：",
      "#include <iostream.h>",
      "void main() {",
      "    int a=5,b=6,c;",
      "    c=(a++)*(--b);",
      "    cout<<c<<end1;",
      "}",
      "该程序运行后的输出结果是（）。"},
     LfLf, "25",
     {{LfLf, "  a++是后置自增，先取a的值5参加运算，然后a才加1；--b是前置自减，b先减1变为5再参加运算，所以c=5*5=25。"}}},
    {5,
     {"5.有如下程序：",
      "#include <iostream.h>",
      "void main() {",
      "   char a;",
      "   a='H'-'A'+'0';",
      "   cout<<a<<end1;",
      "}",
      "该程序运行后的输出结果是（）。"},
     LfLf, "7",
     {{LfLf, "  'H'-'A'的值为7，再加上字符'0'的ASCII码48，得到字符'7'的ASCII码55，a是字符型变量，所以输出字符7。"}}},
    {6,
     {"6.有如下程序：",
      "#include <iostream.h>",
      "void main() {",
      "    int x=10,y=4;",
      "    cout<<x/y<<″,″<<x%y<<″,″<<(float)x/y<<end1;",
      "}",
      "该程序运行后的输出结果是（）。"},
     LfLf, "2,2,2.5",
     {{LfLf, "  两个整数相除的结果是整数，10/4的值为2；10%4求余数，值为2；(float)x/y先把x转换为float型再相除，结果为2.5。"}}},
    // The stray closing brace is part of the question as set.
    {7,
     {"7.有如下程序：",
      "#include <iostream.h>",
      "void main() {",
      "    int a=3,b=4;",
      "    cout<<(a+=b,a*b)<<end1;}",
      "}",
      "该程序运行后的输出结果是（）。"},
     LfLf, "28",
     {{LfLf, "  逗号表达式从左到右依次计算各个表达式，整个逗号表达式的值是最后一个表达式的值：先计算a+=b，a的值变为7，再计算a*b，结果为28。"}}},
};

// These titles are the same strings that the fillInKinds table names under option 1.
constexpr FillInSet kSets[] = {
    {kChapter, "C++语言的数据类型", kDataTypes},
    {kChapter, "常量与变量", kConstants},
    {kChapter, "运算符和表达式", kOperators},
};

}  // namespace

// Returns a view over static storage, with the three sets in kSets order.
std::span<const FillInSet> dataTypes() { return kSets; }

}  // namespace training::fill_in_banks
