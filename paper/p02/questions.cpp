#include "paper/p02/paper02.h"

namespace paper::p02 {

const std::vector<QuestionText>& questions() {
    static const std::vector<QuestionText> q = [] {
        std::vector<QuestionText> v;
        for (int k = 1; k <= 35; ++k) v.push_back({{std::to_string(k) + "."}, {}});
        for (int m = 1; m <= 13; ++m) v.push_back({{std::to_string(m) + "."}, {}});
        return v;
    }();
    return q;
}

}  // namespace paper::p02
