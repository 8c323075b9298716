// Paper 3's blanks as the grader judges them, and the fill-in number that
// only its own click reaches.
#include <gtest/gtest.h>

#include "paper/p03/paper03.h"
#include "support/paper_checks.h"

using paper::Verdict;

TEST(Paper3Grading, BlanksAreComparedExactly) {
    testing_support::expectVerdicts(paper::p03::spec(), {
        {1, "时间复杂度和空间复杂度", Verdict::Right},
        {1, "空间复杂度和时间复杂度", Verdict::Wrong},
        {7, "2", Verdict::Right},
        {7, "2 ", Verdict::Wrong},
        {7, " ", Verdict::Wrong},
        {7, "２", Verdict::Wrong},
        {7, "", Verdict::Blank},
        // Either form of the element access.
        {8, "str[i]", Verdict::Right},
        {8, "*(str+i)", Verdict::Right},
        {8, "Str[i]", Verdict::Wrong},
        {8, "str[ i ]", Verdict::Wrong},
        {8, "*( str+i )", Verdict::Wrong},
        {8, "*(str+i);", Verdict::Wrong},
        {9, "0", Verdict::Right},
        {10, "for(i=0;i<t;i++)", Verdict::Right},
        {10, "for(i=0; i<t; i++)", Verdict::Wrong},
        {12, "cc.B::show();", Verdict::Right},
        {12, "cc.B::show()", Verdict::Wrong},
        {12, "cc.B：：show();", Verdict::Wrong},
        {13, "0", Verdict::Right},
        {14, "1", Verdict::Right},
        {14, "0", Verdict::Wrong},
        // The template over two lines, joined by CR LF; one line, or a bare LF, is wrong.
        {15, "template<typename T1>\r\nT1 A(T1 a){return ++a;}", Verdict::Right},
        {15, "template<typename T1>T1 A(T1 a){return ++a;}", Verdict::Wrong},
        {15, "template<typename T1> T1 A(T1 a){return ++a;}", Verdict::Wrong},
        {15, "template<typename T1>\nT1 A(T1 a){return ++a;}", Verdict::Wrong},
        {15, "template<typename T1>\r\nT1 A(T1 a){return ++a;}\r\n", Verdict::Wrong},
        {15, "template<class T1>\r\nT1 A(T1 a){return ++a;}", Verdict::Wrong},
    });
}

TEST(Paper3Sheet, TheCaptionlessNumberLiesPastTheSteppedPlaces) {
    const paper::PaperSpec& p = paper::p03::spec();
    EXPECT_EQ(p.lastPlace(), 48);
    ASSERT_EQ(p.extraJumps.size(), 1u);
    EXPECT_EQ(p.extraJumps[0].label, "Label65");
    EXPECT_EQ(p.extraJumps[0].place, 49);
    // Its question is the record after the 48 that stepping reaches.
    ASSERT_EQ(p.questions().size(), 49u);
    for (const paper::FillInEntry& f : p.fillIns) EXPECT_NE(f.numberLabel, "Label65");
}
