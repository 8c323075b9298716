#include "paper/p03/paper03.h"
#include "paper/p03/questions_parts.h"

namespace paper::p03 {

// In place order: choice questions 1 to 35, fill-in questions 1 to 13, then fill-in question 14.
const std::vector<QuestionText>& questions() {
    static const std::vector<QuestionText> q =
        inPlaceOrder({choiceQuestions1To12, choiceQuestions13To24, choiceQuestions25To35, fillInQuestions});
    return q;
}

}  // namespace paper::p03
