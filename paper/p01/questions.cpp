#include "paper/p01/paper01.h"
#include "paper/p01/questions_parts.h"

namespace paper::p01 {

// In place order: choice questions 1 to 35, then fill-in questions 1 to 14.
const std::vector<QuestionText>& questions() {
    static const std::vector<QuestionText> q =
        inPlaceOrder({choiceQuestions1To12, choiceQuestions13To24, choiceQuestions25To35, fillInQuestions});
    return q;
}

}  // namespace paper::p01
