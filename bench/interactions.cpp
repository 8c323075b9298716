// Interactions on the heaviest windows, each timed from the user's action to
// the end of the paint that shows its result: opening two papers, the results
// window, the review grid and the machine-test task window; a jump on the
// answer sheet; a grading to the results window. Each is the median of many
// runs, set beside opening the same window built of plain Qt widgets
// (plain_window.h). Every interaction must fit in one frame; opening the
// heaviest windows, besides, within a ratio of their plain copies.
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
#include "plain_window.h"

namespace {

constexpr double FrameBudgetMs = 16.0;
constexpr double PlainRatioBudget = 1.2;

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

    // Opening the plain copy of a window, to its first paint.
    double plainWindow(const bench::PlainWindow& plan) {
        watch_.reset();
        QElapsedTimer t;
        t.start();
        QWidget* w = bench::build(plan);
        w->show();
        while (!watch_.painted(w) && t.elapsed() < 5000) QCoreApplication::processEvents();
        const double ms = static_cast<double>(t.nsecsElapsed()) / 1e6;
        delete w;
        settle();
        return ms;
    }

    // The plain copy of what `name` shows now.
    bench::PlainWindow plainCopy(const char* name) {
        forms::Form& f = form(name);
        return bench::describe(window(name), [&f](const QWidget* frame) {
            for (const auto& c : f.loadedControls()) {
                const std::string id = c->index() >= 0 ? c->name() + "(" + std::to_string(c->index()) + ")" : c->name();
                if (frame->objectName() == QString::fromStdString(id)) return QString::fromStdString(c->state().text);
            }
            return QString();
        });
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
    double ms, plainMs;
    int widgets;
    bool ratioBudgeted;
    double ratio() const { return ms / plainMs; }
    bool within() const { return ms <= FrameBudgetMs && (!ratioBudgeted || ratio() <= PlainRatioBudget); }
};

}  // namespace

int main(int argc, char** argv) {
    QApplication qt(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 40;
    Bench b;
    std::vector<Row> rows;

    auto measure = [&](const std::string& what, const char* target, const std::function<void()>& before,
                       const std::function<void()>& action, const std::function<void()>& after,
                       bool ratioBudgeted = false) {
        std::vector<double> times, plain;
        bench::PlainWindow copy;
        for (int i = 0; i < runs; ++i) {
            before();
            times.push_back(b.timeToPaint(action, target));
            if (i == 0) copy = b.plainCopy(target);
            after();
            plain.push_back(b.plainWindow(copy));
        }
        rows.push_back({what, median(times), median(plain), copy.count(), ratioBudgeted});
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
        bool ratioBudgeted;
    } opened[] = {
        {"open paper 3 (Form21)", "Form21", true},
        {"open paper 10 (Form28)", "Form28", true},
        {"open the results window (Form13)", "Form13", true},
        {"open the review grid (Form3)", "Form3", true},
        {"open the task window (Form16)", "Form16", false},
    };
    for (const auto& o : opened)
        measure(o.label, o.form, nothing, [&] { b.form(o.form).show(); }, [&] { unloadAll({o.form}); },
                o.ratioBudgeted);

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

    std::printf("%-36s %10s %10s %7s %8s\n", "interaction", "median", "plain Qt", "ratio", "widgets");
    bool within = true;
    for (const Row& r : rows) {
        within = within && r.within();
        std::string verdict = r.ms <= FrameBudgetMs ? "within one frame" : "OVER ONE FRAME";
        if (r.ratioBudgeted) verdict += r.ratio() <= PlainRatioBudget ? ", within ratio" : ", OVER RATIO";
        std::printf("%-36s %7.2f ms %7.2f ms %7.2f %8d  %s\n", r.what.c_str(), r.ms, r.plainMs, r.ratio(), r.widgets,
                    verdict.c_str());
    }
    std::printf("budget %.0f ms (one frame) for every interaction; opening the heaviest windows besides within %.1fx\n"
                "the same window built of plain Qt widgets; medians of %d runs each\n",
                FrameBudgetMs, PlainRatioBudget, runs);
    return within ? 0 : 1;
}
