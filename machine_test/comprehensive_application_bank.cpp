// 综合应用题: the class-completion task of each set and the code of each marked place.
#include "machine_test/task_bank.h"

namespace machine_test {

namespace {

// Shared by all three sets, this line comes after each set's sample output and before its numbered
// steps.
constexpr std::string_view LeadIn = "其中定义的类并不完整，按要求完成下列操作，将类的定义补充完整。";
// NoteA and NoteB have the same wording except for NoteA's leading space, which is part of the
// shown text.
constexpr std::string_view NoteA = " 注意：增加代码，或者修改代码的位置已经用符号表示出来。请不要修改其他的程序代码。";
// Used only by set 3; sets 1 and 2 end with NoteA.
constexpr std::string_view NoteB = "注意：增加代码，或者修改代码的位置已经用符号表示出来。请不要修改其他的程序代码。";

// Each entry holds a set number and a pair of lists: the task's lines in display order, then one
// line per marked place. Each set has four marked places, one for each numbered step, and each
// answer line begins "第n处：" for place n.
const BankEntry kBank[] = {
    {1,
     {{"请使用“答题”菜单或使用VC.6.0打开考生文件夹下的工程proj3_1，此工程包含一个源程序文件main.cpp。此项目的功能是将out3.txt文件中的内容输出到屏幕与文件中。输出如下：",
       "Li Ming        1.78m    21",
       "Wang Fang      1.65m    23",
       "Zhao Lei       1.98m    34",
       "Chen Xiaoyu    1.50m    16",
       "out4.txt 文件的内容如下:",
       "Li Ming        1.78m    21",
       "Wang Fang      1.65m    23",
       "Zhao Lei       1.98m    34",
       "Chen Xiaoyu    1.50m    16",
       LeadIn,
       "（1）以输入方式打开文件out3.txt，请在注释//********1********后添加适当的语句。",
       "（2）以输出方式打开文件out4.txt，请在注释//********2********后添加适当的语句。",
       "（3）从文本中获得一个字符，判断是否结束，如果结束则退出输出，请在注释//********3********后添加适当的语句。",
       "（4）把获得的字符输出到文件中，请在注释//********4********后添加适当的语句。",
       NoteA},
      {"第1处：infile.open(″out3.txt″,ios::in);",
       "第2处：outfile.open(″out4.txt″,ios::out);",
       "第3处：infile.get(ch) ",
       "第4处：outfile<<ch; "}}},
    {2,
     {{"请使用“答题”菜单或使用VC.6.0打开考生文件夹下的工程proj3_2，此工程包含一个源程序文件main.cpp。阅读下列程序说明和代码，功能如下：",
       "从屏幕输入数字，然后由大到小插入到指定的链中。当输入0时，表示输出的数据已经输入完成，然后把数据打印到屏幕，然后释放内存。",
       LeadIn,
       "（1）在父节点的Next中保存新插入的节点的指针，请在注释//********1********后添加适当的语句。",
       "（2）把pNext的子节点赋给pNext本身，请在注释//********2********后添加适当的语句。",
       "（3）判定p的子节点不为空，如果不为空，则打印p其中的数据到屏幕，请在注释//********3********后添加适当的语句。",
       "（4）用templ保存动态申请内存节点的链表头，请在注释//********4********后添加适当的语句。",
       NoteA},
      {"第1处：pParent->next = temp;",
       "第2处：pNext  = pNext->next;",
       "第3处：p->next != NULL",
       "第4处：p->next"}}},
    {3,
     {{"请使用“答题”菜单或使用VC.6.0打开考生文件夹下的工程proj3_3，此工程包含一个源程序文件main.cpp。通过继承完成输入到屏幕指定的信息：",
       "MyClassA",
       "MyClassB",
       "MyClassC",
       LeadIn,
       "（1）完成类B虚继承与A，请在注释//********1********后添加适当的语句。",
       "（2）完成类C虚继承与A，请在注释//********2********后添加适当的语句。",
       "（3）完成类D虚继承与B，C，请在注释//********3********后添加适当的语句。",
       "（4）函数fun通过调用基类的fun，完成输出一下内容，请在注释//********4********后添加适当的语句。",
       NoteB},
      {"第1处：class MyClassB:  virtual public MyClassA",
       "第2处：class MyClassC: virtual public MyClassA",
       "第3处：class MyClassD: public MyClassB,public MyClassC",
       "第4处：MyClassA::fun();MyClassB::fun();    MyClassC::fun();"}}},
};

}  // namespace

// The span views the static array, which lives for the whole run, and holds three entries.
std::span<const BankEntry> comprehensiveApplicationBank() { return kBank; }

}  // namespace machine_test
