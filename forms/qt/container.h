// The surface controls sit on: a window's client area or a frame. It paints
// its back colour; a frame adds its etched border and caption.
#pragma once

#include <QColor>
#include <QString>
#include <QWidget>
#include <string>

#include "forms/qt/units.h"

namespace forms::qt {

class ContainerSurface : public QWidget {
public:
    explicit ContainerSurface(QWidget* parent);

    // The client area of a window, with an optional built-in background picture
    // sized with the window's scale.
    void setClientLook(const QColor& back, const std::string& picture, const Scale& scale);
    // A frame; an empty caption draws the border alone.
    void setFrameLook(const QString& caption, const QColor& back, const QColor& fore);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    void paintFrame(QPainter& p);

    bool frame_ = false;
    QString caption_;
    QColor back_, fore_;
    std::string picture_;
    Scale scale_;
};

}  // namespace forms::qt
