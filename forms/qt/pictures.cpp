/*
 * Keeps a fixed table of named pictures, each with its own pixel size and a paint function, and
 * draws one on request. paintPicture and pictureSize both look the name up by a linear search of
 * that table. paintPicture then clips to the target rectangle, moves the origin to its corner and
 * scales each axis by the target size over the native size, so a paint function only ever draws in
 * its own pixel coordinates. The helpers face, text, shadowedText and plate give those paint
 * functions pixel-sized fonts, one-line text and bevelled plates.
 */
#include "forms/qt/pictures.h"

#include <QPainter>
#include <algorithm>

#include "forms/qt/fonts.h"
#include "forms/qt/picture_art.h"

namespace forms::qt {

namespace art {

QFont face(const char* name, int pixels, bool bold) {
    QFont f(installedFace(name));
    // Pixels, not points: the painter's scale alone sizes the picture's text.
    f.setPixelSize(pixels);
    f.setBold(bold);
    // With no hinting, glyphs do not snap to device pixels, so text keeps its proportions at any
    // scale.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

void text(QPainter& p, const QRectF& r, int flags, const QString& s, const QFont& f, const QColor& c) {
    p.setFont(f);
    p.setPen(c);
    // TextSingleLine is forced on, so the text never wraps inside r and any line breaks in s show
    // as spaces.
    p.drawText(r, flags | Qt::TextSingleLine, s);
}

void shadowedText(QPainter& p, const QRectF& r, int flags, const QString& s, const QFont& f, const QColor& c,
                  const QColor& shadow) {
    // The shadow is drawn first, 2 picture pixels right and down, so the main text covers it.
    text(p, r.translated(2, 2), flags, s, f, shadow);
    text(p, r, flags, s, f, c);
}

void plate(QPainter& p, const QRectF& label, const QColor& faceColour) {
    // The plate reaches 10 pixels past the label on the left and right and 7 pixels above and
    // below. A 73 × 17 label therefore gets a 93 × 31 plate.
    const QRectF r = label.adjusted(-10, -7, 10, 7);
    // save and restore keep the antialiasing, pen and brush set here out of later drawing.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 0, 0, 150), 1.0));
    p.setBrush(faceColour);
    p.drawRoundedRect(r, 4, 4);
    // Light upper left, dark lower right: the plate stands out like a button.
    const QRectF bevel = r.adjusted(1.5, 1.5, -1.5, -1.5);
    p.setPen(QPen(faceColour.lighter(150), 1.5));
    // Each bevel line stops 3 pixels short of the corners, so it stays inside the plate's rounded
    // corners of radius 4.
    p.drawLine(bevel.bottomLeft() - QPointF(0, 3), bevel.topLeft() + QPointF(0, 3));
    p.drawLine(bevel.topLeft() + QPointF(3, 0), bevel.topRight() - QPointF(3, 0));
    p.setPen(QPen(faceColour.darker(170), 1.5));
    p.drawLine(bevel.topRight() + QPointF(0, 3), bevel.bottomRight() - QPointF(0, 3));
    p.drawLine(bevel.bottomRight() - QPointF(3, 0), bevel.bottomLeft() + QPointF(3, 0));
    p.restore();
}

}  // namespace art

namespace {

// A tip sign: a blue disc with a white "i", built from shapes so it needs no font.
void paintTip(QPainter& p) {
    // The half-pixel offset puts the 1-pixel outline on pixel centres, so the disc fills the 16 ×
    // 16 picture from 0 to 16.
    const QRectF disc(0.5, 0.5, 15.0, 15.0);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 51, 153), 1.0));
    p.setBrush(QColor(32, 96, 208));
    p.drawEllipse(disc);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // The dot and the stem share the disc's centre line at x = 8. The stem runs from 6.9 to 9.1.
    p.drawEllipse(QPointF(8.0, 4.5), 1.3, 1.3);
    p.drawRect(QRectF(6.9, 7.0, 2.2, 6.0));
}

struct Picture {
    const char* name;
    QSize size;
    void (*paint)(QPainter&);
};

const Picture kPictures[] = {
    {"tip16", {16, 16}, paintTip},
    {"training_banner", {482, 482}, art::paintTrainingBanner},
    {"tile15", {15, 15}, art::paintTile15},
    {"machine_start", {616, 444}, art::paintMachineStart},
    {"machine_login", {611, 434}, art::paintMachineLogin},
    {"machine_notice", {611, 433}, art::paintMachineNotice},
};

const Picture* find(const std::string& name) {
    // The first entry whose name matches wins.
    for (const Picture& pic : kPictures)
        if (name == pic.name) return &pic;
    return nullptr;
}

}  // namespace

bool paintPicture(QPainter& p, const std::string& name, const QRect& r) {
    const Picture* pic = find(name);
    if (!pic) return false;
    // An empty target still counts as a known picture. It returns true with nothing drawn, and no
    // axis is scaled by zero.
    if (r.isEmpty()) return true;
    p.save();
    // IntersectClip keeps any clip the caller already set, so the picture stays inside both that
    // clip and r.
    p.setClipRect(r, Qt::IntersectClip);
    p.translate(r.topLeft());
    // Each axis is scaled on its own, so the target decides the aspect ratio. A 16 × 16 picture
    // drawn into a 32 × 16 rectangle is stretched 2 × 1.
    p.scale(double(r.width()) / pic->size.width(), double(r.height()) / pic->size.height());
    pic->paint(p);
    p.restore();
    return true;
}

QSize pictureSize(const std::string& name) {
    const Picture* pic = find(name);
    // An unknown name gives a default-constructed QSize, which is invalid and empty.
    return pic ? pic->size : QSize();
}

}  // namespace forms::qt
