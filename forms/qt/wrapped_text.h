// A caption laid out as the windows' desktop wraps it: a paragraph at each line
// break, each wrapped within the width, lines one em apart, by the rules of
// line_breaks.h besides Unicode's.
#pragma once

#include <QFont>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class QPainter;
class QPaintDevice;
class QTextLayout;

namespace forms::qt {

class WrappedText {
public:
    WrappedText(const QString& text, const QFont& font, qreal width, Qt::Alignment align,
                QPaintDevice* device = nullptr);
    ~WrappedText();
    WrappedText(const WrappedText&) = delete;
    WrappedText& operator=(const WrappedText&) = delete;

    int lineCount() const { return static_cast<int>(lines_.size()); }
    // The line boxes, one em each.
    qreal height() const;
    // The natural width of the widest line.
    qreal widest() const { return widest_; }
    // Where the ink begins and ends, from the top of the first line box; 0 and 0 without ink.
    qreal inkTop() const { return inkTop_; }
    qreal inkBottom() const { return inkBottom_; }
    // The text of each line as shown.
    const QStringList& lines() const { return lines_; }

    void draw(QPainter& p, const QPointF& topLeft) const;

private:
    std::vector<std::unique_ptr<QTextLayout>> paragraphs_;
    QStringList lines_;
    qreal em_ = 0;
    qreal widest_ = 0;
    qreal inkTop_ = 0, inkBottom_ = 0;
};

}  // namespace forms::qt
