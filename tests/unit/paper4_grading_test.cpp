// Paper 4's blanks as the grader judges them, each against its accepted strings.
#include <gtest/gtest.h>

#include "paper/p04/paper04.h"
#include "support/paper_checks.h"

using paper::Verdict;

// Each row gives a blank number, a typed string and the verdict expected. Leading or trailing
// blanks, case, full-width digits or commas, and a missing semicolon or brackets all fail, so
// these blanks are matched character for character. Blanks [10] and [13] each accept two strings.
TEST(Paper4Grading, BlanksAreComparedExactly) {
    // Only the empty string gets Verdict::Blank; a lone space is already Wrong, so whitespace is
    // not trimmed before the empty check.
    testing_support::expectVerdicts(paper::p04::spec(), {
        {1, "边值分析法", Verdict::Right},
        {1, " 边值分析法", Verdict::Wrong},
        {1, "", Verdict::Blank},
        {1, " ", Verdict::Wrong},
        {5, "升序排列和降序排列", Verdict::Right},
        {5, "降序排列和升序排列", Verdict::Wrong},
        {6, "double", Verdict::Right},
        {6, "Double", Verdict::Wrong},
        {7, "0", Verdict::Right},
        {7, "０", Verdict::Wrong},
        {8, "707070", Verdict::Right},
        {8, "70", Verdict::Wrong},
        {9, "abc", Verdict::Right},
        {9, "abc ", Verdict::Wrong},
        // The swap the listing means, and what it prints as it stands.
        {10, "3,2,2,3", Verdict::Right},
        {10, "-3,8,2,3", Verdict::Right},
        {10, "3，2，2，3", Verdict::Wrong},
        {10, "３,２,２,３", Verdict::Wrong},
        {10, "3,2,2,3,", Verdict::Wrong},
        {12, "~test();", Verdict::Right},
        {12, "~test()", Verdict::Wrong},
        {13, "x+y++", Verdict::Right},
        {13, "x+(y++)", Verdict::Right},
        {13, "x + y++", Verdict::Wrong},
        {13, "x+ (y++)", Verdict::Wrong},
        {14, "iostream.h", Verdict::Right},
        {14, "iostream", Verdict::Wrong},
        {14, "<iostream.h>", Verdict::Wrong},
        {15, "类", Verdict::Right},
    });
}
