/*
 * Implements the surfaces that paint themselves. ClickSurface turns a left-button press and
 * release inside the widget into onClick, and a left double click into onDblClick. LabelSurface
 * and PictureSurface fill their background, draw an optional one-pixel black border and paint a
 * wrapped caption or a picture inside it. LineSurface draws one square-capped line and lets the
 * mouse through. Each setter stores the look and calls update, so drawing waits for the next paint
 * event.
 */
#include "forms/qt/painted.h"

#include <QMouseEvent>
#include <QPainter>

#include "forms/qt/pictures.h"
#include "forms/qt/wrapped_text.h"

namespace forms::qt {

void ClickSurface::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) pressed_ = true;
}

void ClickSurface::mouseReleaseEvent(QMouseEvent* e) {
    // A click needs the press to have started here and the release to land inside the rect;
    // dragging off and releasing outside cancels it.
    const bool click = pressed_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    pressed_ = false;
    if (click && onClick) onClick();
}

void ClickSurface::mouseDoubleClickEvent(QMouseEvent* e) {
    // The release that follows a double click is not another click.
    pressed_ = false;
    if (e->button() == Qt::LeftButton && onDblClick) onDblClick();
}

namespace {

void paintBorder(QPainter& p, const QRect& r) {
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    // A one-pixel pen draws one pixel past the rect's right and bottom edges, so it is shrunk by
    // one: a 100x20 widget gets a border from (0,0) to (99,19).
    p.drawRect(r.adjusted(0, 0, -1, -1));
}

}  // namespace

// A border takes one pixel from each side: a 100x20 rect at (0,0) becomes 98x18 at (1,1).
QRect labelTextArea(const QRect& rect, bool bordered) { return bordered ? rect.adjusted(1, 1, -1, -1) : rect; }

// paintEvent fills its whole rect, so Qt need not erase it first.
LabelSurface::LabelSurface(QWidget* parent) : ClickSurface(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

void LabelSurface::setLook(const LabelLook& look) {
    // An unchanged look returns early and causes no repaint.
    if (look == look_) return;
    look_ = look;
    update();
}

QFont LabelSurface::fittedFont(const QString& text, const QFont& own, bool bordered, Qt::Alignment align) {
    // Fits against the same inner area that paintEvent draws into, so the chosen font matches what
    // is painted.
    return caption_.font(text, own, labelTextArea(rect(), bordered).size(), CaptionFlow::WrapFromTop, align, this);
}

void LabelSurface::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), look_.back);
    if (look_.bordered) paintBorder(p, rect());
    const QRect inner = labelTextArea(rect(), look_.bordered);
    // Clipping keeps caption lines that overflow the area from drawing over the border.
    p.setClipRect(inner);
    p.setPen(isEnabled() ? look_.fore : palette().color(QPalette::Disabled, QPalette::WindowText));
    // Plain text: no mnemonics, spaces kept.
    const WrappedText& caption = caption_.lines(look_.text, font(), inner.width(), look_.align, this);
    // captionTop gives the vertical offset of the wrapped lines within the inner height.
    caption.draw(p, QPointF(inner.left(), inner.top() + captionTop(CaptionFlow::WrapFromTop, caption, inner.height())));
}

PictureSurface::PictureSurface(QWidget* parent) : ClickSurface(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

// Unlike LabelSurface, every call repaints, even when nothing changed.
void PictureSurface::setLook(const std::string& picture, const QColor& back, bool bordered) {
    picture_ = picture;
    back_ = back;
    bordered_ = bordered;
    update();
}

void PictureSurface::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), back_);
    QRect inner = rect();
    if (bordered_) {
        paintBorder(p, rect());
        inner.adjust(1, 1, -1, -1);
    }
    paintPicture(p, picture_, inner);
}

LineSurface::LineSurface(QWidget* parent) : QWidget(parent) {
    // Mouse events go to whatever lies beneath, and with no system background only the line itself
    // is painted over it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void LineSurface::setLine(QPoint from, QPoint to, const QColor& color, int width) {
    from_ = from, to_ = to, color_ = color, width_ = width;
    update();
}

void LineSurface::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Square caps reach half the pen width past each end point, which is why LineBinding pads the
    // surface on every side.
    p.setPen(QPen(color_, width_, Qt::SolidLine, Qt::SquareCap));
    p.drawLine(from_, to_);
}

}  // namespace forms::qt
