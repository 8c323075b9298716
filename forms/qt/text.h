// Model text holds CR LF line breaks; Qt widgets work with LF.
// Text alignment as Qt flags.
#pragma once

#include <QString>
#include <string>

#include "forms/layout.h"

namespace forms::qt {

inline QString qs(const std::string& s) { return QString::fromStdString(s); }

// CR LF becomes LF for display.
QString toDisplay(const std::string& modelText);
// A multi-line widget's text back to the model: every line break becomes CR LF.
std::string fromMultiLine(const QString& widgetText);

Qt::Alignment toQAlign(forms::Align a);

}  // namespace forms::qt
