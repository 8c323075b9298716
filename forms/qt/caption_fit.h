// A caption shown whole: with the stand-in faces a caption can come out a little
// wider or taller than the box its layout gives it. Such a caption is shown in
// its font shrunk just enough, in quarter points, to no less than 80 % of the
// size; the model's font is never changed.
#pragma once

#include <QFont>
#include <QSize>
#include <QString>

class QPaintDevice;

namespace forms::qt {

class WrappedText;

enum class CaptionFlow {
    OneLine,      // a command button: one line, centred by the style
    WrapFromTop,  // a label: wrapped, from the top
    WrapCentred,  // an option or check box: wrapped, the lines centred top to bottom
};

// Whether the caption's width and the height of its ink fit `box`, the area it is painted in.
bool captionFits(const QString& text, const QFont& font, QSize box, CaptionFlow flow, QPaintDevice* device);

// `font`, or the largest size down to the floor at which the caption fits;
// the floor when none does.
QFont fitCaption(const QString& text, const QFont& font, QSize box, CaptionFlow flow, QPaintDevice* device);

// Where the first line box of a wrapped caption begins in a box `boxHeight`
// high: at the top or centred, then moved the least that keeps its ink inside
// where the ink is no taller than the box (a bold stand-in face inks a pixel
// above its first line box).
qreal captionTop(CaptionFlow flow, const WrappedText& text, int boxHeight);

}  // namespace forms::qt
