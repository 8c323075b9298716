// Every paper's choice key as the grader holds it: one letter a question,
// the printed key where it is known, and the questions whose key differs from
// it, each for its reason in the paper's table; and the colour the results
// give a right question 1.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "paper/papers.h"

using paper::PaperSpec;

namespace {

struct KeyShape {
    int paper;
    std::string printed;                  // the key as the paper prints it; empty: not held against print
    std::map<int, std::string> differing;  // questions keyed otherwise: a mended letter, or several
    forms::Color firstRight;
};

const KeyShape kKeys[] = {
    {1, "", {}, 0x0000FF},
    {2, "", {{32, "BD"}}, 0x0000FF},
    {3, "", {}, 0x0000FF},
    // 17 counts a[0][0] as the first position; 12, 18 and 32 each show two right options.
    {4, "DADCCBAACDDACBAAACDDDDABDBADABDAADA", {{12, "AB"}, {17, "D"}, {18, "CD"}, {32, "AB"}}, 0x0000FF},
    // Stepping shows option (C) of 16 without its semicolon: a wrong loop too.
    // An fstream opens with in|out by the standard, with no mode before it (33).
    {5, "BCBCCABBCCDACBCBABDBDDCDBDCCCBCCDBC", {{16, "BC"}, {33, "CD"}}, 0x0000FF},
    // 26: a dependent type's typename cannot become class either.
    {6, "", {{26, "BC"}}, 0x0009F8},
    // Level i of a tree rooted at level 0 holds at most 2^i nodes (3); 20, 23
    // and 30 each show further right answers.
    {7, "DDBBCBADBCAABDADDBCDDDAACADDABAACDC", {{3, "A"}, {20, "CD"}, {23, "ABD"}, {30, "BD"}}, 0x0009F8},
    {8, "", {}, 0x0009F8},
    {9, "CCABADCACBCBABABCDCDBBBCDDDBACDBBDC", {}, 0x0009F8},
    {10, "ACADDADABBCBCDBAADBCCBDADBCAABDBADC", {{33, "AD"}}, 0x0009F8},
};

}  // namespace

TEST(PaperKeys, EachQuestionItsPrintedLetterButThoseKeyedOtherwise) {
    std::set<int> keyed;
    for (const KeyShape& s : kKeys) {
        SCOPED_TRACE("paper " + std::to_string(s.paper));
        keyed.insert(s.paper);
        const PaperSpec* p = paper::paperNumbered(s.paper);
        ASSERT_NE(p, nullptr);
        for (int k = 1; k <= 35; ++k) {
            const std::string& key = p->choices.at(static_cast<size_t>(k - 1)).key;
            const auto d = s.differing.find(k);
            if (d != s.differing.end()) {
                EXPECT_EQ(key, d->second) << "choice " << k;
            } else if (!s.printed.empty()) {
                EXPECT_EQ(key, s.printed.substr(static_cast<size_t>(k - 1), 1)) << "choice " << k;
            } else {
                EXPECT_EQ(key.size(), 1u) << "choice " << k;
            }
        }
        EXPECT_EQ(p->firstRightColour, s.firstRight);
    }
    for (const PaperSpec* p : paper::allPapers()) EXPECT_TRUE(keyed.contains(p->number)) << p->formName;
}
