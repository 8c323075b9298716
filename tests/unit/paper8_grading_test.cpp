// Paper 8's key as the grader uses it: blanks compared exactly, the two
// blanks that take either of two strings, the six-line output, and the two
// choice keys that name the option the question makes right.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "paper/p08/paper08.h"
#include "support/paper_checks.h"

using paper::Verdict;

namespace {

const std::string kOutput =
    "Constructor for object6\r\nConstructor for object5\r\nConstructor for container\r\n"
    "Destructor for container\r\nDestructor for object5\r\nDestructor for object6";

}  // namespace

TEST(Paper8Grading, BlanksAreComparedExactly) {
    testing_support::expectVerdicts(paper::p08::spec(), {
        {1, "0", Verdict::Right},
        {1, " ", Verdict::Wrong},
        {1, "", Verdict::Blank},
        // The capital letter O, not the digit zero.
        {2, "O(nlog2n)", Verdict::Right},
        {2, "0(nlog2n)", Verdict::Wrong},
        {2, "o(nlog2n)", Verdict::Wrong},
        {3, "46", Verdict::Right},
        {3, " 46", Verdict::Wrong},
        {3, "46 ", Verdict::Wrong},
        {3, "４６", Verdict::Wrong},
        {4, "软件工具", Verdict::Right},
        {5, "谓词演算", Verdict::Right},
        {5, "关系代数", Verdict::Wrong},
        {6, "sizeof", Verdict::Right},
        {6, "Sizeof", Verdict::Wrong},
        {6, "sizeof()", Verdict::Wrong},
        {7, "max=(a>b)?a:b", Verdict::Right},
        {7, "max=(a>b)?a:b;", Verdict::Wrong},
        {7, "max = (a>b)?a:b", Verdict::Wrong},
        {9, "j+=2", Verdict::Right},
        {9, "j=j+2", Verdict::Wrong},
        // Swapping equal characters changes nothing: either comparison sorts.
        {10, "a[i]>a[j]", Verdict::Right},
        {10, "a[i]>=a[j]", Verdict::Right},
        {10, "a[i]<a[j]", Verdict::Wrong},
        {10, "a[i] > a[j]", Verdict::Wrong},
        {11, "静态", Verdict::Right},
        {11, "非静态", Verdict::Wrong},
        {12, "非静态", Verdict::Right},
        {12, "静态", Verdict::Wrong},
        {13, "virtual int A()=0;", Verdict::Right},
        {13, "virtual int A()=0", Verdict::Wrong},
        {14, "x+(y++)", Verdict::Right},
        {14, "x+y++", Verdict::Right},
        {14, "x+(++y)", Verdict::Wrong},
        {14, "", Verdict::Blank},
        {15, "fin", Verdict::Right},
        {15, "fin.close();", Verdict::Wrong},
        {15, "Fin", Verdict::Wrong},
        // The output: six lines joined by CR LF, nothing after the last.
        {8, kOutput, Verdict::Right},
        {8, kOutput + "\r\n", Verdict::Wrong},
        {8, "Constructor for object6\nConstructor for object5\nConstructor for container\n"
            "Destructor for container\nDestructor for object5\nDestructor for object6",
         Verdict::Wrong},
        {8, "Constructor for object5\r\nConstructor for object6\r\nConstructor for container\r\n"
            "Destructor for container\r\nDestructor for object6\r\nDestructor for object5",
         Verdict::Wrong},
        {8, "", Verdict::Blank},
    });
    EXPECT_EQ(kOutput.size(), 149u);
}

// Question 4 gives the post-order and the in-order of a tree; the keyed
// option is the pre-order they fix.
TEST(Paper8Grading, QuestionFourKeysThePreOrderOfItsTree) {
    const std::string post = "BDCAFGE", in = "ABCDEFG";
    std::function<std::string(const std::string&, const std::string&)> preOrder =
        [&](const std::string& p, const std::string& i) -> std::string {
        if (p.empty()) return "";
        const char root = p.back();
        const size_t at = i.find(root);
        return root + preOrder(p.substr(0, at), i.substr(0, at)) +
               preOrder(p.substr(at, p.size() - 1 - at), i.substr(at + 1));
    };
    const std::string pre = preOrder(post, in);
    ASSERT_EQ(pre, "EACBDGF");

    std::string written;  // "E，A，C，…" as the options write it
    for (char c : pre) written += (written.empty() ? "" : "，") + std::string(1, c);
    const std::string key = paper::p08::spec().choices[3].key;
    ASSERT_EQ(key.size(), 1u);
    const std::string mark = "(" + key + ")";
    bool found = false;
    for (const std::string& line : paper::p08::questions().at(3).jump) {
        const size_t at = line.find(mark);
        if (at != std::string::npos) found = line.compare(at + mark.size(), written.size(), written) == 0;
    }
    EXPECT_TRUE(found) << "option " << key << " is not " << written;
}
