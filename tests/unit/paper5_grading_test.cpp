// Paper 5's blanks as the grader judges them, and the boxes of its fill-in area.
#include <gtest/gtest.h>

#include "paper/p05/paper05.h"
#include "support/paper_checks.h"

using paper::Verdict;

TEST(Paper5Grading, BlanksAreComparedExactly) {
    testing_support::expectVerdicts(paper::p05::spec(), {
        {1, "有穷性", Verdict::Right},
        {1, " 有穷性", Verdict::Wrong},
        {1, "有穷性 ", Verdict::Wrong},
        {1, "   ", Verdict::Wrong},
        {1, "", Verdict::Blank},
        {2, "log2n", Verdict::Right},
        {2, "Log2n", Verdict::Wrong},
        {2, "log2N", Verdict::Wrong},
        {2, "log₂n", Verdict::Wrong},
        // "类" answers [7] and [15], each for itself; it is wrong in [6].
        {6, "函数", Verdict::Right},
        {6, "类", Verdict::Wrong},
        {7, "类", Verdict::Right},
        {15, "类", Verdict::Right},
        {15, "函数", Verdict::Wrong},
        {8, "2", Verdict::Right},
        {8, "２", Verdict::Wrong},
        {12, "ptr->SetNum(50);", Verdict::Right},
        {12, "ptr->SetNum(50)", Verdict::Wrong},
        {12, "ptr->SetNum(50); ", Verdict::Wrong},
        {12, "ptr->setNum(50);", Verdict::Wrong},
        {12, "(*ptr).SetNum(50);", Verdict::Wrong},
        {14, "x+y", Verdict::Right},
        {14, "x + y", Verdict::Wrong},
        {14, "ｘ+ｙ", Verdict::Wrong},
    });
}

// The boxes are 735 to 1095 twips wide; Label3 and Label4 being fill-in
// numbers, the heading is Label134.
TEST(Paper5Sheet, BoxesAndHeading) {
    const paper::PaperSpec& p = paper::p05::spec();
    const forms::WindowLayout w = p.layout();
    for (const paper::Blank& b : p.blanks) {
        const forms::ControlSpec& box = testing_support::controlNamed(w, b.box);
        EXPECT_GE(box.width, 735) << b.box;
        EXPECT_LE(box.width, 1095) << b.box;
    }
    EXPECT_EQ(p.headingLabel, "Label134");
}
