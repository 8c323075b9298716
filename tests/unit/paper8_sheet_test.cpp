// Paper 8's answer sheet: "[1]", which jumps as number (1) does.
#include <gtest/gtest.h>

#include "paper/p08/paper08.h"

TEST(Paper8Sheet, BlankLabelOneJumpsAsNumberOne) {
    ASSERT_EQ(paper::p08::spec().extraJumps.size(), 1u);
    const paper::ExtraJump& x = paper::p08::spec().extraJumps.front();
    EXPECT_EQ(x.label, "Label47");
    EXPECT_EQ(x.place, 36);
    EXPECT_EQ(x.paints, paper::p08::spec().fillIns.front().numberLabel);
    EXPECT_EQ(paper::p08::spec().lastPlace(), 48);
}
