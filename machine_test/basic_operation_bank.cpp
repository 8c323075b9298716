// 基本操作题: the debugging task of each set and its corrected statements.
#include "machine_test/task_bank.h"

namespace machine_test {

namespace {

// The note lines under the marked statements; they differ in small ways from set to set.
constexpr std::string_view NoteA = "注意：错误的语句在/********found******/的下面，修改该语句即可。";
constexpr std::string_view NoteB = " 注意：错误的语句在/********found******/的下面。修改该语句即可，其他的语句不能修改。";

const BankEntry kBank[] = {
    {1,
     {{" 请使用“答题”菜单或使用VC.6.0打开考生文件夹下的工程proj1_1，此工程包含一个源程序文件main.cpp,但该程序运行时有错，请改正程序中的错误，使程序输出的结果为：",
       " Test Fun!", " Test OK!", NoteA},
      {"typedef bool (FUN)();", "FUN fp=fun;", "if (fp) "}}},
    {2,
     {{" 请使用“答题”菜单或使用VC.6.0打开考生文件夹下的工程proj1_2，此工程包含一个源程序文件main.cpp,但该程序运行时有错，请改正程序中的错误，使程序输出的结果为：",
       " C1 C0", " 1", " C0 int", NoteA},
      {"operator int()", "//return 0;", "return 1;"}}},
    {3,
     {{" 请使用“答题”菜单或使用VC.6.0打开考生文件夹下的工程proj1_3，此工程包含一个源程序文件main.cpp,但该程序运行时有错，请改正程序中的错误，使得程序运行后没有内存遗漏。可以在修改处增加或者删除一条语句：",
       " 本程序完成输入两个字符串，分别存储到str1,str2中。", NoteB},
      {"str1=new char[1024]", "delete []str1", "删除这条语句"}}},
};

}  // namespace

std::span<const BankEntry> basicOperationBank() { return kBank; }

}  // namespace machine_test
