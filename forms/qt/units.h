// Twips to pixels at the screen's logical resolution (15 twips a pixel at 96 dpi).
#pragma once

#include <QRect>

namespace forms::qt {

class Scale {
public:
    explicit Scale(double dpi = 96.0) : dpi_(dpi) {}
    static Scale ofScreen();

    int px(int twips) const;
    QRect rect(int left, int top, int width, int height) const {
        return {px(left), px(top), px(width), px(height)};
    }
    // Line widths are given in pixels at 96 dpi.
    int pen(int pixels) const;

private:
    double dpi_;
};

}  // namespace forms::qt
