// Fill-in bank of the chapter "运算符重载". Three of its rows carry the key alone.
#include "training/fill_in_banks/banks.h"

namespace training::fill_in_banks {

namespace {

using enum Break;

constexpr const char* kChapter = "运算符重载";

// Row 1 rewrites y.operator-(z) in operator form as y-z. Row 3's key is 1 because a member binary
// operator takes its left operand as *this and only the right one as a parameter.
constexpr FillInQuestion kOperatorFunctions[] = {
    {1, {"1.设x、y、z是类A的对象，类A中将运算符-重载为成员函数，则语句x=y.operator-(z);还可以写成（）。"}, CrLf, "x=y-z;",
     {{LfLf, "  本题考核运算符函数的两种调用方式。"}}},
    {2, {"2.运算符函数的函数名是由关键字（）和其后要重载的运算符组成的。"}, LfLf, "operator", {}},
    {3, {"3.把双目运算符重载为类的成员函数时，运算符函数的参数表中有（）个参数."}, LfLf, "1（或一）", {}},
};

// The second fragment declares "int imag:" with a colon: part of the question as set.
constexpr FillInQuestion kOverloading[] = {
    {1, {"1.C++中不能重载的运算符有“.”、“.*”、“::”、“?:”和（）。"}, CrLf, "sizeof",
     {{LfLf, "  除了这五个运算符以外，C++中的运算符都可以重载；重载不能改变运算符的优先级、结合性和操作数的个数。"}}},
    {2,
     {"2.下面的类Complex把运算符+重载为成员函数，请在横线处填上适当的内容，使它返回两个复数的和：",
      "class Complex {",
      "public:",
      "    Complex(int r=0,int i=0){ real=r; imag=i; }",
      "    Complex operator+(Complex &c)",
      "    {",
      "        return ____________;",
      "    }",
      "    void show(){ cout<<real<<'+'<<imag<<'i'; }",
      "private:",
      "    int real;",
      "    int imag:",
      "};"},
     LfLf, "Complex(real+c.real,imag+c.imag)",
     {{LfLf, "  运算符+重载为成员函数时，左操作数是调用它的对象本身，右操作数是参数c，两个复数相加就是实部与实部相加、虚部与虚部相加，再用它们构造一个Complex对象返回。"}}},
    {3,
     {"3.下面的类Point把运算符++重载为前置自增的成员函数：",
      "class Point {",
      "public:",
      "    Point(int a=0,int b=0){ x=a; y=b; }",
      "    Point operator++()",
      "    {",
      "        x++; y++; return *this;",
      "    }",
      "private:",
      "    int x,y;",
      "};",
      "若再将后置的++运算符重载为成员函数，则它的函数原型是（）。"},
     LfLf, "Point operator++(int)", {}},
};

// The second set reuses the chapter title as its section name. Its postfix key Point
// operator++(int) differs from the listed prefix form only by the dummy int parameter.
constexpr FillInSet kSets[] = {
    {kChapter, "运算符函数", kOperatorFunctions},
    {kChapter, "运算符重载", kOverloading},
};

}  // namespace

// Returns a view of static storage, with the two sets in order.
std::span<const FillInSet> operatorOverloading() { return kSets; }

}  // namespace training::fill_in_banks
