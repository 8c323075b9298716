// Paper 7's blanks as the grader judges them, compared exactly.
#include <gtest/gtest.h>

#include "paper/p07/paper07.h"
#include "support/paper_checks.h"

using paper::Verdict;

TEST(Paper7Grading, BlanksAreComparedExactly) {
    testing_support::expectVerdicts(paper::p07::spec(), {
        {1, "存储结构", Verdict::Right},
        {1, "链式存储结构", Verdict::Wrong},
        {1, "", Verdict::Blank},
        {1, "  ", Verdict::Wrong},
        // The relation in words or as 1:N with an ASCII colon.
        {4, "一对多", Verdict::Right},
        {4, "1:N", Verdict::Right},
        {4, "1：N", Verdict::Wrong},
        {4, "1:n", Verdict::Wrong},
        {4, "1 : N", Verdict::Wrong},
        {4, " 1:N", Verdict::Wrong},
        {4, "一对多 ", Verdict::Wrong},
        {5, "数据库概念设计阶段", Verdict::Right},
        {5, "概念设计阶段", Verdict::Wrong},
        {7, "2", Verdict::Right},
        {7, "2 ", Verdict::Wrong},
        {7, "２", Verdict::Wrong},
        {8, "4", Verdict::Right},
        {8, "４", Verdict::Wrong},
        {10, "50", Verdict::Right},
        {10, "5 0", Verdict::Wrong},
        // The operators or their names.
        {11, ".", Verdict::Right},
        {11, "成员选择运算符", Verdict::Right},
        {11, "。", Verdict::Wrong},
        {11, "．", Verdict::Wrong},
        {12, "->", Verdict::Right},
        {12, "成员访问运算符", Verdict::Right},
        {12, "- >", Verdict::Wrong},
        {12, ".", Verdict::Wrong},
        {13, "运行时", Verdict::Right},
        // What overloading keeps: the number of operands, as the question or as the review names it.
        {14, "操作符个数", Verdict::Right},
        {14, "操作数个数", Verdict::Right},
        {14, "操作数的个数", Verdict::Wrong},
        {14, "操作数个数 ", Verdict::Wrong},
        {14, "运算符个数", Verdict::Wrong},
        {15, "cout<<'A';", Verdict::Right},
        {15, "cout<<'A'", Verdict::Wrong},
        {15, "cout << 'A';", Verdict::Wrong},
        {15, "cout<<\"A\";", Verdict::Wrong},
        {15, "cout< <'A';", Verdict::Wrong},
    });
}
