// The three full-window pictures of the machine examination's entry: start
// screen, login and exam notice. The plates lie under the action labels, so
// they are placed by those labels' twips in the windows' layouts.
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "forms/qt/picture_art.h"

namespace forms::qt::art {

namespace {

// The start and login grounds and the notice's header band all begin with this colour at the top.
const QColor kNavy(12, 36, 96);
const QColor kCyanPlate(0, 255, 255);  // &HFFFF00, the start screen's labels
const QColor kTealPlate(0, 192, 192);  // &HC0C000, the login's and notice's labels

// The gradient's end points follow r, so a strip gets the full colour range within its own height
// rather than over the whole picture.
void verticalGround(QPainter& p, const QRectF& r, const QColor& top, const QColor& bottom) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(r, g);
}

// The examination's emblem: a gold ring round a blue disc with a screen and orbits.
void examEmblem(QPainter& p, const QPointF& c, double radius) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The highlight sits a third of the radius up and left of the centre, and the gradient reaches
    // 1.4 radii, so the light falls on the upper left.
    QRadialGradient ring(c - QPointF(radius / 3, radius / 3), radius * 1.4);
    ring.setColorAt(0, QColor(255, 236, 140));
    ring.setColorAt(1, QColor(196, 140, 20));
    p.setPen(Qt::NoPen);
    p.setBrush(ring);
    p.drawEllipse(c, radius, radius);
    QRadialGradient disc(c - QPointF(radius / 4, radius / 4), radius);
    disc.setColorAt(0, QColor(70, 140, 230));
    disc.setColorAt(1, QColor(10, 50, 140));
    p.setBrush(disc);
    // The disc covers 0.84 of the radius, which leaves a gold ring 0.16 radius wide. At radius 56
    // the ring is about 9 pixels wide.
    p.drawEllipse(c, radius * 0.84, radius * 0.84);

    // u is one unit of a 56-pixel design radius, so every measure below scales with radius. At
    // radius 56, u is 1.
    const double u = radius / 56.0;
    p.setPen(QPen(QColor(255, 255, 255, 170), 2.0 * u));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, radius * 0.70, radius * 0.28);
    // There are three orbits 60 degrees apart: one drawn unrotated, then two drawn about the
    // centre after turning the coordinates by 60 and then 120 degrees.
    p.save();
    p.translate(c);
    p.rotate(60);
    p.drawEllipse(QPointF(0, 0), radius * 0.70, radius * 0.28);
    p.rotate(60);
    p.drawEllipse(QPointF(0, 0), radius * 0.70, radius * 0.28);
    p.restore();

    // The 40 × 28 unit screen is offset upward. Its top is 17 units above c and its bottom 11
    // units below, which leaves room for the stand.
    const QRectF screen(c.x() - 20 * u, c.y() - 17 * u, 40 * u, 28 * u);
    p.setPen(QPen(QColor(20, 40, 90), 1.5 * u));
    p.setBrush(QColor(245, 248, 255));
    p.drawRoundedRect(screen, 3 * u, 3 * u);
    p.setBrush(QColor(120, 200, 255));
    p.drawRect(screen.adjusted(4 * u, 4 * u, -4 * u, -4 * u));
    p.setBrush(QColor(245, 248, 255));
    // The neck hangs from the screen's bottom edge, and the foot starts 6 units lower, where the
    // neck ends.
    p.drawRect(QRectF(c.x() - 4 * u, screen.bottom(), 8 * u, 6 * u));
    p.drawRoundedRect(QRectF(c.x() - 16 * u, screen.bottom() + 6 * u, 32 * u, 5 * u), 2 * u, 2 * u);
    p.restore();
}

}  // namespace

void paintMachineStart(QPainter& p) {
    const QRectF all(0, 0, 616, 444);
    // The whole ground fades from navy to a lighter blue. The bottom strip is then painted over
    // its lower part.
    verticalGround(p, all, kNavy, QColor(30, 100, 176));
    // A lighter strip along the bottom edge carries the two plates.
    verticalGround(p, QRectF(0, 368, 616, 76), QColor(20, 70, 140), QColor(8, 40, 100));
    // A 2-pixel gold rule at y = 368 marks the top edge of the strip.
    p.fillRect(QRectF(0, 368, 616, 2), QColor(255, 214, 80));

    // The emblem's centre is at 308, half of 616. With radius 56, u is 1 and the emblem spans y 44
    // to 156, just above the first title at 164.
    examEmblem(p, QPointF(308, 100), 56);
    shadowedText(p, QRectF(0, 164, 616, 36), Qt::AlignCenter, QStringLiteral("全国计算机等级考试"),
                 face("黑体", 28), Qt::white, QColor(0, 0, 40));
    shadowedText(p, QRectF(0, 212, 616, 64), Qt::AlignCenter, QStringLiteral("上机考试系统"), face("隶书", 56),
                 QColor(255, 224, 0), QColor(0, 0, 40));
    text(p, QRectF(0, 282, 616, 28), Qt::AlignCenter, QStringLiteral("(For Windows2000)"), face("宋体", 22, true),
         QColor(210, 230, 255));

    // twips divides by 15, so this label lies at 144, 392 and is 73 × 17 pixels. Its plate sits
    // inside the strip that begins at 368.
    plate(p, twips(2160, 5880, 1095, 255), kCyanPlate);  // Form12.Label1 退出系统
    plate(p, twips(6240, 5895, 1095, 255), kCyanPlate);  // Form12.Label2 开始登录
}

