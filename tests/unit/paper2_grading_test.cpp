// Paper 2's blanks as the grader judges them: the output of three lines in
// [8], and the class the listing names "derivel" counted too.
#include <gtest/gtest.h>

#include "paper/p02/paper02.h"
#include "support/paper_checks.h"

using paper::Verdict;

TEST(Paper2Grading, BlanksAreComparedExactly) {
    testing_support::expectVerdicts(paper::p02::spec(), {
        {1, "交换排序", Verdict::Right},
        {1, "交换排序 ", Verdict::Wrong},
        {1, " ", Verdict::Wrong},
        {1, "", Verdict::Blank},
        {7, "16", Verdict::Right},
        {7, "１６", Verdict::Wrong},
        // The output of three lines, joined by CR LF; the class the listing names "derivel" counts too.
        {8, "base class\r\nderive1 class\r\nderive2 class", Verdict::Right},
        {8, "base class\r\nderivel class\r\nderive2 class", Verdict::Right},
        {8, "base class\r\nderives class\r\nderive2 class", Verdict::Wrong},
        {8, "base class", Verdict::Wrong},
        {8, "base class\nderive1 class\nderive2 class", Verdict::Wrong},
        {8, "base class\r\nderive1 class\r\nderive2 class\r\n", Verdict::Wrong},
        {8, "base class derive1 class derive2 class", Verdict::Wrong},
        {11, "public", Verdict::Right},
        {11, "Public", Verdict::Wrong},
        {11, " public", Verdict::Wrong},
        {11, "public ", Verdict::Wrong},
        // Fill-in 12's three blanks, each with its own answer.
        {12, "函数模板", Verdict::Right},
        {12, "源代码", Verdict::Wrong},
        {13, "源代码", Verdict::Right},
        {14, "数据类型", Verdict::Right},
        {14, "函数模板", Verdict::Wrong},
        {15, "有格式", Verdict::Right},
        {15, "无格式", Verdict::Wrong},
    });
}
