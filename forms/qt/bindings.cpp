/*
 * Picks the factory for a control from its kind. Frames are built through makeFrame, which also
 * yields a surface, menus come with the menu bar and timers have no widget, so all three give null
 * here.
 */
#include "forms/qt/bindings.h"

namespace forms::qt {

std::unique_ptr<Binding> makeBinding(forms::Control& c, QWidget* parent, const WindowContext& ctx) {
    switch (c.kind()) {
    case forms::Kind::Label: return makeLabel(c, parent, ctx);
    case forms::Kind::Line: return makeLine(c, parent, ctx);
    case forms::Kind::Picture: return makePicture(c, parent, ctx);
    case forms::Kind::Button: return makeButton(c, parent, ctx);
    case forms::Kind::Option: return makeOption(c, parent, ctx);
    case forms::Kind::Check: return makeCheck(c, parent, ctx);
    case forms::Kind::TextBox: return makeTextBox(c, parent, ctx);
    case forms::Kind::Combo: return makeCombo(c, parent, ctx);
    case forms::Kind::List: return makeList(c, parent, ctx);
    case forms::Kind::Frame:
    case forms::Kind::Menu:
    case forms::Kind::Timer: return nullptr;
    }
    // Reached only for a value outside the listed kinds, so every path returns.
    return nullptr;
}

}  // namespace forms::qt