void paintMachineLogin(QPainter& p) {
    const QRectF all(0, 0, 611, 434);
    verticalGround(p, all, kNavy, QColor(36, 110, 180));
    shadowedText(p, QRectF(0, 24, 611, 40), Qt::AlignCenter, QStringLiteral("第27次全国计算机等级考试"),
                 face("黑体", 30), QColor(255, 224, 0), QColor(0, 0, 40));
    shadowedText(p, QRectF(0, 72, 611, 44), Qt::AlignCenter, QStringLiteral("考试登录"), face("黑体", 36),
                 Qt::white, QColor(0, 0, 40));

    // The panel the three fields stand on.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(255, 255, 255, 140), 1.0));
    p.setBrush(QColor(255, 255, 255, 40));
    // The panel spans x 150 to 530 and y 140 to 312. It frames the three caption rows, which run
    // from y 160 to 289.
    p.drawRoundedRect(QRectF(150, 140, 380, 172), 8, 8);
    p.restore();

    // Each caption ends left of its box: Text1, Label3 and Label4 start at 4800 twips.
    const QFont caption = face("黑体", 20);
    // beside returns the strip from x 160 to 8 pixels left of the box, at the box's top and
    // height. For a box at 4800 twips (x 320), the strip runs from x 160 to 312 and is 152 wide.
    const auto beside = [](const QRectF& box) { return QRectF(160, box.top(), box.left() - 8 - 160, box.height()); };
    // Right and vertical-centre alignment makes each caption end next to its box, level with the
    // box's text.
    text(p, beside(twips(4800, 2400, 2775, 495)), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("准考证号："),
         caption, Qt::white);
    text(p, beside(twips(4800, 3240, 2775, 375)), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("考生姓名："),
         caption, Qt::white);
    text(p, beside(twips(4800, 3960, 2775, 375)), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("身份证号："),
         caption, Qt::white);

    // At 5640 and 7560 twips the two labels start at x 376 and 504, each 65 × 17 pixels at y 384.
    plate(p, twips(5640, 5760, 975, 255), kTealPlate);  // Form14.Label1 考号验证
    plate(p, twips(7560, 5760, 975, 255), kTealPlate);  // Form14.Label2 退出登录
}

void paintMachineNotice(QPainter& p) {
    const QRectF all(0, 0, 611, 433);
    // The notice has a light ground, with the navy header band painted over its top 58 pixels.
    verticalGround(p, all, QColor(244, 249, 255), QColor(196, 220, 248));
    verticalGround(p, QRectF(0, 0, 611, 58), kNavy, QColor(30, 90, 170));
    // A 2-pixel gold rule sits directly below the header band.
    p.fillRect(QRectF(0, 58, 611, 2), QColor(255, 214, 80));
    shadowedText(p, QRectF(0, 0, 611, 58), Qt::AlignCenter, QStringLiteral("全国计算机等级考试 二级C++上机考试"),
                 face("黑体", 26), Qt::white, QColor(0, 0, 40));

    text(p, QRectF(0, 70, 611, 36), Qt::AlignCenter, QStringLiteral("考试须知"), face("黑体", 28), QColor(176, 0, 0));
    text(p, QRectF(0, 114, 611, 26), Qt::AlignCenter, QStringLiteral("358246135824 考生甲 考试剩余时间：90分0秒"),
         face("宋体", 17, true), QColor(0, 40, 130));

    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 100, 170), 1.0));
    p.setBrush(QColor(255, 255, 255, 220));
    // The panel spans x 150 to 461 and y 152 to 270. The three task lines sit 34 pixels apart from
    // y 162, so the last one ends at 260, inside the panel.
    p.drawRoundedRect(QRectF(150, 152, 311, 118), 6, 6);
    p.restore();
    const QFont task = face("宋体", 19, true);
    // These are plain char literals, turned into QString with fromUtf8 when drawn.
    const char* const tasks[] = {"1.基本操作题 本题30分", "2.简单应用题 本题40分", "3.综合应用题 本题30分"};
    // The loop bound of 3 has to match the number of entries in tasks.
    for (int i = 0; i < 3; ++i)
        text(p, QRectF(150, 162 + 34 * i, 311, 30), Qt::AlignCenter, QString::fromUtf8(tasks[i]), task,
             QColor(20, 20, 20));

    text(p, QRectF(0, 290, 611, 26), Qt::AlignCenter,
         QStringLiteral("注意：考生必须在自己的考生文件夹下进行考试，否则将影响考试成绩！"), face("宋体", 16, true),
         QColor(200, 0, 0));

    // A single wide plate: the label is 177 × 17 pixels at x 216, y 400.
    plate(p, twips(3240, 6000, 2655, 255), kTealPlate);  // Form15.Label1 开始答题并计时
}

}  // namespace forms::qt::art
