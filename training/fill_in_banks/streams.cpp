// Fill-in bank of the chapter "C++流": stems only, the chapter has no analysis rows.
#include "training/fill_in_banks/banks.h"

namespace training::fill_in_banks {

namespace {

using enum Break;

constexpr const char* kChapter = "C++流";

// Stem 2 of both C++流的概念 and 输入输出的格式控制.
constexpr const char* kCin = "2.cin是____________的一个对象，处理标准输入。";

constexpr FillInQuestion kConcepts[] = {
    {1, {"1.C++的流类库中，istream类和ostream类都是从（）类派生出来的."}, LfLf, "", {}},
    {2, {kCin}, LfLf, "", {}},
};

// The first listing stops at the insertion it asks about.
constexpr FillInQuestion kFormatting[] = {
    {1,
     {"1.有以下程序：",
      "#include <iostream>",
      "#include <fstream>",
      "using namespace std;",
      "int main(){",
      "    ofstream ofile(″D:\\\\test.txt″);",
      "    if(!ofile){",
      "        cout<<″test.txt can't open″<<end1;",
      "        return 0;",
      "    }",
      "    ofile<<"},
     LfLf, "", {}},
    {2, {kCin}, LfLf, "", {}},
};

constexpr FillInQuestion kFiles[] = {
    {1, {"1.在C++程序中进行文件的输入输出，必须包含头文件（）."}, LfLf, "", {}},
};

constexpr FillInSet kSets[] = {
    {kChapter, "C++流的概念", kConcepts, false},
    {kChapter, "输入输出的格式控制", kFormatting, false},
    {kChapter, "文件流", kFiles, false},
};

}  // namespace

std::span<const FillInSet> streams() { return kSets; }

}  // namespace training::fill_in_banks
