#include "forms/qt/container.h"

#include <QPainter>

#include "forms/qt/pictures.h"

namespace forms::qt {

namespace {

// The pixels a one-pixel pen strokes around `r` (one more than its size each
// way), filled: stroking a tall outline costs the raster engine a blend a pixel.
void outline(QPainter& p, const QRect& r, const QColor& color) {
    p.fillRect(r.left(), r.top(), r.width() + 1, 1, color);
    p.fillRect(r.left(), r.top() + r.height(), r.width() + 1, 1, color);
    p.fillRect(r.left(), r.top() + 1, 1, r.height() - 1, color);
    p.fillRect(r.left() + r.width(), r.top() + 1, 1, r.height() - 1, color);
}

}  // namespace

ContainerSurface::ContainerSurface(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

void ContainerSurface::setClientLook(const QColor& back, const std::string& picture, const Scale& scale) {
    if (!frame_ && back == back_ && picture == picture_ && scale == scale_) return;
    frame_ = false;
    back_ = back;
    picture_ = picture;
    scale_ = scale;
    update();
}

void ContainerSurface::setFrameLook(const QString& caption, const QColor& back, const QColor& fore) {
    frame_ = true;
    caption_ = caption;
    back_ = back;
    fore_ = fore;
    update();
}

void ContainerSurface::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), back_);
    if (frame_) {
        paintFrame(p);
    } else if (!picture_.empty()) {
        // Drawn once from the top left at its own size, scaled as the controls lying on it are.
        const QSize own = pictureSize(picture_);
        paintPicture(p, picture_, QRect(QPoint(0, 0), scale_.size(own.width() * 15, own.height() * 15)));
    }
}

void ContainerSurface::paintFrame(QPainter& p) {
    const QFontMetrics fm(font());
    // The border runs through the middle of the caption's line, as a group box does.
    const int top = fm.height() / 2;
    const QRect box = rect().adjusted(0, top, -2, -2);
    outline(p, box, palette().color(QPalette::Dark));
    outline(p, box.translated(1, 1), palette().color(QPalette::Light));
    if (caption_.isEmpty()) return;
    const int x = 8;
    const QRect text(x, 0, fm.horizontalAdvance(caption_) + 2, fm.height());
    p.fillRect(text, back_);
    p.setFont(font());
    p.setPen(isEnabled() ? fore_ : palette().color(QPalette::Disabled, QPalette::WindowText));
    p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, caption_);
}

}  // namespace forms::qt
