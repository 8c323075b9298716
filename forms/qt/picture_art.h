// What the built-in pictures are drawn with. Each picture paints in its own
// pixels at 96 dpi; paintPicture scales it to where it goes.
#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

class QPainter;

namespace forms::qt::art {

// A rectangle given in twips, as the layouts place controls, in picture pixels.
inline QRectF twips(int left, int top, int width, int height) {
    return {left / 15.0, top / 15.0, width / 15.0, height / 15.0};
}

// A face the windows name, as the program substitutes it, at a size in picture pixels.
QFont face(const char* name, int pixels, bool bold = false);

// One line of text in `r`, aligned by `flags`.
void text(QPainter& p, const QRectF& r, int flags, const QString& s, const QFont& f, const QColor& c);
// The same with a soft shadow below right, for titles on a coloured ground.
void shadowedText(QPainter& p, const QRectF& r, int flags, const QString& s, const QFont& f, const QColor& c,
                  const QColor& shadow);

// A raised button plate around the label lying on it, in the label's own back colour.
void plate(QPainter& p, const QRectF& label, const QColor& faceColour);

void paintTrainingBanner(QPainter& p);  // 482 × 482
void paintTile15(QPainter& p);          // 15 × 15
void paintMachineStart(QPainter& p);    // 616 × 444
void paintMachineLogin(QPainter& p);    // 611 × 434
void paintMachineNotice(QPainter& p);   // 611 × 433

}  // namespace forms::qt::art
