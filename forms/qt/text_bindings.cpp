// Text boxes: a plain-text TextArea for multi-line boxes, a TextLine for the
// others. The text shown comes from the model; a widget is rewritten only
// when its text differs, so the user's caret stays where it is while typing.
#include <QApplication>
#include <QFontMetricsF>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <map>

#include "forms/qt/bindings.h"
#include "forms/qt/colors.h"
#include "forms/qt/fonts.h"
#include "forms/qt/text.h"
#include "forms/qt/text_edits.h"

namespace forms::qt {

namespace {

// Whether a piece of text fits on one line of the box.
std::function<bool(const QString&)> fitsOnALineOf(const QTextEdit* e, bool vScroll) {
    int width = e->contentsRect().width() - 2 * static_cast<int>(e->document()->documentMargin());
    if (vScroll) width -= e->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, e);
    return [metrics = QFontMetricsF(e->font()), width](const QString& piece) {
        return metrics.horizontalAdvance(piece) <= width;
    };
}

class TextAreaBinding : public Binding {
public:
    TextAreaBinding(forms::Control& c, QWidget* parent, const WindowContext& ctx)
        : Binding(c, new TextArea(parent), ctx) {
        TextArea* e = edit();
        e->setFocusPolicy(Qt::StrongFocus);
        e->setAcceptRichText(false);
        e->setLineWrapMode(QTextEdit::WidgetWidth);
        e->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        e->setTabChangesFocus(true);
        e->document()->setDocumentMargin(2);
        QObject::connect(e, &QTextEdit::textChanged, [this] {
            const std::string typed = fromMultiLine(edit()->text());
            send([typed](forms::Control& m) { m.userType(typed); });
        });
    }
    bool focusable() const override { return true; }

protected:
    void apply(const forms::Control::State& s) override {
        TextArea* e = edit();
        e->setVerticalScrollBarPolicy(s.vScroll ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        e->setFrameShape(s.flat ? QFrame::NoFrame : QFrame::StyledPanel);
        e->setReadOnly(s.locked);
        // A locked box stays selectable.
        e->setTextInteractionFlags(s.locked ? Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard
                                            : Qt::TextEditorInteraction);
        setColors(e, QPalette::Base, toQColor(s.back), QPalette::Text, toQColor(s.fore));
        const QString text = toDisplay(s.text);
        const bool rewrite = e->text() != text;
        if (rewrite) e->setShownText(text, fitsOnALineOf(e, s.vScroll));
        const Style style{toQAlign(s.align), lineHeight(e->font())};
        if (rewrite || style != style_) restyle(e, style);
    }

private:
    struct Style {
        Qt::Alignment align;
        int lineHeight;
        bool operator==(const Style&) const = default;
    };
    // Alignment and font size restyle the whole text; new lines typed take the
    // style of the line they start from.
    void restyle(QTextEdit* e, const Style& style) {
        style_ = style;
        QTextBlockFormat format;
        format.setAlignment(style.align);
        format.setLineHeight(style.lineHeight, QTextBlockFormat::FixedHeight);
        QTextDocument* doc = e->document();
        doc->setUndoRedoEnabled(false);  // the user cannot undo a restyle
        QTextCursor all(doc);
        all.select(QTextCursor::Document);
        all.mergeBlockFormat(format);
        doc->setUndoRedoEnabled(true);
    }

    TextArea* edit() const { return static_cast<TextArea*>(widget()); }
    Style style_{};
};

// Shows a password box's own character for each typed one, not the style's;
// all else as the application's style draws it.
class PasswordStyle : public QProxyStyle {
public:
    explicit PasswordStyle(QChar mask) : QProxyStyle(QStyleFactory::create(QApplication::style()->name())), mask_(mask) {}
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        if (hint == SH_LineEdit_PasswordCharacter) return mask_.unicode();
        return QProxyStyle::styleHint(hint, option, widget, data);
    }

private:
    QChar mask_;
};

// One style per character for the program's life: a widget does not own its style.
QStyle* passwordStyle(QChar mask) {
    static std::map<char16_t, QStyle*> styles;
    QStyle*& style = styles[mask.unicode()];
    if (!style) {
        style = new PasswordStyle(mask);
        style->setParent(QApplication::instance());
    }
    return style;
}

class TextLineBinding : public Binding {
public:
    TextLineBinding(forms::Control& c, QWidget* parent, const WindowContext& ctx)
        : Binding(c, new TextLine(parent), ctx) {
        edit()->setFocusPolicy(Qt::StrongFocus);
        QObject::connect(edit(), &QLineEdit::textEdited, [this](const QString& text) {
            const std::string typed = text.toStdString();
            send([typed](forms::Control& m) { m.userType(typed); });
        });
    }
    bool focusable() const override { return true; }

protected:
    void apply(const forms::Control::State& s) override {
        QLineEdit* e = edit();
        e->setReadOnly(s.locked);
        e->setFrame(!s.flat);
        const QString mask = qs(s.passwordChar);
        if (!mask.isEmpty() && e->style() != passwordStyle(mask.front())) e->setStyle(passwordStyle(mask.front()));
        e->setEchoMode(mask.isEmpty() ? QLineEdit::Normal : QLineEdit::Password);
        e->setAlignment(toQAlign(s.align) | Qt::AlignVCenter);
        setColors(e, QPalette::Base, toQColor(s.back), QPalette::Text, toQColor(s.fore));
        const QString text = toDisplay(s.text);
        if (e->text() != text) e->setText(text);
    }

private:
    QLineEdit* edit() const { return static_cast<QLineEdit*>(widget()); }
};

}  // namespace

std::unique_ptr<Binding> makeTextBox(forms::Control& c, QWidget* parent, const WindowContext& ctx) {
    if (c.state().multiLine) return std::make_unique<TextAreaBinding>(c, parent, ctx);
    return std::make_unique<TextLineBinding>(c, parent, ctx);
}

}  // namespace forms::qt
