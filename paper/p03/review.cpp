#include "paper/p03/paper03.h"

namespace paper::p03 {

const std::vector<ReviewEntry>& review() {
    static const std::vector<ReviewEntry> r;
    return r;
}

}  // namespace paper::p03
