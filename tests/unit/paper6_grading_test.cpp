// Paper 6's blanks as the grader judges them.
#include <gtest/gtest.h>

#include "paper/p06/paper06.h"
#include "support/paper_checks.h"

using paper::Verdict;

// Extra, missing or doubled blanks and changed case all fail. Blanks [8] and [9] each accept two
// different strings, and any other spacing or a trailing semicolon is Wrong.
TEST(Paper6Grading, BlanksAreComparedExactly) {
    // Only the empty string is Verdict::Blank; a single space counts as Wrong.
    testing_support::expectVerdicts(paper::p06::spec(), {
        {1, "n/2", Verdict::Right},
        {1, "N/2", Verdict::Wrong},
        {1, " n/2", Verdict::Wrong},
        {1, "n/2 ", Verdict::Wrong},
        {1, " ", Verdict::Wrong},
        {1, "", Verdict::Blank},
        {7, "/* */", Verdict::Right},
        {7, "/**/", Verdict::Wrong},
        {7, "/*  */", Verdict::Wrong},
        // As the key writes the output, and as the listing prints it.
        {8, "2 4 6", Verdict::Right},
        {8, "246", Verdict::Right},
        {8, "2  4 6", Verdict::Wrong},
        {8, "2,4,6", Verdict::Wrong},
        // Either size expression.
        {9, "malloc(sizeof(char)*11)", Verdict::Right},
        {9, "malloc(11)", Verdict::Right},
        {9, "malloc( 11 )", Verdict::Wrong},
        {9, "malloc(sizeof(char) * 11)", Verdict::Wrong},
        {9, "malloc(11);", Verdict::Wrong},
        {10, "12", Verdict::Right},
        {10, "0", Verdict::Wrong},
        {11, "a=new int(b)", Verdict::Right},
        {11, "a=new int(b);", Verdict::Wrong},
        {11, "a = new int(b)", Verdict::Wrong},
        {12, "delete a", Verdict::Right},
        {12, "deletea", Verdict::Wrong},
        {13, "函数重载", Verdict::Right},
        {14, "虚函数", Verdict::Right},
        {14, "函数重载", Verdict::Wrong},
        {15, "x.operator+(operator*(y,z))", Verdict::Right},
        {15, "x.operator+(operator*(y, z))", Verdict::Wrong},
    });
}
