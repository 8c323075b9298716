#include "forms/qt/wrapped_text.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>

#include "forms/qt/fonts.h"

namespace forms::qt {

namespace {

constexpr QChar kBreak(0x200B);  // zero width space: a break opportunity with no ink

bool opensQuote(QChar c) { return c == QChar(0x201C) || c == QChar(0x2018); }
bool closesQuote(QChar c) { return c == QChar(0x201D) || c == QChar(0x2019); }

// A line may start at an opening quotation mark after a letter or a sentence
// mark, and at a letter after a closing one (never at a comma or a full stop).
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

}  // namespace

WrappedText::WrappedText(const QString& text, const QFont& font, qreal width, Qt::Alignment align,
                         QPaintDevice* device)
    : em_(lineHeight(font)) {
    const QFontMetricsF metrics(font, device);
    QTextOption option(align);
    option.setWrapMode(QTextOption::WordWrap);
    bool inked = false;
    qreal y = 0;
    for (const QString& paragraph : text.split(QChar('\n'))) {
        auto layout = std::make_unique<QTextLayout>(withQuoteBreaks(paragraph), font, device);
        layout->setTextOption(option);
        layout->beginLayout();
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
            line.setLineWidth(width);
            line.setPosition(QPointF(0, y));
            QString shown = layout->text().mid(line.textStart(), line.textLength());
            shown.remove(kBreak);
            lines_ << shown;
            widest_ = std::max(widest_, line.naturalTextWidth());
            const QRectF ink = metrics.tightBoundingRect(shown);
            if (!ink.isEmpty()) {
                const qreal baseline = y + line.ascent();
                inkTop_ = inked ? std::min(inkTop_, baseline + ink.top()) : baseline + ink.top();
                inkBottom_ = inked ? std::max(inkBottom_, baseline + ink.bottom()) : baseline + ink.bottom();
                inked = true;
            }
            y += em_;
        }
        layout->endLayout();
        paragraphs_.push_back(std::move(layout));
    }
}

WrappedText::~WrappedText() = default;

qreal WrappedText::height() const { return em_ * lineCount(); }

void WrappedText::draw(QPainter& p, const QPointF& topLeft) const {
    for (const auto& layout : paragraphs_) layout->draw(&p, topLeft);
}

}  // namespace forms::qt
