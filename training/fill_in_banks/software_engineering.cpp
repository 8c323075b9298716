// Fill-in bank of the chapter "软件工程基础". Its blanks are runs of underscores,
// but for the one stem that marks it with "（）".
#include "training/fill_in_banks/banks.h"

namespace training::fill_in_banks {

namespace {

using enum Break;

constexpr const char* kChapter = "软件工程基础";

// Stems 2 and 5 hold several blanks, and their keys give one answer per blank, separated by 、 in
// blank order.
constexpr FillInQuestion kConcepts[] = {
    {1, {"1.计算机软件是计算机系统中与硬件相互依存的另一部分，它是包括程序、数据及相关________的完整集合."}, CrLf, "文档",
     {{LfLf, " "}}},
    {2, {"2.软件工程包括三个要素：________是完成软件工程项目的技术手段，________支持软件的开发、管理和文档生成，________支持软件开发各个环节的控制和管理。"}, CrLf, "方法、工具、过程", {{LfLf, " "}}},
    {3, {"3.软件生命周期是指软件产品从提出、实现、使用维护到__________的过程."}, CrLf, "停止使用退役", {{LfLf, " "}}},
    {4, {"4.软件按功能可以分为应用软件、________和支撑软件（或工具软件）."}, CrLf, "系统软件", {{LfLf, " "}}},
    {5, {"5.软件生命周期可分为软件定义、________及________三个阶段。"}, CrLf, "软件开发、软件运行维护", {{LfLf, " "}}},
};

// Key 2 gives a second accepted wording in parentheses.
constexpr FillInQuestion kAnalysis[] = {
    {1, {"1.结构化分析方法是面向________进行需求分析的方法。"}, CrLf, "数据流", {{LfLf, " "}}},
    {2, {"2.数据流图的主要图形元素有加工（转换）、数据流、存储文件（数据源）和__________。"}, CrLf,
     "源和潭（或源点和终点）", {{LfLf, " "}}},
    {3, {"3.SRS是（）的英文简称。 "}, CrLf, "软件需求规格说明书", {{LfLf, " "}}},
    {4, {"4. 在结构化分析方法中，用于对数据流图中出现的被命名的图形元素进行确切解释的工具是________。"}, CrLf, "数据字典",
     {{LfLf, " "}}},
};

// Key 1 pairs cohesion with the first blank (within one module) and coupling with the second
// (between modules).
constexpr FillInQuestion kDesign[] = {
    {1, {"1. 衡量模块独立性的两个定性标准中，________是指一个模块内部各个元素彼此结合的紧密程度，________是指模块之间互相连接的紧密程度。"}, CrLf, "内聚性、耦合性", {{LfLf, " "}}},
    {2, {"2. 从工程管理的角度看，软件设计分为概要设计和________两步。"}, CrLf, "详细设计", {{LfLf, " "}}},
    {3, {"3. 数据流图的类型有________和事务型。"}, CrLf, "变换型", {{LfLf, " "}}},
};

// Key 3 fills the step that the stem places between unit testing and acceptance testing.
constexpr FillInQuestion kTesting[] = {
    {1, {"1. 软件测试是为了发现________而执行程序的过程。 "}, CrLf, "错误", {{LfLf, " "}}},
    {2, {"2. 不执行被测软件、只对其代码和文档进行检查分析的测试称为________，运行被测软件来发现错误的测试称为________。"}, CrLf, "静态测试、动态测试",
     {{LfLf, " "}}},
    {3, {"3. 软件测试过程一般按单元测试、________、验收测试和系统测试四个步骤进行。 "}, CrLf, "集成测试", {{LfLf, " "}}},
};

// Stem 2 takes static debugging and then dynamic debugging, matching its reasoning-only case and
// its tool-traced case in that order.
constexpr FillInQuestion kDebugging[] = {
    {1, {"1. 程序调试的任务是诊断和________程序中的错误。 "}, CrLf, "改正", {{LfLf, " "}}},
    {2, {"2. 主要通过人的思维分析源程序代码来排错的调试称为________，借助调试工具跟踪程序运行来排错的调试称为________。"}, CrLf, "静态调试、动态调试",
     {{LfLf, " "}}},
    {3, {"3. 软件调试的主要方法有强行排错法、________和原因排除法."}, CrLf, "回溯法", {{LfLf, " "}}},
};

constexpr FillInSet kSets[] = {
    {kChapter, "软件工程基本概念", kConcepts},
    {kChapter, "结构化分析方法", kAnalysis},
    {kChapter, "结构化设计方法", kDesign},
    {kChapter, "软件测试", kTesting},
    {kChapter, "程序调试", kDebugging},
};

}  // namespace

// The five sets come back in kSets order as a view of static storage.
std::span<const FillInSet> softwareEngineering() { return kSets; }

}  // namespace training::fill_in_banks
