/*
 * Edit widgets whose copy drops the word marks and whose paste accepts plain text only.
 * TextArea::setShownText runs each paragraph through keepingWordsWhole and records in marked_
 * whether the shown text changed length. text() and createMimeDataFromSelection then remove marks
 * only in that case. insertFromMimeData turns line breaks into LF and hands Qt a copy that holds
 * only the text. TextLine swallows the paste key and the middle-button release when the matching
 * clipboard holds no text.
 */
#include "forms/qt/text_edits.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QTextDocumentFragment>

#include "forms/qt/line_breaks.h"

namespace forms::qt {

namespace {

// A null source, a source without text and an empty text all count as no text, so every paste path
// treats them alike.
bool holdsText(const QMimeData* data) { return data && data->hasText() && !data->text().isEmpty(); }

// Key pastes ask the Clipboard mode and X middle-clicks ask the Selection mode; a null clipboard
// counts as empty.
bool clipboardHoldsText(QClipboard::Mode mode) {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    return clipboard && holdsText(clipboard->mimeData(mode));
}

}  // namespace

void TextArea::setShownText(const QString& text, const std::function<bool(const QString& piece)>& fitsOnALine) {
    // Splitting on LF keeps marks within a paragraph, and join puts the same breaks back.
    QStringList paragraphs = text.split(QChar('\n'));
    for (QString& p : paragraphs) p = keepingWordsWhole(p, fitsOnALine);
    const QString shown = paragraphs.join(QChar('\n'));
    // Marking is judged by length alone: if no paragraph needed a mark, the sizes match and
    // marked_ stays false.
    marked_ = shown.size() != text.size();
    setPlainText(shown);
}

// The document's own text, keeping no-break spaces that toPlainText() would flatten.
QString TextArea::text() const {
    // Paragraph and line separators in the raw text both become LF below.
    QString s = document()->toRawText();
    if (marked_) s = withoutWordMarks(s);
    s.replace(QChar(QChar::ParagraphSeparator), QChar('\n'));
    s.replace(QChar(QChar::LineSeparator), QChar('\n'));
    return s;
}

QMimeData* TextArea::createMimeDataFromSelection() const {
    auto* data = new QMimeData;
    // Marks are dropped only from marked text, so a copy matches what text() returns.
    const QString selected = textCursor().selection().toPlainText();
    data->setText(marked_ ? withoutWordMarks(selected) : selected);
    return data;
}

bool TextArea::canInsertFromMimeData(const QMimeData* source) const { return holdsText(source); }

void TextArea::insertFromMimeData(const QMimeData* source) {
    // Returning here without calling the base leaves the selection in place.
    if (!holdsText(source)) return;
    // Qt is handed a copy that holds nothing but the text, line breaks as LF.
    QString text = source->text();
    // CRLF goes first, then lone CR, so "a\r\nb" becomes "a\nb" and not "a\n\nb".
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QChar('\r'), QChar('\n'));
    QMimeData plain;
    plain.setText(text);
    QTextEdit::insertFromMimeData(&plain);
}

void TextLine::keyPressEvent(QKeyEvent* e) {
    // Without text a paste would still replace the selection with nothing.
    if (e->matches(QKeySequence::Paste) && !isReadOnly() && !clipboardHoldsText(QClipboard::Clipboard)) {
        // Accepting the event keeps it from QLineEdit, which would otherwise clear the selection;
        // read-only boxes go on to the base.
        e->accept();
        return;
    }
    QLineEdit::keyPressEvent(e);
}

void TextLine::mouseReleaseEvent(QMouseEvent* e) {
    // The middle button pastes the X primary selection, so Selection mode is asked.
    if (e->button() == Qt::MiddleButton && !isReadOnly() && !clipboardHoldsText(QClipboard::Selection)) {
        e->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(e);
}

}  // namespace forms::qt
