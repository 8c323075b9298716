#include "forms/qt/caption_fit.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

#include "forms/qt/wrapped_text.h"

namespace forms::qt {

namespace {

constexpr double kFloor = 0.8;
constexpr double kStep = 0.25;  // points
constexpr qreal kSlack = 0.01;  // rounding of the measures

bool within(qreal width, qreal inkHeight, QSize box) {
    return width <= box.width() + kSlack && inkHeight <= box.height() + kSlack;
}

}  // namespace

qreal captionTop(CaptionFlow flow, const WrappedText& text, int boxHeight) {
    const qreal top = flow == CaptionFlow::WrapFromTop ? 0 : (boxHeight - text.height()) / 2;
    if (text.inkBottom() - text.inkTop() > boxHeight) return top;
    return std::clamp(top, -text.inkTop(), boxHeight - text.inkBottom());
}

bool captionFits(const QString& text, const QFont& font, QSize box, CaptionFlow flow, QPaintDevice* device) {
    if (text.isEmpty()) return true;
    if (flow == CaptionFlow::OneLine) {
        const QFontMetricsF m(font, device);
        return within(m.horizontalAdvance(text), m.tightBoundingRect(text).height(), box);
    }
    const WrappedText wrapped(text, font, box.width(), Qt::AlignLeft, device);
    return within(wrapped.widest(), wrapped.inkBottom() - wrapped.inkTop(), box);
}

QFont fitCaption(const QString& text, const QFont& font, QSize box, CaptionFlow flow, QPaintDevice* device) {
    if (box.isEmpty() || captionFits(text, font, box, flow, device)) return font;
    const double given = font.pointSizeF();
    const double floor = given * kFloor;
    QFont smaller = font;
    for (double size = std::ceil(given / kStep - 1) * kStep; size > floor; size -= kStep) {
        smaller.setPointSizeF(size);
        if (captionFits(text, smaller, box, flow, device)) return smaller;
    }
    smaller.setPointSizeF(floor);
    return smaller;
}

}  // namespace forms::qt
