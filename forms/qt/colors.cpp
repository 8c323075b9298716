#include "forms/qt/colors.h"

#include <QWidget>
#include <array>

namespace forms::qt {

namespace {

// Indexed by the low byte of a system colour.
constexpr std::array<QRgb, 25> kClassic = {
    qRgb(212, 208, 200),  // 0x00 scroll bar
    qRgb(58, 110, 165),   // 0x01 desktop
    qRgb(10, 36, 106),    // 0x02 active caption
    qRgb(128, 128, 128),  // 0x03 inactive caption
    qRgb(212, 208, 200),  // 0x04 menu
    qRgb(255, 255, 255),  // 0x05 window
    qRgb(0, 0, 0),        // 0x06 window frame
    qRgb(0, 0, 0),        // 0x07 menu text
    qRgb(0, 0, 0),        // 0x08 window text
    qRgb(255, 255, 255),  // 0x09 caption text
    qRgb(212, 208, 200),  // 0x0A active border
    qRgb(212, 208, 200),  // 0x0B inactive border
    qRgb(128, 128, 128),  // 0x0C application workspace
    qRgb(10, 36, 106),    // 0x0D highlight
    qRgb(255, 255, 255),  // 0x0E highlight text
    qRgb(212, 208, 200),  // 0x0F button face
    qRgb(128, 128, 128),  // 0x10 button shadow
    qRgb(128, 128, 128),  // 0x11 gray text
    qRgb(0, 0, 0),        // 0x12 button text
    qRgb(212, 208, 200),  // 0x13 inactive caption text
    qRgb(255, 255, 255),  // 0x14 button highlight
    qRgb(64, 64, 64),     // 0x15 3D dark shadow
    qRgb(212, 208, 200),  // 0x16 3D light
    qRgb(0, 0, 0),        // 0x17 tooltip text
    qRgb(255, 255, 225),  // 0x18 tooltip back
};

QColor sys(unsigned index) { return QColor(kClassic[index]); }

}  // namespace

QColor toQColor(forms::Color c) {
    if (forms::isSystemColor(c)) {
        const unsigned index = c & 0xFFu;
        return index < kClassic.size() ? sys(index) : sys(0x0F);
    }
    return QColor(static_cast<int>(c & 0xFFu), static_cast<int>((c >> 8) & 0xFFu), static_cast<int>((c >> 16) & 0xFFu));
}

QPalette classicPalette() {
    QPalette p(sys(0x08), sys(0x0F), sys(0x14), sys(0x10), sys(0x10), sys(0x08), sys(0x14), sys(0x05), sys(0x0F));
    p.setColor(QPalette::Midlight, sys(0x16));
    p.setColor(QPalette::Shadow, sys(0x15));
    p.setColor(QPalette::Highlight, sys(0x0D));
    p.setColor(QPalette::HighlightedText, sys(0x0E));
    p.setColor(QPalette::ToolTipBase, sys(0x18));
    p.setColor(QPalette::ToolTipText, sys(0x17));
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, sys(0x11));
    return p;
}

void setColors(QWidget* w, QPalette::ColorRole backRole, const QColor& back, QPalette::ColorRole foreRole,
               const QColor& fore) {
    QPalette p = w->palette();
    p.setColor(backRole, back);
    p.setColor(QPalette::Active, foreRole, fore);
    p.setColor(QPalette::Inactive, foreRole, fore);
    w->setPalette(p);
}

}  // namespace forms::qt
