// Command buttons, option buttons and check boxes.
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include "forms/qt/bindings.h"
#include "forms/qt/colors.h"
#include "forms/qt/text.h"

namespace forms::qt {

namespace {

// The model decides what a click selects: the widget never toggles itself, so
// Qt's own exclusivity and toggling cannot disagree with it. A click anywhere
// on the control counts, not only on its mark and caption.
class ModelRadio : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    void nextCheckState() override {}
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

class ModelCheck : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    void nextCheckState() override {}
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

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
