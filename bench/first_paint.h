// Quits the event loop once a chosen window has painted for the first time.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <QWidget>
#include <functional>

class QuitAfterFirstPaint : public QObject {
public:
    // `target` names the window to wait for; it is asked on each paint, as the
    // window may not exist yet when the filter is installed.
    explicit QuitAfterFirstPaint(std::function<QWidget*()> target) : target_(std::move(target)) {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* obj, QEvent* e) override {
        if (!done_ && e->type() == QEvent::Paint) {
            auto* w = qobject_cast<QWidget*>(obj);
            if (w && w->window() == target_()) {
                done_ = true;
                // Queued, so that this paint completes and reaches the screen first.
                QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
            }
        }
        return false;
    }

private:
    std::function<QWidget*()> target_;
    bool done_ = false;
};
