#include "paper/p09/paper09.h"
#include "paper/p09/questions_parts.h"

namespace paper::p09 {

// In place order: choice questions 1 to 35, then fill-in questions 1 to 13.
const std::vector<QuestionText>& questions() {
    static const std::vector<QuestionText> q =
        inPlaceOrder({choiceQuestions1To12, choiceQuestions13To24, choiceQuestions25To35, fillInQuestions});
    return q;
}

}  // namespace paper::p09
