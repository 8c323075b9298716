// Interactions on the heaviest windows, each timed from the user's action to
// the end of the paint that shows its result: opening a paper, the results
// window, the review grid and the machine-test task window; a jump on the
// answer sheet; a grading to the results window. Each is the median of many
// runs, set beside opening a bare Qt window of the same size.
//
//   bench-interactions [runs]
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/module1.h"
#include "forms/application.h"
#include "forms/qt/qt_host.h"
#include "forms/settings.h"

namespace {

constexpr double FrameBudgetMs = 16.0;

// Records which top-level windows have painted since the last reset.
class PaintWatch : public QObject {
public:
    PaintWatch() { QCoreApplication::instance()->installEventFilter(this); }
    void reset() { painted_.clear(); }
    bool painted(const QWidget* window) const { return window && painted_.count(window) != 0; }

protected:
    bool eventFilter(QObject* obj, QEvent* e) override {
        if (e->type() == QEvent::Paint)
            if (auto* w = qobject_cast<QWidget*>(obj)) painted_.insert(w->window());
        return false;
    }

private:
    std::set<const QWidget*> painted_;
};

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

class Bench {
public:
    Bench() : platform_(forms::IniSettings{}), app_(platform_) {
        app::registerWindows(app_);
        host_ = std::make_unique<forms::qt::QtHost>(app_, platform_);
        act([&] { app::StartUp(app_); });
        settle();
    }

    // Runs a user action as the renderer delivers it, then brings the screen up to date.
    void act(const std::function<void()>& action) {
        app_.dispatch(action);
        host_->sync();
    }
    forms::Form& form(const char* name) { return app_.form(name); }
    QWidget* window(const char* name) { return host_->windowOf(app_.form(name)); }

    // Milliseconds from the action to the end of `target`'s next paint.
    double timeToPaint(const std::function<void()>& action, const char* target) {
        watch_.reset();
        QElapsedTimer t;
        t.start();
        act(action);
        while (!watch_.painted(window(target)) && t.elapsed() < 5000) QCoreApplication::processEvents();
        const double ms = static_cast<double>(t.nsecsElapsed()) / 1e6;
        settle();
        return ms;
    }

    // Opening a bare top-level window of this size, to its first paint.
    double bareWindow(QSize size) {
        watch_.reset();
        QElapsedTimer t;
        t.start();
        auto* w = new QWidget;
        w->resize(size);
        w->show();
        while (!watch_.painted(w) && t.elapsed() < 5000) QCoreApplication::processEvents();
        const double ms = static_cast<double>(t.nsecsElapsed()) / 1e6;
        delete w;
        settle();
        return ms;
    }

    void settle() {
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    }

private:
    forms::qt::QtPlatform platform_;
    forms::Application app_;
    std::unique_ptr<forms::qt::QtHost> host_;
    PaintWatch watch_;
};

struct Row {
    std::string what;
    double ms, bareMs;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication qt(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 40;
    Bench b;
    std::vector<Row> rows;

    auto measure = [&](const std::string& what, const char* target, const std::function<void()>& before,
                       const std::function<void()>& action, const std::function<void()>& after) {
        std::vector<double> times, bare;
        for (int i = 0; i < runs; ++i) {
            before();
            times.push_back(b.timeToPaint(action, target));
            const QSize size = b.window(target) ? b.window(target)->size() : QSize(800, 600);
            after();
            bare.push_back(b.bareWindow(size));
        }
        rows.push_back({what, median(times), median(bare)});
    };
    auto nothing = [] {};
    auto unloadAll = [&](std::initializer_list<const char*> names) {
        b.act([&] {
            for (const char* n : names) b.form(n).unload();
        });
        b.settle();
    };

    const struct {
        const char* label;
        const char* form;
    } opened[] = {
        {"open a paper (Form21)", "Form21"},
        {"open the results window (Form13)", "Form13"},
        {"open the review grid (Form3)", "Form3"},
        {"open the task window (Form16)", "Form16"},
    };
    for (const auto& o : opened)
        measure(o.label, o.form, nothing, [&] { b.form(o.form).show(); }, [&] { unloadAll({o.form}); });

    // A jump: two numbers in turn, so that every click changes the question shown.
    b.act([&] { b.form("Form21").show(); });
    b.settle();
    int jumps = 0;
    measure("a jump on the answer sheet", "Form21", nothing,
            [&] { b.form("Form21").ctl(jumps++ % 2 ? "Label8" : "Label9").userClick(); }, nothing);

    // A grading: the paper with one answer submitted, to the results window's paint.
    measure(
        "a grading to the results window", "Form13",
        [&] {
            b.act([&] {
                b.form("Form21").show();
                b.form("Form21").ctl("Label8").userClick();
                b.form("Form21").ctl("Label38", 1).userClick();
            });
            b.settle();
        },
        [&] { b.form("Form21").ctl("Command2").userClick(); }, [&] { unloadAll({"Form13"}); });

    std::printf("%-36s %10s %10s %7s\n", "interaction", "median", "bare", "ratio");
    bool within = true;
    for (const Row& r : rows) {
        const bool ok = r.ms <= FrameBudgetMs;
        within = within && ok;
        std::printf("%-36s %7.2f ms %7.2f ms %7.2f  %s\n", r.what.c_str(), r.ms, r.bareMs, r.ms / r.bareMs,
                    ok ? "within one frame" : "OVER ONE FRAME");
    }
    std::printf("budget %.0f ms (one frame) for every interaction; medians of %d runs each\n", FrameBudgetMs, runs);
    return within ? 0 : 1;
}
