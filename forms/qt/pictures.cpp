#include "forms/qt/pictures.h"

#include <QPainter>

namespace forms::qt {

namespace {

// A tip sign: a blue disc with a white "i", built from shapes so it needs no font.
void paintTip(QPainter& p, const QRect& r) {
    const int side = std::min(r.width(), r.height());
    const QRectF disc(r.left() + 0.5, r.top() + 0.5, side - 1.0, side - 1.0);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 51, 153), 1.0));
    p.setBrush(QColor(32, 96, 208));
    p.drawEllipse(disc);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    const double u = side / 16.0;
    const double cx = disc.center().x();
    p.drawEllipse(QPointF(cx, disc.top() + 4.0 * u), 1.3 * u, 1.3 * u);
    p.drawRect(QRectF(cx - 1.1 * u, disc.top() + 6.5 * u, 2.2 * u, 6.0 * u));
    p.restore();
}

}  // namespace

bool paintPicture(QPainter& p, const std::string& name, const QRect& r) {
    if (name == "tip16") {
        paintTip(p, r);
        return true;
    }
    return false;
}

}  // namespace forms::qt
