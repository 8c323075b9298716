// Where wrapped text may break a line beyond what Unicode's rules allow, and
// where it may not though they would. The rules are marks, zero-width
// characters put into a paragraph before it is laid out and taken out of each
// line shown.
#pragma once

#include <QString>
#include <functional>

namespace forms::qt {

// A line may start at an opening quotation mark (“ ‘) after a letter or a
// sentence mark, and at a letter after a closing one (” ’), as Chinese text
// breaks; never at a comma or a full stop.
QString withQuoteBreaks(const QString& paragraph);

// A run of Latin letters, digits and ASCII signs that Chinese text holds as one
// word ("C++", "i++", "p->next") is never broken across lines, unless the run,
// with what Unicode's rules keep to it ("C++程"), is wider than a line: then it
// breaks where it did, so nothing is lost. `fitsOnALine` measures such a piece.
QString keepingWordsWhole(const QString& paragraph, const std::function<bool(const QString& piece)>& fitsOnALine);

// The text without the marks.
QString withoutBreakMarks(QString text);

// The text without the marks `keepingWordsWhole` puts in.
QString withoutWordMarks(QString text);

}  // namespace forms::qt
