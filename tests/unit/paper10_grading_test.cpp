// Paper 10's blanks as the grader judges them, with the several strings some
// blanks take, and its window: sizable, with Label134 for its heading.
#include <gtest/gtest.h>

#include "paper/p10/paper10.h"
#include "support/paper_checks.h"

using paper::Verdict;

TEST(Paper10Grading, BlanksAreComparedExactly) {
    testing_support::expectVerdicts(paper::p10::spec(), {
        {1, "19", Verdict::Right},
        {1, "１９", Verdict::Wrong},  // full-width digits
        {1, "19 ", Verdict::Wrong},
        {1, " 19", Verdict::Wrong},
        {1, " ", Verdict::Wrong},
        {1, "", Verdict::Blank},
        {2, "对象", Verdict::Right},
        {3, "程序调试", Verdict::Right},
        {3, "调试", Verdict::Wrong},
        {5, "算法", Verdict::Right},
        // Ten characters: the end-of-string test with its escaped zero, or in the
        // brackets of the if it stands in; the value returned with or without its semicolon.
        {6, "*str=='\\0'", Verdict::Right},
        {6, "(*str=='\\0')", Verdict::Right},
        {6, "*str==0", Verdict::Wrong},
        {6, "*str='\\0'", Verdict::Wrong},
        {6, "(*str=='\\0'", Verdict::Wrong},
        {6, "( *str=='\\0' )", Verdict::Wrong},
        {6, "if(*str=='\\0')", Verdict::Wrong},
        {6, "（*str=='\\0'）", Verdict::Wrong},
        {7, "0", Verdict::Right},
        {7, "0;", Verdict::Right},
        {7, "０", Verdict::Wrong},
        {7, "0 ;", Verdict::Wrong},
        {7, "0；", Verdict::Wrong},
        {7, "return 0;", Verdict::Wrong},
        {8, "C", Verdict::Right},
        {8, "c", Verdict::Wrong},
        {9, "friend Date", Verdict::Right},
        {9, "friend  Date", Verdict::Wrong},
        {9, "Date", Verdict::Wrong},
        {10, "Date", Verdict::Right},
        // Either order of the two words, single spaces only.
        {11, "virtual public A", Verdict::Right},
        {11, "public virtual A", Verdict::Right},
        {11, "virtual  public A", Verdict::Wrong},
        {11, "public A", Verdict::Wrong},
        {12, "virtual public A", Verdict::Right},
        {12, "public virtual A", Verdict::Right},
        // A comparison, through this or not; the listing's "this." is taken. An assignment is not.
        {13, "this->ID==s.ID", Verdict::Right},
        {13, "ID==s.ID", Verdict::Right},
        {13, "this.ID==s.ID", Verdict::Right},
        {13, "this.ID=s.ID", Verdict::Wrong},
        {13, "this->ID=s.ID", Verdict::Wrong},
        {14, "m=a[i]", Verdict::Right},
        {14, "m=a[i];", Verdict::Wrong},
        {15, "xxxxxHello", Verdict::Right},
        {15, "xxxxHello", Verdict::Wrong},
    });
}

TEST(Paper10Sheet, TheWindowIsSizableAndItsHeadingIsLabel134) {
    const forms::WindowLayout w = paper::p10::spec().layout();
    EXPECT_EQ(testing_support::controlNamed(w, "Label134").text.rfind("一．选择题", 0), 0u);
    EXPECT_EQ(w.border, forms::Border::Sizable);
}
