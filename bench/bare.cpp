// The yardstick: a bare Qt program that paints one label and ends.
#include <QApplication>
#include <QFont>
#include <QLabel>

#include "first_paint.h"

int main(int argc, char** argv) {
    QApplication qt(argc, argv);
    QLabel label(QString::fromUtf8("全国计算机等级考试二级C++"));
    QFont font(QStringLiteral("AR PL UKai CN"));
    font.setPointSize(12);
    label.setFont(font);
    label.show();
    QuitAfterFirstPaint quit([&]() -> QWidget* { return &label; });
    return qt.exec();
}
