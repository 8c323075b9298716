/*
 * Lays out the fixed-size reference window: one multi-line box that callers fill before showing
 * it.
 */
#include "machine_test/form51.h"

namespace machine_test {

using namespace forms;

WindowLayout Form51::layout() const {
    WindowLayout w;
    w.caption = "参考答案与分析";
    w.clientWidth = 9645;
    w.clientHeight = 4290;
    w.back = 0xC0E0FF;
    w.border = Border::FixedSingle;
    w.controls = {
        textBox("Text1").caption("Text1").at(0, 0, 9495, 4095).multi(),
    };
    return w;
}

}  // namespace machine_test
