/*
 * Converts line breaks between the model's CR LF and the widgets' LF, and maps model alignment to
 * Qt flags.
 */
#include "forms/qt/text.h"

namespace forms::qt {

QString toDisplay(const std::string& modelText) {
    QString s = qs(modelText);
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return s;
}

std::string fromMultiLine(const QString& widgetText) {
    QString s = widgetText;
    // Text documents separate blocks with U+2029 and soft breaks with U+2028.
    s.replace(QChar(QChar::ParagraphSeparator), QChar('\n'));
    s.replace(QChar(QChar::LineSeparator), QChar('\n'));
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // CR LF has already been collapsed to LF, so existing pairs are not doubled here. For example,
    // "a\r\nb\nc" becomes "a\r\nb\r\nc".
    s.replace(QChar('\n'), QStringLiteral("\r\n"));
    return s.toStdString();
}

Qt::Alignment toQAlign(forms::Align a) {
    switch (a) {
    case forms::Align::Right: return Qt::AlignRight;
    case forms::Align::Center: return Qt::AlignHCenter;
    case forms::Align::Left: break;
    }
    return Qt::AlignLeft;
}

}  // namespace forms::qt
