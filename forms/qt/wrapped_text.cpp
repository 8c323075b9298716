/*
 * Lays a caption out once, at construction. Each LF-separated paragraph gets its own QTextLayout,
 * with text prepared by withQuoteBreaks and keepingWordsWhole, wrapped at width. Lines are stacked
 * em_ apart. During layout it records each line's shown text, the widest natural width and the ink
 * extent; draw replays the stored layouts.
 */
#include "forms/qt/wrapped_text.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>

#include "forms/qt/fonts.h"
#include "forms/qt/line_breaks.h"

namespace forms::qt {

WrappedText::WrappedText(const QString& text, const QFont& font, qreal width, Qt::Alignment align,
                         QPaintDevice* device)
    : em_(lineHeight(font)) {
    const QFontMetricsF metrics(font, device);
    QTextOption option(align);
    option.setWrapMode(QTextOption::WordWrap);
    bool inked = false;
    qreal y = 0;
    for (const QString& paragraph : text.split(QChar('\n'))) {
        // A piece fits when its advance, measured with the layout's font and device, is within
        // width.
        const auto fits = [&](const QString& piece) { return metrics.horizontalAdvance(piece) <= width; };
        auto layout = std::make_unique<QTextLayout>(keepingWordsWhole(withQuoteBreaks(paragraph), fits), font, device);
        layout->setTextOption(option);
        layout->beginLayout();
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
            line.setLineWidth(width);
            // y carries across paragraphs, so a new paragraph starts one em below the previous
            // paragraph's last line.
            line.setPosition(QPointF(0, y));
            // Marks are stripped from the text kept in lines_ and measured for ink, while the
            // layout keeps them.
            const QString shown = withoutBreakMarks(layout->text().mid(line.textStart(), line.textLength()));
            lines_ << shown;
            widest_ = std::max(widest_, line.naturalTextWidth());
            const QRectF ink = metrics.tightBoundingRect(shown);
            if (!ink.isEmpty()) {
                const qreal baseline = y + line.ascent();
                // The first inked line sets both bounds and later lines widen them; blank lines
                // leave them alone, so without ink they stay 0.
                inkTop_ = inked ? std::min(inkTop_, baseline + ink.top()) : baseline + ink.top();
                inkBottom_ = inked ? std::max(inkBottom_, baseline + ink.bottom()) : baseline + ink.bottom();
                inked = true;
            }
            // A fixed em step, whatever the line's own height, keeps height() equal to em ×
            // lineCount.
            y += em_;
        }
        layout->endLayout();
        paragraphs_.push_back(std::move(layout));
    }
}

WrappedText::~WrappedText() = default;

qreal WrappedText::height() const { return em_ * lineCount(); }

void WrappedText::draw(QPainter& p, const QPointF& topLeft) const {
    // Each layout already sits at its own y, so one topLeft offsets them all.
    for (const auto& layout : paragraphs_) layout->draw(&p, topLeft);
}

}  // namespace forms::qt
