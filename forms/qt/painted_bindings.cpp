// Labels, lines, pictures and frames: the controls painted by our own surfaces.
#include <algorithm>

#include "forms/qt/bindings.h"
#include "forms/qt/colors.h"
#include "forms/qt/container.h"
#include "forms/qt/painted.h"
#include "forms/qt/text.h"

namespace forms::qt {

namespace {

// Shows the caption through toDisplay and reports clicks and double clicks on the surface as
// userClick and userDblClick.
class LabelBinding : public Binding {
public:
    LabelBinding(forms::Control& c, QWidget* parent, const WindowContext& ctx)
        : Binding(c, new LabelSurface(parent), ctx) {
        auto* w = static_cast<LabelSurface*>(widget());
        w->onClick = [this] { send([](forms::Control& m) { m.userClick(); }); };
        w->onDblClick = [this] { send([](forms::Control& m) { m.userDblClick(); }); };
    }
    bool windowed() const override { return false; }

protected:
    // The font is shrunk through fittedFont with the same text, border and alignment that apply
    // gives the surface, so the fitted size matches what is painted.
    QFont shownFont(const QFont& own, const forms::Control::State& s) const override {
        return static_cast<LabelSurface*>(widget())->fittedFont(toDisplay(s.text), own, s.bordered,
                                                                toQAlign(s.align));
    }
    void apply(const forms::Control::State& s) override {
        static_cast<LabelSurface*>(widget())->setLook(
            {toDisplay(s.text), toQColor(s.back), toQColor(s.fore), s.bordered, toQAlign(s.align)});
    }
};

class PictureBinding : public Binding {
public:
    PictureBinding(forms::Control& c, QWidget* parent, const WindowContext& ctx)
        : Binding(c, new PictureSurface(parent), ctx) {
        auto* w = static_cast<PictureSurface*>(widget());
        w->onClick = [this] { send([](forms::Control& m) { m.userClick(); }); };
        w->onDblClick = [this] { send([](forms::Control& m) { m.userDblClick(); }); };
    }

protected:
    void apply(const forms::Control::State& s) override {
        static_cast<PictureSurface*>(widget())->setLook(s.picture, toQColor(s.back), s.bordered);
    }
};

// A line's left, top, width and height are its end points x1, y1, x2, y2.
class LineBinding : public Binding {
public:
    LineBinding(forms::Control& c, QWidget* parent, const WindowContext& ctx)
        : Binding(c, new LineSurface(parent), ctx) {}
    bool windowed() const override { return false; }

protected:
    // Spans the two end points, normalized so a line drawn leftward or upward still has positive
    // size, and widened by the pen width: ends (10,20) and (50,20) with pen 2 give (8,18) to
    // (52,22).
    QRect placement(const forms::Control::State& s) const override {
        const int pad = ctx().scale.pen(s.lineWidth);
        return QRect(ends(s).first, ends(s).second).normalized().adjusted(-pad, -pad, pad, pad);
    }
    void apply(const forms::Control::State& s) override {
        // End points are moved into the surface's own coordinates: (10,20) less the origin (8,18)
        // is (2,2).
        const QPoint origin = placement(s).topLeft();
        static_cast<LineSurface*>(widget())->setLine(ends(s).first - origin, ends(s).second - origin,
                                                     toQColor(s.fore), ctx().scale.pen(s.lineWidth));
    }

private:
    // Following the class comment, width and height hold the second end point; each coordinate is
    // converted to pixels by the window's scale.
    std::pair<QPoint, QPoint> ends(const forms::Control::State& s) const {
        const Scale& k = ctx().scale;
        return {QPoint(k.px(s.left), k.px(s.top)), QPoint(k.px(s.width), k.px(s.height))};
    }
};

// The frame is a ContainerSurface, given the control's text and colours through setFrameLook.
class FrameBinding : public Binding {
public:
    FrameBinding(forms::Control& c, QWidget* parent, const WindowContext& ctx)
        : Binding(c, new ContainerSurface(parent), ctx) {}

protected:
    void apply(const forms::Control::State& s) override {
        static_cast<ContainerSurface*>(widget())->setFrameLook(toDisplay(s.text), toQColor(s.back), toQColor(s.fore));
    }
};

}  // namespace

std::unique_ptr<Binding> makeLabel(forms::Control& c, QWidget* parent, const WindowContext& ctx) {
    return std::make_unique<LabelBinding>(c, parent, ctx);
}
std::unique_ptr<Binding> makeLine(forms::Control& c, QWidget* parent, const WindowContext& ctx) {
    return std::make_unique<LineBinding>(c, parent, ctx);
}
std::unique_ptr<Binding> makePicture(forms::Control& c, QWidget* parent, const WindowContext& ctx) {
    return std::make_unique<PictureBinding>(c, parent, ctx);
}
// Besides the binding, writes the frame's ContainerSurface through `surface`, which must not be
// null.
std::unique_ptr<Binding> makeFrame(forms::Control& c, QWidget* parent, const WindowContext& ctx,
                                   ContainerSurface** surface) {
    auto b = std::make_unique<FrameBinding>(c, parent, ctx);
    *surface = static_cast<ContainerSurface*>(b->widget());
    return b;
}

}  // namespace forms::qt
