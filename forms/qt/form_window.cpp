#include "forms/qt/form_window.h"
#include "forms/qt/units.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <algorithm>

#include "forms/qt/colors.h"
#include "forms/qt/container.h"
#include "forms/qt/fonts.h"
#include "forms/qt/text.h"
#include "forms/qt/window_builder.h"

namespace forms::qt {

namespace {

Qt::WindowFlags flagsFor(const forms::WindowLayout& l) {
    Qt::WindowFlags f = Qt::Window;
    switch (l.border) {
    case forms::Border::Sizable: break;
    case forms::Border::FixedSingle:
    case forms::Border::FixedDialog:
        f |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
        break;
    case forms::Border::ToolWindow:
        f = Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
        break;
    case forms::Border::None: f |= Qt::FramelessWindowHint; break;
    }
    if (l.topmost) f |= Qt::WindowStaysOnTopHint;
    return f;
}

}  // namespace

QPoint keepOnScreen(QPoint wanted, QSize size, const QRect& available) {
    // Right and bottom first, so that a window larger than the area starts at its top left.
    const int x = std::max(available.left(), std::min(wanted.x(), available.left() + available.width() - size.width()));
    const int y = std::max(available.top(), std::min(wanted.y(), available.top() + available.height() - size.height()));
    return {x, y};
}

FormWindow::FormWindow(forms::Form& form, std::function<void(const std::function<void()>&)> deliver)
    : QWidget(nullptr) {
    const forms::WindowLayout& l = form.windowLayout();
    ctx_.form = &form;
    ctx_.generation = form.generation();
    ctx_.font = l.font;
    ctx_.scale = Scale::ofScreen();
    ctx_.deliver = std::move(deliver);
    setObjectName(qs(form.name()));
    setWindowFlags(flagsFor(l));
    setFont(toQFont(l.font, l.font));

    BuiltWindow built = buildWindow(this, ctx_);
    client_ = built.client;
    menuBar_ = built.menuBar;
    bindings_ = std::move(built.bindings);
    // Menus keep the desktop's size, in the window's face: loading the desktop's
    // face as well would cost the start-up some megabytes for one menu bar.
    if (menuBar_) menuBar_->setFont(toQFont({l.font.face, QGuiApplication::font().pointSizeF(), false}, l.font));

    const QSize client(ctx_.scale.px(l.clientWidth), ctx_.scale.px(l.clientHeight));
    const QSize outer(client.width(), client.height() + menuHeight());
    if (l.border == forms::Border::Sizable) {
        resize(outer);
    } else {
        setFixedSize(outer);
    }
    refresh();
}

FormWindow::~FormWindow() = default;

int FormWindow::menuHeight() const { return menuBar_ ? menuBar_->sizeHint().height() : 0; }

void FormWindow::resizeEvent(QResizeEvent*) {
    // The client area fills the window below the menu bar; controls keep their places.
    const int top = menuHeight();
    if (menuBar_) menuBar_->setGeometry(0, 0, width(), top);
    client_->setGeometry(0, top, width(), std::max(0, height() - top));
}

void FormWindow::refresh() {
    forms::Form& f = form();
    if (f.captionState() != caption_) {
        caption_ = f.captionState();
        setWindowTitle(qs(caption_));
    }
    client_->setClientLook(toQColor(f.backState()), f.windowLayout().picture);
    // The window is loaded here, so reading Enabled loads nothing.
    if (f.isLoaded()) setEnabled(f.enabled());
    for (auto& b : bindings_) b->refresh();
}

void FormWindow::present() {
    const std::uint64_t shows = form().showCount();
    if (!isVisible()) {
        if (!shownBefore_) {
            place();
            keepReachable();
        }
        show();
        // Once shown, the frame the desktop adds is known and may stick out.
        if (!shownBefore_) keepReachable();
        if (shownBefore_) raise();  // a new window opens on top anyway
        activateWindow();
        if (!shownBefore_) focusFirst();
        shownBefore_ = true;
    } else if (shows != showsSeen_) {
        raise();  // shown again while on screen: to the front
        activateWindow();
    }
    showsSeen_ = shows;
    if (form().focusRequest() != focusSeen_) {
        focusSeen_ = form().focusRequest();
        if (QWidget* w = widgetOf(form().focusTarget())) w->setFocus(Qt::OtherFocusReason);
    }
}

void FormWindow::focusFirst() {
    const Binding* best = nullptr;
    for (const auto& b : bindings_) {
        QWidget* w = b->widget();
        if (!b->focusable() || !w->isVisibleTo(this) || !w->isEnabled()) continue;
        if (!best || b->control().state().tabIndex < best->control().state().tabIndex) best = b.get();
    }
    if (best) best->widget()->setFocus(Qt::TabFocusReason);
}

void FormWindow::place() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const forms::WindowLayout& l = form().windowLayout();
    if (l.left >= 0 && l.top >= 0) {
        const Scale scale = Scale::ofScreen();
        move(scale.px(l.left), scale.px(l.top));
    } else if (l.centred && screen) {
        QRect r(QPoint(0, 0), frameGeometry().size());
        r.moveCenter(screen->availableGeometry().center());
        move(r.topLeft());
    }
}

void FormWindow::keepReachable() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect frame = frameGeometry();
    const QPoint at = keepOnScreen(frame.topLeft(), frame.size(), screen->availableGeometry());
    if (at != frame.topLeft()) move(at);
}

QWidget* FormWindow::widgetOf(const forms::Control* c) const {
    if (!c) return nullptr;
    for (const auto& b : bindings_)
        if (&b->control() == c) return b->widget();
    return nullptr;
}

void FormWindow::closeEvent(QCloseEvent* e) {
    // The model decides what the close button does.
    e->ignore();
    forms::Form* f = ctx_.form;
    const std::uint64_t generation = ctx_.generation;
    ctx_.deliver([f, generation] {
        if (f->isLoaded() && f->generation() == generation) f->Form_TitleClose();
    });
}

}  // namespace forms::qt
