// The controls a window paints itself: labels, lines and pictures. Labels and
// pictures take clicks; lines let every mouse event through.
#pragma once

#include <QColor>
#include <QRect>
#include <QString>
#include <QWidget>
#include <functional>
#include <string>

#include "forms/qt/caption_fit.h"

namespace forms::qt {

class ClickSurface : public QWidget {
public:
    using QWidget::QWidget;
    std::function<void()> onClick;
    std::function<void()> onDblClick;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    bool pressed_ = false;
};

struct LabelLook {
    QString text;  // plain text, LF line breaks
    QColor back, fore;
    bool bordered = false;
    Qt::Alignment align = Qt::AlignLeft;
    bool operator==(const LabelLook&) const = default;
};

// Where a label's caption is painted: within its border, if it has one.
QRect labelTextArea(const QRect& rect, bool bordered);

class LabelSurface : public ClickSurface {
public:
    explicit LabelSurface(QWidget* parent);
    void setLook(const LabelLook& look);
    const LabelLook& look() const { return look_; }
    // `own`, or smaller where the caption would not show whole (caption_fit.h).
    QFont fittedFont(const QString& text, const QFont& own, bool bordered, Qt::Alignment align);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    LabelLook look_;
    CaptionFit caption_;
};

class PictureSurface : public ClickSurface {
public:
    explicit PictureSurface(QWidget* parent);
    void setLook(const std::string& picture, const QColor& back, bool bordered);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    std::string picture_;
    QColor back_;
    bool bordered_ = false;
};

class LineSurface : public QWidget {
public:
    explicit LineSurface(QWidget* parent);
    // End points in the widget's own coordinates.
    void setLine(QPoint from, QPoint to, const QColor& color, int width);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QPoint from_, to_;
    QColor color_;
    int width_ = 1;
};

}  // namespace forms::qt
