// The training menu's title banner and the small picture of the second
// single-choice training window.
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "forms/qt/picture_art.h"

namespace forms::qt::art {

namespace {

// The maker's sign: an orange disc with a white V, its name beneath.
void makerLogo(QPainter& p, const QPointF& centre) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The gradient's centre sits 8 pixels up and left of the disc's centre and reaches 34 pixels,
    // beyond the 24-pixel disc, so the disc is lit from the upper left.
    QRadialGradient disc(centre - QPointF(8, 8), 34);
    disc.setColorAt(0, QColor(255, 176, 64));
    disc.setColorAt(1, QColor(214, 92, 0));
    p.setPen(QPen(QColor(150, 60, 0), 1.5));
    p.setBrush(disc);
    p.drawEllipse(centre, 24, 24);
    QPainterPath v;
    // The V reaches 13 pixels to each side and runs from 11 pixels above the centre to 13 below,
    // inside the disc. Round caps and joins soften the ends of its 5.5-pixel stroke.
    v.moveTo(centre + QPointF(-13, -11));
    v.lineTo(centre + QPointF(0, 13));
    v.lineTo(centre + QPointF(13, -11));
    p.setPen(QPen(Qt::white, 5.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(v);
    // The state is restored before the caption because text sets its own font and pen.
    p.restore();
    // The caption box is 80 pixels wide, centred on the logo, and starts 26 pixels below the
    // centre, just clear of the disc's 24-pixel radius and its outline.
    text(p, QRectF(centre.x() - 40, centre.y() + 26, 80, 16), Qt::AlignCenter, QStringLiteral("Velmora"),
         face("宋体", 13, true), QColor(150, 60, 0));
}

}  // namespace

void paintTrainingBanner(QPainter& p) {
    const QRectF all(0, 0, 482, 482);
    // Three stops darken the ground downward, with the middle stop at 0.45 of the height, about y
    // 217.
    QLinearGradient ground(0, 0, 0, 482);
    ground.setColorAt(0, QColor(255, 244, 226));
    ground.setColorAt(0.45, QColor(255, 222, 178));
    ground.setColorAt(1, QColor(255, 196, 132));
    p.fillRect(all, ground);

    // The banner band behind the titles, fading out at both ends.
    QLinearGradient band(0, 0, 482, 0);
    band.setColorAt(0, QColor(255, 170, 80, 0));
    band.setColorAt(0.5, QColor(255, 170, 80, 90));
    band.setColorAt(1, QColor(255, 170, 80, 0));
    // The band covers y 78 to 202, from the rule at 78 to the bottom of the rule at 200, and holds
    // both titles, which run from y 88 to 190.
    p.fillRect(QRectF(0, 78, 482, 124), band);
    p.fillRect(QRectF(0, 78, 482, 2), QColor(214, 110, 20));
    p.fillRect(QRectF(0, 200, 482, 2), QColor(214, 110, 20));

    // The disc spans x 20 to 68 and y 12 to 60, and its caption ends at y 78, where the band
    // begins.
    makerLogo(p, QPointF(44, 36));

    // The shadows here are light rather than dark, to suit dark text on a light ground.
    shadowedText(p, QRectF(0, 88, 482, 60), Qt::AlignCenter, QStringLiteral("全国计算机等级考试"),
                 face("隶书", 44), QColor(170, 40, 0), QColor(255, 250, 240));
    shadowedText(p, QRectF(0, 150, 482, 40), Qt::AlignCenter, QStringLiteral("二级C++语言程序设计"),
                 face("黑体", 26), QColor(0, 60, 150), QColor(255, 250, 240));
}

// A small blue diamond on a light square.
void paintTile15(QPainter& p) {
    p.fillRect(QRectF(0, 0, 15, 15), QColor(224, 236, 250));
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath diamond;
    // The diamond's points sit 1.5 pixels in from each edge of the 15-pixel tile, around the
    // centre at 7.5.
    diamond.moveTo(7.5, 1.5);
    diamond.lineTo(13.5, 7.5);
    diamond.lineTo(7.5, 13.5);
    diamond.lineTo(1.5, 7.5);
    diamond.closeSubpath();
    p.setPen(QPen(QColor(40, 80, 160), 1.0));
    p.setBrush(QColor(110, 150, 220));
    p.drawPath(diamond);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 200));
    // A small translucent highlight up and left of the centre.
    p.drawEllipse(QPointF(6.0, 6.0), 1.5, 1.5);
}

}  // namespace forms::qt::art
