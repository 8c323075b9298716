#include "forms/qt/line_breaks.h"

#include <QTextBoundaryFinder>
#include <optional>
#include <utility>

namespace forms::qt {

namespace {

constexpr QChar kBreak(0x200B);  // zero width space: a break opportunity with no ink
constexpr QChar kJoin(0x2060);   // word joiner: no break, no ink

bool opensQuote(QChar c) { return c == QChar(0x201C) || c == QChar(0x2018); }
bool closesQuote(QChar c) { return c == QChar(0x201D) || c == QChar(0x2019); }
bool inWord(QChar c) { return c.unicode() > 0x20 && c.unicode() < 0x7F; }

}  // namespace

QString withQuoteBreaks(const QString& paragraph) {
    QString out;
    out.reserve(paragraph.size() + 8);
    for (qsizetype i = 0; i < paragraph.size(); ++i) {
        const QChar c = paragraph[i];
        if (i > 0 && opensQuote(c)) {
            const QChar before = paragraph[i - 1];
            if (before.isLetterOrNumber() || before.category() == QChar::Punctuation_Other) out += kBreak;
        }
        out += c;
        if (closesQuote(c) && i + 1 < paragraph.size() && paragraph[i + 1].isLetterOrNumber()) out += kBreak;
    }
    return out;
}

QString keepingWordsWhole(const QString& paragraph, const std::function<bool(const QString& piece)>& fitsOnALine) {
    // Found only for a paragraph with a word of two characters or more.
    std::optional<QTextBoundaryFinder> finder;
    const auto breaksAt = [&](qsizetype i) {
        if (!finder) finder.emplace(QTextBoundaryFinder::Line, paragraph);
        finder->setPosition(i);
        return finder->isAtBoundary();
    };
    // Most words hold no break opportunity at all: only those that do are measured.
    const auto breakable = [&](qsizetype from, qsizetype to) {
        for (qsizetype i = from + 1; i < to; ++i)
            if (breaksAt(i)) return true;
        return false;
    };
    // The word with what Unicode's rules keep to it ("C++程"), as a line would hold it.
    const auto piece = [&](qsizetype from, qsizetype to) {
        while (from > 0 && !breaksAt(from)) --from;
        while (to < paragraph.size() && !breaksAt(to)) ++to;
        while (to > from && paragraph[to - 1].isSpace()) --to;
        return paragraph.mid(from, to - from);
    };
    QString out;
    qsizetype copied = 0;
    for (qsizetype start = 0; start < paragraph.size();) {
        if (!inWord(paragraph[start])) {
            ++start;
            continue;
        }
        qsizetype end = start + 1;
        while (end < paragraph.size() && inWord(paragraph[end])) ++end;
        if (breakable(start, end) && fitsOnALine(piece(start, end))) {
            if (out.isEmpty()) out.reserve(paragraph.size() + 4);
            out += QStringView(paragraph).mid(copied, start + 1 - copied);
            for (qsizetype i = start + 1; i < end; ++i) {
                if (breaksAt(i)) out += kJoin;
                out += paragraph[i];
            }
            copied = end;
        }
        start = end;
    }
    if (copied == 0) return paragraph;
    out += QStringView(paragraph).mid(copied);
    return out;
}

QString withoutBreakMarks(QString text) {
    text.remove(kBreak);
    return withoutWordMarks(std::move(text));
}

QString withoutWordMarks(QString text) {
    text.remove(kJoin);
    return text;
}

}  // namespace forms::qt
