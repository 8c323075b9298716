// The syllabus catalogue: chapter options, the window of each chapter and
// the form every overview keeps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "training/catalogue.h"

using namespace training;

// Each row gives a chapter's chooser option, its section count, the window that trains its choice
// questions and its group. The rows are in the order chapters() returns them.
TEST(Catalogue, ChaptersInTheChoosersOrderWithTheirWindowAndGroup) {
    struct Expect {
        int option;
        size_t sections;
        const char* window;
        ChapterGroup group;
    };
    const Expect table[] = {
        {0, 4, "Form6", ChapterGroup::Cpp},         {1, 3, "Form6", ChapterGroup::Cpp},
        {2, 4, "Form6", ChapterGroup::Cpp},         {3, 4, "Form6", ChapterGroup::Cpp},
        {4, 3, "Form6", ChapterGroup::Cpp},         {5, 6, "Form47", ChapterGroup::Cpp},
        {6, 3, "Form47", ChapterGroup::Cpp},        {7, 2, "Form47", ChapterGroup::Cpp},
        {8, 2, "Form47", ChapterGroup::Cpp},        {9, 3, "Form47", ChapterGroup::Cpp},
        {14, 8, "Form47", ChapterGroup::Foundation}, {15, 3, "Form47", ChapterGroup::Foundation},
        {16, 5, "Form47", ChapterGroup::Foundation}, {17, 4, "Form47", ChapterGroup::Foundation},
    };
    // The size is asserted first, so the indexed loop below never reads past either array.
    ASSERT_EQ(chapters().size(), std::size(table));
    size_t sections = 0;
    for (size_t i = 0; i < std::size(table); ++i) {
        const Chapter& c = chapters()[i];
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.option, table[i].option);
        EXPECT_EQ(c.sections.size(), table[i].sections);
        EXPECT_STREQ(c.choiceWindow, table[i].window);
        EXPECT_EQ(c.group, table[i].group);
        // Both lookups are compared by address, so they must return the element held in chapters()
        // itself.
        EXPECT_EQ(chapterByOption(c.option), &c);
        EXPECT_EQ(chapterNamed(c.name), &c);
        sections += c.sections.size();
    }
    // 54 is the sum of the sections column: 4+3+4+4+3+6+3+2+2+3 = 34 for the Cpp chapters and
    // 8+3+5+4 = 20 for the Foundation ones.
    EXPECT_EQ(sections, 54u);
    // Options 10 to 13 lie between the two groups and must map to no chapter.
    for (int unused = 10; unused <= 13; ++unused) EXPECT_EQ(chapterByOption(unused), nullptr);
}

TEST(Catalogue, EveryOverviewIsOneIndentedParagraph) {
    for (const Chapter& c : chapters()) {
        for (const Section& s : c.sections) {
            SCOPED_TRACE(s.name);
            const std::string text = s.overview;
            // rfind at position 0 is a prefix test: four ASCII spaces, then one of the two
            // openings.
            EXPECT_TRUE(text.rfind("    本部分主要掌握", 0) == 0 || text.rfind("    本部分主要了解", 0) == 0) << text;
            EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos);
            // The full stop 。 takes three bytes in UTF-8, so the last three bytes are compared.
            // Only 程序设计方法与风格 must lack it.
            const bool closes = text.size() >= 3 && text.compare(text.size() - 3, 3, "。") == 0;
            EXPECT_EQ(closes, std::string(s.name) != "程序设计方法与风格");
        }
    }
}

TEST(Catalogue, AChapterAndItsSectionMayShareAName) {
    const Chapter* c = chapterNamed("运算符重载");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->option, 7);
    EXPECT_TRUE(c->hasSection("运算符重载"));
    // hasSection compares exactly, so a trailing blank makes a different name.
    EXPECT_FALSE(c->hasSection("运算符重载 "));
    // The chapter is stored as C++流, and the inner blank makes the lookup miss.
    EXPECT_EQ(chapterNamed("C++ 流"), nullptr);
}
