#include "forms/qt/qt_host.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

#include "forms/qt/clock_driver.h"
#include "forms/qt/colors.h"
#include "forms/qt/fonts.h"
#include "forms/qt/form_window.h"

namespace forms::qt {

namespace {

// A classic desktop look: the Windows style where Qt has it, else Fusion.
void styleApplication() {
    QStyle* style = QStyleFactory::create(QStringLiteral("Windows"));
    if (!style) style = QStyleFactory::create(QStringLiteral("Fusion"));
    if (style) QApplication::setStyle(style);
    QApplication::setPalette(classicPalette());
    QApplication::setFont(toQFont({"宋体", 9, false}, {}));
}

}  // namespace

QtHost::QtHost(forms::Application& app, QtPlatform& platform) : app_(app), platform_(platform) {
    styleApplication();
    // The model decides when the program ends, not the last window closing.
    QApplication::setQuitOnLastWindowClosed(false);
    clock_ = std::make_unique<ClockDriver>(app_, [this] { afterEvent(); });
    platform_.setBeforeModal([this] { sync(); });
    app_.onEnded = [this] { QMetaObject::invokeMethod(&context_, [this] { finish(); }, Qt::QueuedConnection); };
}

QtHost::~QtHost() {
    app_.onEnded = nullptr;
    platform_.setBeforeModal(nullptr);
    for (auto& [form, window] : windows_) delete window;
    for (auto& w : discarded_) delete w.data();
}

int QtHost::run() {
    if (app_.ended()) {
        finish();
        return 0;
    }
    sync();
    running_ = true;
    const int code = QApplication::exec();
    running_ = false;
    return code;
}

void QtHost::deliver(const std::function<void()>& action) {
    // Input that arrives while a handler runs or during a sync is not the user's.
    if (app_.ended() || app_.inHandler() || syncing_) return;
    // Timers due before the input run first, and handlers see the current time.
    clock_->catchUp();
    if (!app_.ended()) app_.dispatch(action);
    afterEvent();
}

void QtHost::afterEvent() {
    if (app_.ended()) {
        finish();
        return;
    }
    sync();
}

void QtHost::sync() {
    if (syncing_ || finished_) return;
    if (app_.ended()) {
        finish();
        return;
    }
    syncing_ = true;
    for (forms::Form* form : app_.createdForms()) {
        auto it = windows_.find(form);
        FormWindow* window = it != windows_.end() ? it->second : nullptr;
        // An unloaded window, or one loaded again since it was built, loses its widgets.
        if (window && (!form->isLoaded() || window->generation() != form->generation())) {
            discard(window);
            windows_.erase(it);
            window = nullptr;
        }
        if (!form->shownState()) {
            if (window) window->hide();
            continue;
        }
        if (!window) {
            window = new FormWindow(
                *form, [this](const std::function<void()>& action) { deliver(action); }, platform_.programTitle());
            windows_.emplace(form, window);
        }
        window->refresh();
        window->present();
    }
    syncing_ = false;
    // Timers may have started or stopped.
    clock_->schedule();
}

void QtHost::discard(FormWindow* w) {
    // Its widgets may be on the call stack (a handler unloading its own window).
    w->hide();
    w->deleteLater();
    std::erase_if(discarded_, [](const QPointer<FormWindow>& p) { return p.isNull(); });
    discarded_.emplace_back(w);
}

QWidget* QtHost::windowOf(const forms::Form& form) const {
    auto it = windows_.find(&form);
    return it != windows_.end() ? it->second : nullptr;
}

QImage QtHost::grab(forms::Form& form) {
    sync();
    QWidget* w = windowOf(form);
    return w && w->isVisible() ? w->grab().toImage() : QImage();
}

void QtHost::finish() {
    if (finished_) return;
    finished_ = true;
    clock_->stop();
    for (auto& [form, window] : windows_) discard(window);
    windows_.clear();
    if (running_) QApplication::exit(0);
}

}  // namespace forms::qt
