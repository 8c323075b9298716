// Renders the headless forms model with Qt Widgets: one top-level window per
// shown model window, kept in step with the model after every event.
#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "forms/application.h"
#include "forms/qt/qt_platform.h"

class QWidget;

namespace forms::qt {

class ClockDriver;
class FormWindow;

class QtHost {
public:
    QtHost(forms::Application& app, QtPlatform& platform);
    ~QtHost();
    QtHost(const QtHost&) = delete;
    QtHost& operator=(const QtHost&) = delete;

    // Runs the event loop until the program ends.
    int run();
    // Brings the screen up to date with the model: builds, shows, hides and
    // discards windows and rewrites changed controls, and sets the clock's next
    // wake-up. Never loads a window and never fires an event.
    void sync();
    // The window of a shown model window, or null.
    QWidget* windowOf(const forms::Form& form) const;
    // The window's picture as on screen (client area and menu bar); null when not shown.
    QImage grab(forms::Form& form);

private:
    void deliver(const std::function<void()>& action);
    void afterEvent();
    void discard(FormWindow* w);
    void finish();

    forms::Application& app_;
    QtPlatform& platform_;
    std::map<const forms::Form*, FormWindow*> windows_;
    std::vector<QPointer<FormWindow>> discarded_;
    std::unique_ptr<ClockDriver> clock_;
    QObject context_;  // receiver of queued calls; they die with the host
    bool syncing_ = false;
    bool running_ = false;
    bool finished_ = false;
};

}  // namespace forms::qt
