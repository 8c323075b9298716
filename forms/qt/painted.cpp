#include "forms/qt/painted.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTextLayout>

#include "forms/qt/fonts.h"
#include "forms/qt/pictures.h"

namespace forms::qt {

void ClickSurface::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) pressed_ = true;
}

void ClickSurface::mouseReleaseEvent(QMouseEvent* e) {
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
    p.drawRect(r.adjusted(0, 0, -1, -1));
}

// Plain text wrapped within `r`, lines one em apart: no mnemonics, spaces kept.
void paintWrapped(QPainter& p, const QRect& r, const QString& text, Qt::Alignment align, const QFont& font) {
    const int step = lineHeight(font);
    QTextOption option(align);
    option.setWrapMode(QTextOption::WordWrap);
    int y = 0;
    for (const QString& paragraph : text.split(QChar('\n'))) {
        QTextLayout layout(paragraph, font, p.device());
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(r.width());
            line.setPosition(QPointF(0, y));
            y += step;
        }
        layout.endLayout();
        layout.draw(&p, r.topLeft());
        if (y > r.height()) break;
    }
}

}  // namespace

LabelSurface::LabelSurface(QWidget* parent) : ClickSurface(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

void LabelSurface::setLook(const LabelLook& look) {
    if (look == look_) return;
    look_ = look;
    update();
}

void LabelSurface::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), look_.back);
    QRect inner = rect();
    if (look_.bordered) {
        paintBorder(p, rect());
        inner.adjust(1, 1, -1, -1);
    }
    p.setClipRect(inner);
    p.setPen(isEnabled() ? look_.fore : palette().color(QPalette::Disabled, QPalette::WindowText));
    paintWrapped(p, inner, look_.text, look_.align, font());
}

PictureSurface::PictureSurface(QWidget* parent) : ClickSurface(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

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
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void LineSurface::setLine(QPoint from, QPoint to, const QColor& color, int width) {
    from_ = from, to_ = to, color_ = color, width_ = width;
    update();
}

void LineSurface::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(QPen(color_, width_, Qt::SolidLine, Qt::SquareCap));
    p.drawLine(from_, to_);
}

}  // namespace forms::qt
