// Every paper's choice texts: whichever way a question is reached, it offers
// its four options once each and in order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "paper/papers.h"

using paper::PaperSpec;
using paper::QuestionText;

namespace {

// Builds the trace label, e.g. paper 3 at choice 7 gives "paper 3, choice 7", so a failure inside
// the nested loops names the question it came from.
std::string describe(const PaperSpec& p, int k) {
    return "paper " + std::to_string(p.number) + ", choice " + std::to_string(k);
}

}  // namespace

TEST(PaperTexts, ChoiceTextsOfferFourOptionsInOrderBothWays) {
    for (const PaperSpec* p : paper::allPapers()) {
        for (int k = 1; k <= 35; ++k) {
            const QuestionText& q = p->questions().at(static_cast<size_t>(k - 1));
            // Each question is checked twice, once through its jump lines and once through the
            // lines navigation() returns, and both must compose to text that passes the same
            // checks.
            for (const auto* lines : {&q.jump, &q.navigation()}) {
                SCOPED_TRACE(describe(*p, k));
                const std::string text = paper::composeQuestionText(*lines);
                size_t last = 0;
                for (const char* label : {"(A)", "(B)", "(C)", "(D)"}) {
                    const size_t at = text.find(label);
                    ASSERT_NE(at, std::string::npos) << label;
                    // Because last starts at 0, "(A)" must sit after the first character, and each
                    // later label must come after the one before it.
                    EXPECT_GT(at, last) << label;
                    // Searching again from one past the found position catches a second copy of
                    // the same label.
                    EXPECT_EQ(text.find(label, at + 1), std::string::npos) << label << " twice";
                    last = at;
                }
            }
        }
    }
}
