// Command buttons, option buttons and check boxes.
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

#include "forms/qt/bindings.h"
#include "forms/qt/caption_fit.h"
#include "forms/qt/colors.h"
#include "forms/qt/text.h"
#include "forms/qt/wrapped_text.h"

namespace forms::qt {

namespace {

// The model decides what a click selects: the widget never toggles itself, so
// Qt's own exclusivity and toggling cannot disagree with it. A click anywhere
// on the control counts, not only on its mark and caption. A caption too long
// for one line wraps within the control, its lines centred top to bottom, as
// on the desktop the windows were laid out on.
template <class Base, QStyle::ControlElement kControl, QStyle::SubElement kContents>
class ModelChoice : public Base {
public:
    using Base::Base;

    // Where the caption goes: beside the mark.
    QRect captionArea() const {
        QStyleOptionButton opt;
        this->initStyleOption(&opt);
        return this->style()->subElementRect(kContents, &opt, this);
    }

    // `own`, or smaller where the caption would not show whole (caption_fit.h).
    QFont fittedFont(const QString& text, const QFont& own) {
        return caption_.font(text, own, captionArea().size(), CaptionFlow::WrapCentred, Qt::AlignLeft, this);
    }

protected:
    void nextCheckState() override {}
    bool hitButton(const QPoint& pos) const override { return this->rect().contains(pos); }

    void paintEvent(QPaintEvent*) override {
        QStylePainter p(this);
        QStyleOptionButton opt;
        this->initStyleOption(&opt);
        const bool focused = opt.state & QStyle::State_HasFocus;
        opt.text.clear();  // the style draws the mark alone
        opt.state &= ~QStyle::State_HasFocus;
        p.drawControl(kControl, opt);
        const QRect area = captionArea();
        const WrappedText& caption = caption_.lines(this->text(), this->font(), area.width(), Qt::AlignLeft, this);
        const QPointF at(area.left(), area.top() + captionTop(CaptionFlow::WrapCentred, caption, area.height()));
        p.setPen(opt.palette.color(QPalette::WindowText));
        caption.draw(p, at);
        if (focused && !this->text().isEmpty()) {
            QStyleOptionFocusRect frame;
            frame.initFrom(this);
            frame.rect = QRectF(at, QSizeF(caption.widest(), caption.height())).toAlignedRect().adjusted(-1, 0, 1, 0)
                         & this->rect();
            p.drawPrimitive(QStyle::PE_FrameFocusRect, frame);
        }
    }

private:
    CaptionFit caption_;
};

using ModelRadio = ModelChoice<QRadioButton, QStyle::CE_RadioButton, QStyle::SE_RadioButtonContents>;
using ModelCheck = ModelChoice<QCheckBox, QStyle::CE_CheckBox, QStyle::SE_CheckBoxContents>;

template <class W>
W* makeWidget(QWidget* parent) {
    auto* w = new W(parent);
    w->setFocusPolicy(Qt::StrongFocus);
    return w;
}

class ButtonBinding : public Binding {
public:
    ButtonBinding(forms::Control& c, QWidget* parent, const WindowContext& ctx)
        : Binding(c, makeWidget<QPushButton>(parent), ctx) {
        QObject::connect(button(), &QPushButton::clicked, [this] { send([](forms::Control& m) { m.userClick(); }); });
    }
    bool focusable() const override { return true; }

protected:
    QFont shownFont(const QFont& own, const forms::Control::State& s) const override {
        QStyleOptionButton opt;
        opt.initFrom(button());
        const QRect contents = button()->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, button());
        return caption_.font(qs(s.text), own, contents.size(), CaptionFlow::OneLine, Qt::AlignCenter, button());
    }
    void apply(const forms::Control::State& s) override {
        QPushButton* b = button();
        b->setText(qs(s.text));
        QPalette p = b->palette();
        // Only a graphical button paints its face with its back colour.
        if (s.graphical) p.setColor(QPalette::Button, toQColor(s.back));
        p.setColor(QPalette::Active, QPalette::ButtonText, toQColor(s.fore));
        p.setColor(QPalette::Inactive, QPalette::ButtonText, toQColor(s.fore));
        b->setPalette(p);
    }

private:
    QPushButton* button() const { return static_cast<QPushButton*>(widget()); }
    mutable CaptionFit caption_;
};

// Option buttons and check boxes paint their back colour behind the caption.
template <class W>
class ChoiceBinding : public Binding {
public:
    ChoiceBinding(forms::Control& c, QWidget* parent, const WindowContext& ctx)
        : Binding(c, makeWidget<W>(parent), ctx) {
        choice()->setAutoFillBackground(true);
        if constexpr (std::is_same_v<W, ModelRadio>) choice()->setAutoExclusive(false);
        QObject::connect(choice(), &QAbstractButton::clicked, [this] { send([](forms::Control& m) { m.userClick(); }); });
    }
    bool focusable() const override { return true; }

protected:
    QFont shownFont(const QFont& own, const forms::Control::State& s) const override {
        return choice()->fittedFont(qs(s.text), own);
    }
    void apply(const forms::Control::State& s) override {
        W* w = choice();
        w->setText(qs(s.text));
        w->setChecked(s.value);
        setColors(w, QPalette::Window, toQColor(s.back), QPalette::WindowText, toQColor(s.fore));
    }

private:
    W* choice() const { return static_cast<W*>(widget()); }
};

}  // namespace

std::unique_ptr<Binding> makeButton(forms::Control& c, QWidget* parent, const WindowContext& ctx) {
    return std::make_unique<ButtonBinding>(c, parent, ctx);
}
std::unique_ptr<Binding> makeOption(forms::Control& c, QWidget* parent, const WindowContext& ctx) {
    return std::make_unique<ChoiceBinding<ModelRadio>>(c, parent, ctx);
}
std::unique_ptr<Binding> makeCheck(forms::Control& c, QWidget* parent, const WindowContext& ctx) {
    return std::make_unique<ChoiceBinding<ModelCheck>>(c, parent, ctx);
}

}  // namespace forms::qt
