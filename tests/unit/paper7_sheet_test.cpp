// Paper 7's window: the title and heading beside the borrowed names Label3
// and Label4.
#include <gtest/gtest.h>

#include "paper/p07/paper07.h"
#include "support/paper_checks.h"

// Label3 and Label4 are fill-in numbers here: the title and the heading keep clear of them.
TEST(Paper7Sheet, TheTitleAndHeadingKeepClearOfTheBorrowedNames) {
    const forms::WindowLayout w = paper::p07::spec().layout();
    EXPECT_EQ(testing_support::controlNamed(w, "Label1").text, "全国计算机等级考试二级C++语言程序设计笔试模拟试题");
    EXPECT_EQ(testing_support::controlNamed(w, "Label134").text, paper::HeadingDesignCaption);
    EXPECT_EQ(paper::p07::spec().headingLabel, "Label134");
}
