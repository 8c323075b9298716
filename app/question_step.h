// 上一题 and 下一题 on a question counter (CurrentQuestion, the quiz's own).
#pragma once

#include <cstdint>
#include <limits>

namespace app {

// 上一题: back one question. False at the first question or before it: the
// counter stays and the caller tells why.
inline bool stepBack(std::int16_t& current) {
    if (current <= 1) return false;
    --current;
    return true;
}

// 下一题: on one question, with no upper limit but the counter's own: at its
// largest value it stays.
inline void stepOn(std::int16_t& current) {
    if (current < std::numeric_limits<std::int16_t>::max()) ++current;
}

}  // namespace app
