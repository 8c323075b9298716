// The built-in pictures the layouts name, drawn with QPainter.
#pragma once

#include <QRect>
#include <QSize>
#include <string>

class QPainter;

namespace forms::qt {

// Draws the picture called `name` scaled into `r`; false when there is no such picture.
bool paintPicture(QPainter& p, const std::string& name, const QRect& r);

// A picture's own size in pixels at 96 dpi; empty when there is no such picture.
QSize pictureSize(const std::string& name);

}  // namespace forms::qt
