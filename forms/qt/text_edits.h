// The edit widgets of text boxes and combo boxes. A paste takes plain text
// only: a clipboard that holds no text (the usual state of an X display after
// login) inserts nothing, by every way of pasting, instead of reaching Qt's
// own mime handling, which crashed on an empty clipboard. A copy takes the
// text without the marks that rule its line breaks.
#pragma once

#include <functional>

#include <QLineEdit>
#include <QTextEdit>

namespace forms::qt {

class TextArea : public QTextEdit {
public:
    using QTextEdit::QTextEdit;

    // The text shown, with the words kept whole when laid out; `text()` gives
    // it back as set, or as the user has typed it since.
    void setShownText(const QString& text, const std::function<bool(const QString& piece)>& fitsOnALine);
    QString text() const;

protected:
    QMimeData* createMimeDataFromSelection() const override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    // Whether the program's text was given word marks: only then are they taken
    // out again, so a mark the user types into an unmarked box is kept.
    bool marked_ = false;
};

class TextLine : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
};

}  // namespace forms::qt
