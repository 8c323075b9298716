// Twips to pixels at the screen's logical resolution (15 twips a pixel at 96
// dpi), times a window's zoom: below 1 for a window drawn smaller to fit the screen.
#pragma once

#include <QFont>
#include <QRect>
#include <QSize>

namespace forms::qt {

class Scale {
public:
    explicit Scale(double dpi = 96.0, double zoom = 1.0) : dpi_(dpi), zoom_(zoom) {}
    static Scale ofScreen();

    int px(int twips) const;
    QRect rect(int left, int top, int width, int height) const {
        return {px(left), px(top), px(width), px(height)};
    }
    QSize size(int width, int height) const { return {px(width), px(height)}; }
    // Line widths are given in pixels at 96 dpi.
    int pen(int pixels) const;
    // A font at its size times the zoom.
    QFont font(QFont f) const;

    double zoom() const { return zoom_; }
    Scale zoomed(double zoom) const { return Scale(dpi_, zoom); }
    bool operator==(const Scale&) const = default;

private:
    double dpi_;
    double zoom_;
};

// The smallest zoom that keeps text of `points` legible: an em of at least 12
// device pixels, the 9-point text of a 96 dpi desktop; never above 1.
double legibleZoom(double points, double logicalDpi, double devicePixelRatio);

// The largest zoom, from 1 down to `floor`, at which a client area of
// `clientTwips` fits `room` pixels; `floor` when none does.
double fittingZoom(const Scale& full, QSize clientTwips, QSize room, double floor);

}  // namespace forms::qt
