#include "forms/qt/units.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace forms::qt {

Scale Scale::ofScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return Scale(screen ? screen->logicalDotsPerInch() : 96.0);
}

int Scale::px(int twips) const { return static_cast<int>(std::lround(twips * dpi_ / 1440.0)); }

int Scale::pen(int pixels) const { return std::max(1, static_cast<int>(std::lround(pixels * dpi_ / 96.0))); }

}  // namespace forms::qt
