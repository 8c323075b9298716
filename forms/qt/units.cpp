/*
 * Converts twips and 96-dpi line widths to device pixels through Scale, and chooses window zooms.
 * legibleZoom sets how small a zoom may go for a font size. fittingZoom starts from an estimate
 * and steps down to the largest zoom at which a client area fits, never going below a floor.
 */
#include "forms/qt/units.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace forms::qt {

namespace {

// At 96 dpi, 9 pt is 9 × 96 / 72 = 12 px.
constexpr double kLegibleEmPixels = 12.0;
constexpr double kZoomStep = 0.005;  // how finely a zoom is sought: rounding may take a step more

}  // namespace

Scale Scale::ofScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Falls back to 96 dpi when there is no screen.
    return Scale(screen ? screen->logicalDotsPerInch() : 96.0);
}

// 1440 twips make an inch, so at 96 dpi and zoom 1, 15 twips give 1 px and 1440 twips give 96 px.
int Scale::px(int twips) const { return static_cast<int>(std::lround(twips * dpi_ * zoom_ / 1440.0)); }

// Kept at least 1 so a thin line never vanishes at a small zoom; 1 px at 192 dpi gives 2.
int Scale::pen(int pixels) const { return std::max(1, static_cast<int>(std::lround(pixels * dpi_ * zoom_ / 96.0))); }

QFont Scale::font(QFont f) const {
    if (zoom_ != 1.0) f.setPointSizeF(f.pointSizeF() * zoom_);
    return f;
}

double legibleZoom(double points, double logicalDpi, double devicePixelRatio) {
    const double em = points * logicalDpi / 72.0 * devicePixelRatio;
    // Example: 18 pt at 96 dpi and ratio 1 gives a 24 px em and zoom 0.5; 8 pt gives a 10.67 px
    // em, and min(1, 1.125) is 1. An em of zero or less gives 1.
    return em > 0 ? std::min(1.0, kLegibleEmPixels / em) : 1.0;
}

double fittingZoom(const Scale& full, QSize clientTwips, QSize room, double floor) {
    const auto fits = [&](double zoom) {
        const QSize client = full.zoomed(zoom).size(clientTwips.width(), clientTwips.height());
        return client.width() <= room.width() && client.height() <= room.height();
    };
    if (fits(1.0)) return 1.0;
    const QSize client = full.size(clientTwips.width(), clientTwips.height());
    // The estimate is the room over the full size on the tighter axis; max(1, …) guards against a
    // zero-sized client.
    double zoom = std::min(double(room.width()) / std::max(1, client.width()),
                           double(room.height()) / std::max(1, client.height()));
    // Snaps down to a multiple of 0.005, e.g. 0.7337 to 0.730. Pixel rounding can still overflow
    // the room, so the loop steps lower.
    zoom = std::floor(zoom / kZoomStep) * kZoomStep;
    while (zoom > floor && !fits(zoom)) zoom -= kZoomStep;
    // The loop can step below floor, so the result is clamped.
    return std::max(zoom, floor);
}

}  // namespace forms::qt
