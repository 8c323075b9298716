// Model fonts (face name, points, bold, underline) as installed Qt fonts.
#pragma once

#include <QFont>

#include "forms/layout.h"

namespace forms::qt {

// The face a window names when it is installed (by its Chinese or Latin
// family name), else the installed face that stands in for it.
QString installedFace(const std::string& face);

// A control's font: an empty face or size 0 takes the window's.
QFont toQFont(const forms::Font& own, const forms::Font& window);

// Lines of text are one em apart, as the desktop the windows were laid out on
// spaces them; the stand-in faces would otherwise add a few pixels a line.
int lineHeight(const QFont& f);

}  // namespace forms::qt
