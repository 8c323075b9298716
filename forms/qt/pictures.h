// The built-in pictures the layouts name, drawn with QPainter.
#pragma once

#include <QRect>
#include <string>

class QPainter;

namespace forms::qt {

// Draws the picture called `name` into `r`; false when there is no such picture.
bool paintPicture(QPainter& p, const std::string& name, const QRect& r);

}  // namespace forms::qt
