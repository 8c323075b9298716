// A caption shown whole: with the stand-in faces a caption can come out a little
// wider or taller than the box its layout gives it. Such a caption is shown in
// its font shrunk just enough, to the quarter point, to no less than 80 % of the
// size; the model's font is never changed.
#pragma once

#include <QFont>
#include <QSize>
#include <QString>
#include <memory>
#include <optional>

class QPaintDevice;

namespace forms::qt {

class WrappedText;

enum class CaptionFlow {
    OneLine,      // a command button: one line, centred by the style
    WrapFromTop,  // a label: wrapped, from the top
    WrapCentred,  // an option or check box: wrapped, the lines centred top to bottom
};

// The fitted font and the lines of one widget's caption, kept between refreshes
// and paints: each is worked out again only when what it depends on changes
// (the caption, the font, the box or the alignment), so a window rescaled or
// restyled gets a new fit, and an unchanged caption costs nothing. Fits and
// lines are shared between widgets showing the same caption in the same box.
class CaptionFit {
public:
    CaptionFit();
    ~CaptionFit();
    CaptionFit(const CaptionFit&) = delete;
    CaptionFit& operator=(const CaptionFit&) = delete;

    // `font`, or the largest size down to the floor at which the caption's width
    // and the height of its ink fit `box`, the area it is painted in; the floor
    // when none does.
    QFont font(const QString& text, const QFont& font, QSize box, CaptionFlow flow, Qt::Alignment align,
               QPaintDevice* device);

    // The wrapped caption in `font` within `width`, as painted.
    const WrappedText& lines(const QString& text, const QFont& font, int width, Qt::Alignment align,
                             QPaintDevice* device);

    // What a fit depends on.
    struct Request {
        QString text;
        QFont font;
        QSize box;
        CaptionFlow flow;
        Qt::Alignment align;
        int dpi;
        bool operator==(const Request&) const = default;
    };
    // What a caption's lines depend on.
    struct Layout {
        QString text;
        QFont font;
        int width;
        Qt::Alignment align;
        int dpi;
        bool operator==(const Layout&) const = default;
    };

private:
    std::optional<Request> asked_;
    QFont fitted_;
    std::optional<Layout> laidOutFor_;
    std::shared_ptr<const WrappedText> laidOut_;
};

// Where the first line box of a wrapped caption begins in a box `boxHeight`
// high: at the top or centred, then moved the least that keeps its ink inside
// where the ink is no taller than the box (a bold stand-in face inks a pixel
// above its first line box).
qreal captionTop(CaptionFlow flow, const WrappedText& text, int boxHeight);

}  // namespace forms::qt
