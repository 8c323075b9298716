// Choice bank of the chapter "模板". Its captions have no blank after the letter.
#include "training/choice_banks/second_banks.h"

namespace training::banks {

namespace {

// findChoiceSet compares this name with Label3's caption, so it must match the chapter caption
// exactly.
constexpr const char* kChapter = "模板";

// Each question holds its number, stem lines, four option strings, a key letter and analysis
// lines. cmd_Click puts options 0 to 3 on Optbutton 0 to 3, and 分析 joins the analysis lines into
// Form9.
constexpr ChoiceQuestion kFunctionTemplates[] = {
    {1,
     {"1.（）是以一种完全通用的方法来设计函数或类而不必预先说明将被使用的每个对象的类型。"},
     {"(A)模板", "(B)类", "(C)对象", "(D)函数"},
     'A',
     {"    本题考核模板的概念。模板是以一种完全通有的方法来设计函数或类而不必预先说明将被使用的每个对象的类型。"}},
    {2,
     {"2.关于在调用模板函数时实参的使用，下列表述中正确的是（）。"},
     {"(A)调用模板函数时，必须在函数名后用尖括号给出全部模板实参", "(B)模板实参只能由函数实参推演得到，不能显式指定",
      "(C)对于由同一个类型参数T说明的两个形参，若实参分别为int型和double型，编译系统会把它们转换成同一类型后再确定T",
      "(D)若全部模板实参都能由函数实参推演得到，则调用时可以省略模板实参表"},
     'D',
     {"    本题考核函数模板的调用。调用模板函数时，编译系统可以根据函数实参的类型推演出模板实参，也可以在函数名后用尖括号显式地给出模板实参，例如func<int>(3,5)。",
      "  能够推演得到的模板实参可以省略，所以A）选项错误；模板实参可以显式指定，所以B）选项错误；推演模板实参时不进行隐式类型转换，同一个T对应的两个实参分别为int型和double型时，T无法确定，编译出错，所以C）选项错误。",
      "由此可知只有(D)选项的说法是正确的。"}},
    {3,
     {"3.有如下函数模板的定义：", "template <class T>", "T func(T x,T y){ return x*x+y*y;}", "在下列对func的调用中不正确的是（）。"},
     {"(A)func(3,5);", "(B)func<>(3,5);", "(C)func(3,5,5);", "(D)func<int>(3,5.5);"},
     'C',
     {"    函数模板func有两个类型都为T的参数。func(3,5)由实参推演出T为int；func<>(3,5)用空的尖括号表明调用的是模板函数，T同样推演为int；func<int>(3,5.5)显式指定T为int，5.5被转换为int型后传递。func(3,5,5)有3个实参，而func只有2个形参，调用不正确。"}},
    {4,
     {"4.下列对模板的声明中，（）是正确的。"},
     {"(A)template<T>", "(B)template<class T1,T2>", "(C)template<class T1,class T2>", "(D)template<class T1;class T2>"},
     'C',
     {"    模板的声明以关键字template开头，后面是用尖括号括起来的模板参数表，每个类型参数前都要加关键字class（或typename），多个参数之间用逗号分隔。A）选项缺少class，B）选项的T2前缺少class，D）选项用分号分隔参数，都是错误的。"}},
};

// This set holds one question, so 下一题 after it shows the end-of-set tip.
constexpr ChoiceQuestion kClassTemplates[] = {
    {1,
     {"1.关于类模板，下列表述中不正确的是（）"},
     {"(A)类模板的成员函数都是模板函数", "(B)不能为类模板的参数设置默认值", "(C)类模板的参数可以是类型参数，也可以是普通的数值参数",
      "(D)类模板描述了一组类"},
     'B',
     {"    C++中可以对类模板的参数设置默认值，所以(B)选项是不正确的，其他选项的表述都是正确的。"}},
};

// Section names are compared exactly with Label4's caption.
constexpr ChoiceSet kSets[] = {
    {kChapter, "函数模板", kFunctionTemplates},
    {kChapter, "类模板", kClassTemplates},
};

}  // namespace

// kSecondBanks lists this function, so Form47 is the window that serves these sets.
std::span<const ChoiceSet> templates() { return kSets; }

}  // namespace training::banks
