// Model colours (&HBBGGRR, system colours &H800000nn) as Qt colours.
#pragma once

#include <QColor>
#include <QPalette>

#include "forms/layout.h"

namespace forms::qt {

QColor toQColor(forms::Color c);

// The classic desktop scheme the system colours stand for, as an application palette.
QPalette classicPalette();

// Paints `back` under a widget in every state; `fore` only while enabled, so
// that disabled text still greys out.
void setColors(QWidget* w, QPalette::ColorRole backRole, const QColor& back, QPalette::ColorRole foreRole,
               const QColor& fore);

}  // namespace forms::qt
