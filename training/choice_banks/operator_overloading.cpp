// Choice bank of the chapter "运算符重载". Its second section bears the
// chapter's own name; the lookup tells them apart by both names.
#include "training/choice_banks/second_banks.h"

namespace training::banks {

namespace {

// Every set below takes this chapter name, so it must equal the catalogue name exactly, or
// findChoiceSet will never return these sets.
constexpr const char* kChapter = "运算符重载";

// Question numbers equal their positions, so ChoiceSet::question(k) reads element k-1 and gets the
// question numbered k. The stem of No. 2 spans four entries, which are shown joined with CR LF.
constexpr ChoiceQuestion kOperatorFunctions[] = {
    {1,
     {"1.在C++的下列函数中，不能重载的是（）。"},
     {"(A) 成员函数", "(B) 操作符函数", "(C) 构造函数", "(D) 析构函数"},
     'D',
     {"    本题主要考查C++中重载函数的概念和相关规定。C++中允许在相同的作用域内以相同的名字定义几个不同实现的函数，但这种重载定义要求函数或者至少一个参数的类型要有所不同，或者参数个数不同，即重载函数要靠函数的参数表中参数表中参数个数或参数类型的差异进行选择。",
      "类的各种成员函数中，成员函数可以重载，构造函数也可以重载，从而使得类的初始化得以多样化。析构函数由于不带参数，因此无法重载。",
      "非类的成员函数中，普通函数都有可以重载；操作符函数重载即操作符重载，为操作符提供了面向多类型参数的运算能力。"}},
    // Only option A declares operator-; the others declare the operator+ the stem asks for.
    {2,
     {"2.已知类MyClass有一个只需要一个double型参数的构造函数，且将运算符“＋”重载为友元函数。要使语句序列",
      "MyClass x(3.2),y(5.5),z(0);", "z=x+y;", "能够正常运行，运算符函数operator+应在类中声明为（）。"},
     {"(A) friend MyClass operator-(int,MyClass＆);", "(B) friend MyClass operator+(MyClass,MyClass);",
      "(C) friend MyClass operator+(MyClass);", "(D) friend MyClass operator+(MyClass＆,double);"},
     'B',
     {"    运算符重载为友元函数时，参与运算的操作数都要通过参数传递，所以双目运算符“+”的友元函数应有两个参数。表达式x+y中x和y都是MyClass对象，与B）选项的形参(MyClass,MyClass)相匹配。C）选项只有一个参数，说明的是单目运算符“+”；D）选项的第二个参数是double型，而MyClass对象不能转换为double型，y无法与之匹配；A）选项说明的是运算符“-”，与x+y无关。因此应选B）。"}},
};

// This section's name is the same as the chapter's. The third analysis line uses fullwidth
// punctuation separated by U+3000 ideographic spaces.
constexpr ChoiceQuestion kOverloading[] = {
    {1,
     {"1.下列运算符中，（）在C++中不能重载。"},
     {"(A) ?:", "(B) +", "(C) -", "(D) <="},
     'A',
     {"    本题主要考查C++中可以重载的运算符。C++中绝大部分运算符都可以重载，例如算术运算符+、-和关系运算符<=等，只有少数几个运算符不能重载。",
      "不能重载的运算符是成员访问运算符、成员指针访问运算符、作用域运算符和条件运算符，即：",
      "．．＊\u3000：：\u3000？：",
      "另外，sizeof运算符也不能重载。因此本题中只有条件运算符?:不能重载，应选A）。"}},
    {2,
     {"2.已知类MyClass成功地重载了--、＝、+和[]这几个运算符，则其中肯定属于成员函数的运算符是（）。"},
     {"(A) --和+", "(B) +和[]", "(C) =和[]", "(D) --和="},
     'C',
     {"    C++规定，赋值运算符=、下标运算符[]、函数调用运算符()和成员访问运算符->只能重载为类的成员函数，不能重载为友元函数；--和+既可以重载为成员函数，也可以重载为友元函数。因此肯定属于成员函数的是=和[]。"}},
};

// The order follows the catalogue's kOperators, so question(1) of the first set belongs to 运算符函数.
constexpr ChoiceSet kSets[] = {
    {kChapter, "运算符函数", kOperatorFunctions},
    {kChapter, "运算符重载", kOverloading},
};

}  // namespace

// Returns a span over both sets. Its signature fits ChoiceBank, so it can be passed to
// findChoiceSet through a banks array.
std::span<const ChoiceSet> operatorOverloading() { return kSets; }

}  // namespace training::banks
