#include "training/form9.h"

namespace training {

using namespace forms;

WindowLayout Form9::layout() const {
    WindowLayout w;
    w.caption = "习题评析";
    w.clientWidth = 6060;
    w.clientHeight = 3210;
    w.back = 0xC0E0FF;
    w.border = Border::FixedSingle;
    w.left = 4050, w.top = 4335;
    w.controls = {
        // Empty at load: a question without analysis shows an empty box, not the control's name.
        textBox("Text1").at(120, 120, 5775, 2895).multi().readOnly().font_("宋体", 12).tab(0),
    };
    return w;
}

}  // namespace training
