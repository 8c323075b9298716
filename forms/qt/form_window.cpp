#include "forms/qt/form_window.h"
#include "forms/qt/units.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <algorithm>
#include <map>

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

// The frame the desktop last put around a window of each border style: the
// best guess for the next one until its own frame is known.
QMargins& lastFrame(forms::Border border) {
    static std::map<forms::Border, QMargins> frames;
    return frames[border];
}

double smallestPoints(const forms::WindowLayout& l) {
    double smallest = l.font.size;
    for (const forms::ControlSpec& c : l.controls)
        if (c.font.size > 0) smallest = std::min(smallest, c.font.size);
    return smallest;
}

QRect availableArea() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

}  // namespace

QPoint keepOnScreen(QPoint wanted, QSize size, const QRect& available) {
    // Right and bottom first, so that a window larger than the area starts at its top left.
    const int x = std::max(available.left(), std::min(wanted.x(), available.left() + available.width() - size.width()));
    const int y = std::max(available.top(), std::min(wanted.y(), available.top() + available.height() - size.height()));
    return {x, y};
}

FormWindow::FormWindow(forms::Form& form, std::function<void(const std::function<void()>&)> deliver,
                       QString untitled)
    : QWidget(nullptr), untitled_(std::move(untitled)) {
    const forms::WindowLayout& l = form.windowLayout();
    ctx_.form = &form;
    ctx_.generation = form.generation();
    ctx_.font = l.font;
    ctx_.deliver = std::move(deliver);
    setObjectName(qs(form.name()));
    setWindowFlags(flagsFor(l));
    // Zoomed before the controls are built, so that they are laid out once; a
    // menu bar, known only once built, may take a little more.
    ctx_.scale = scaleToFit();
    setFont(ctx_.scale.font(toQFont(l.font, l.font)));

    BuiltWindow built = buildWindow(this, ctx_);
    client_ = built.client;
    menuBar_ = built.menuBar;
    bindings_ = std::move(built.bindings);
    // Menus keep the desktop's size, in the window's face: loading the desktop's
    // face as well would cost the start-up some megabytes for one menu bar.
    if (menuBar_) menuBar_->setFont(toQFont({l.font.face, QGuiApplication::font().pointSizeF(), false}, l.font));
    fitToScreen();
    refresh();
}

FormWindow::~FormWindow() = default;

int FormWindow::menuHeight() const { return menuBar_ ? menuBar_->sizeHint().height() : 0; }

QMargins FormWindow::ownFrame() const {
    if (!isVisible()) return {};
    const QRect outer = frameGeometry();
    const QRect inner = geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

QMargins FormWindow::frame() const {
    const QMargins own = ownFrame();
    if (!own.isNull() || form().windowLayout().border == forms::Border::None) return own;
    return lastFrame(form().windowLayout().border);
}

QSize FormWindow::roomForClient() const {
    const QMargins f = frame();
    const QSize available = availableArea().size();
    return {available.width() - f.left() - f.right(), available.height() - f.top() - f.bottom() - menuHeight()};
}

Scale FormWindow::scaleToFit() const {
    const forms::WindowLayout& l = form().windowLayout();
    const QScreen* screen = QGuiApplication::primaryScreen();
    const Scale full = Scale::ofScreen();
    const double floor =
        screen ? legibleZoom(smallestPoints(l), screen->logicalDotsPerInch(), screen->devicePixelRatio()) : 1.0;
    return full.zoomed(fittingZoom(full, {l.clientWidth, l.clientHeight}, roomForClient(), floor));
}

void FormWindow::fitToScreen() {
    const forms::WindowLayout& l = form().windowLayout();
    const Scale wanted = scaleToFit();
    if (!(wanted == ctx_.scale)) rescale(wanted);

    const QSize room = roomForClient();
    const QSize client = ctx_.scale.size(l.clientWidth, l.clientHeight);
    const bool scroll = client.width() > room.width() || client.height() > room.height();
    QSize shown = client;
    if (scroll) {
        // Room for the scroll bars where the screen has it.
        const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
        if (client.height() > room.height()) shown.rwidth() += bar;
        if (client.width() > room.width()) shown.rheight() += bar;
        shown = shown.boundedTo(room);
    }
    client_->resize(client);
    setScrolling(scroll);
    const QSize outer(shown.width(), shown.height() + menuHeight());
    if (l.border == forms::Border::Sizable) {
        resize(outer);
    } else {
        setFixedSize(outer);
    }
}

void FormWindow::rescale(const Scale& scale) {
    const forms::WindowLayout& l = form().windowLayout();
    ctx_.scale = scale;
    setFont(scale.font(toQFont(l.font, l.font)));
    for (auto& b : bindings_) b->refresh(true);
}

void FormWindow::setScrolling(bool on) {
    if (on == (scroller_ != nullptr)) return;
    if (on) {
        scroller_ = new QScrollArea(this);
        scroller_->setObjectName(QStringLiteral("scroller"));
        scroller_->setFrameShape(QFrame::NoFrame);
        scroller_->setWidget(client_);  // at its own size
        scroller_->show();
    } else {
        scroller_->takeWidget();
        client_->setParent(this);
        client_->show();
        delete scroller_;
        scroller_ = nullptr;
    }
    resizeEvent(nullptr);
}

void FormWindow::moveEvent(QMoveEvent*) { settle(); }

void FormWindow::resizeEvent(QResizeEvent*) {
    // The client area fills the window below the menu bar; controls keep their places.
    const int top = menuHeight();
    if (menuBar_) menuBar_->setGeometry(0, 0, width(), top);
    QWidget* area = scroller_ ? static_cast<QWidget*>(scroller_) : client_;
    area->setGeometry(0, top, width(), std::max(0, height() - top));
    settle();
}

void FormWindow::settle() {
    if (!awaitingFrame_ || !isVisible()) return;
    const QMargins own = ownFrame();
    if (own.isNull()) return;  // not framed yet
    awaitingFrame_ = false;
    lastFrame(form().windowLayout().border) = own;
    fitToScreen();
    keepReachable();
}

void FormWindow::refresh() {
    forms::Form& f = form();
    if (!titled_ || f.captionState() != caption_) {
        titled_ = true;
        caption_ = f.captionState();
        setWindowTitle(caption_.empty() ? untitled_ : qs(caption_));
    }
    client_->setClientLook(toQColor(f.backState()), f.windowLayout().picture, ctx_.scale);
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
            awaitingFrame_ = form().windowLayout().border != forms::Border::None;
        }
        show();
        // Once shown, the frame the desktop adds may be known at once, or only
        // when the desktop has framed the window (settle() then runs on its move).
        if (!shownBefore_) settle();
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
    const forms::WindowLayout& l = form().windowLayout();
    if (l.left >= 0 && l.top >= 0) {
        const Scale screen = Scale::ofScreen();
        move(screen.px(l.left), screen.px(l.top));
    } else if (l.centred && QGuiApplication::primaryScreen()) {
        QRect r(QPoint(0, 0), size().grownBy(frame()));
        r.moveCenter(availableArea().center());
        move(r.topLeft());
    }
}

void FormWindow::keepReachable() {
    if (!QGuiApplication::primaryScreen()) return;
    // pos() is where the frame begins, even before the frame is known.
    const QPoint at = keepOnScreen(pos(), size().grownBy(frame()), availableArea());
    if (at != pos()) move(at);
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
