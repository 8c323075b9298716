// Paper 9's blanks as the grader judges them: the listing's "al" and the
// key's "a1" in fill-in 12, and blanks [9] and [14] with or without their semicolon.
#include <gtest/gtest.h>

#include "paper/p09/paper09.h"
#include "support/paper_checks.h"

using paper::Verdict;

TEST(Paper9Grading, BlanksAreComparedExactly) {
    testing_support::expectVerdicts(paper::p09::spec(), {
        {1, "前件", Verdict::Right},
        {3, "类", Verdict::Right},
        {3, " 类", Verdict::Wrong},
        {3, "类 ", Verdict::Wrong},
        {3, "", Verdict::Blank},
        {5, "逻辑数据模型", Verdict::Right},
        {7, "0", Verdict::Right},
        {7, "０", Verdict::Wrong},
        {8, "10", Verdict::Right},
        // The declaration, with or without its semicolon; two single blanks, lower case.
        {9, "friend void A()", Verdict::Right},
        {9, "friend void A();", Verdict::Right},
        {9, "Friend void A()", Verdict::Wrong},
        {9, "friend void A( )", Verdict::Wrong},
        {9, "friend  void A()", Verdict::Wrong},
        {11, "operator+(x,y)", Verdict::Right},
        {11, "operator+（x,y）", Verdict::Wrong},
        {11, "operator+(x, y)", Verdict::Wrong},
        // Fill-in 12: the listing's object "al" and the key's "a1", each blank its own statement.
        {12, "al.x=1;", Verdict::Right},
        {12, "a1.x=1;", Verdict::Right},
        {12, "al.x=1", Verdict::Wrong},
        {12, ".al.x=1;", Verdict::Wrong},
        {12, "al.y=2;", Verdict::Wrong},
        {13, "al.y=2;", Verdict::Right},
        {13, "a1.y=2;", Verdict::Right},
        {13, "al.y=2", Verdict::Wrong},
        // [14] with or without its semicolon, in either name.
        {14, "al.z=3;", Verdict::Right},
        {14, "al.z=3", Verdict::Right},
        {14, "a1.z=3", Verdict::Right},
        {14, "a1.z=3;", Verdict::Right},
        {14, "a1.z = 3;", Verdict::Wrong},
        {14, "al.z=3;;", Verdict::Wrong},
        {14, "aI.z=3", Verdict::Wrong},
        {15, "509.123457", Verdict::Right},
        {15, "509.123456789", Verdict::Wrong},
        {15, "509.12346", Verdict::Wrong},
    });
}
