#include "forms/qt/caption_fit.h"

#include <QCache>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPaintDevice>
#include <algorithm>
#include <cmath>

#include "forms/qt/wrapped_text.h"

namespace forms::qt {

static size_t qHash(const CaptionFit::Request& k, size_t seed = 0) {
    return qHashMulti(seed, k.text, k.font, k.box.width(), k.box.height(), static_cast<int>(k.flow), k.align.toInt(),
                      k.dpi);
}

static size_t qHash(const CaptionFit::Layout& k, size_t seed = 0) {
    return qHashMulti(seed, k.text, k.font, k.width, k.align.toInt(), k.dpi);
}

namespace {

using Request = CaptionFit::Request;
using Layout = CaptionFit::Layout;

constexpr double kFloor = 0.8;
constexpr double kStep = 0.25;     // points
constexpr qreal kSlack = 0.01;     // rounding of the measures
constexpr int kRemembered = 2000;  // fits, and lines, kept for every widget to share

using SharedLines = std::shared_ptr<const WrappedText>;

bool within(QSizeF extent, QSize box) {
    return extent.width() <= box.width() + kSlack && extent.height() <= box.height() + kSlack;
}

QFont atSize(const QFont& font, double size) {
    QFont f = font;
    f.setPointSizeF(size);
    return f;
}

int dpiOf(QPaintDevice* device) { return device ? device->logicalDpiY() : 0; }

// Fits and lines worked out before, for every widget: the answer sheet shows
// the same few captions in the same boxes dozens of times, and a window opened
// again shows what it showed before. Emptied when the installed fonts change,
// and before the application takes its fonts down.
struct Store {
    QCache<Request, QFont> fits{kRemembered};
    QCache<Layout, SharedLines> lines{kRemembered};
    void clear() {
        fits.clear();
        lines.clear();
    }
};

Store& store() {
    // Never destroyed: what it holds must go while the application still runs.
    static Store* const made = [] {
        qAddPostRoutine([] { store().clear(); });
        if (qGuiApp) QObject::connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, [] { store().clear(); });
        return new Store;
    }();
    return *made;
}

SharedLines sharedLines(const Layout& key, QPaintDevice* device) {
    if (const SharedLines* known = store().lines.object(key)) return *known;
    auto made = std::make_shared<const WrappedText>(key.text, key.font, key.width, key.align, device);
    store().lines.insert(key, new SharedLines(made));
    return made;
}

// The sizes tried below the given one, largest first, each above the floor:
// size(i) for i in [0, count).
struct Steps {
    double top;
    int count;
    double size(int i) const { return top - i * kStep; }
    // The step nearest below `size`, within the range.
    int below(double size) const {
        return std::clamp(static_cast<int>(std::ceil((top - size) / kStep - 1e-9)), 0, std::max(0, count - 1));
    }
};

Steps stepsBelow(double given) {
    const double top = std::ceil(given / kStep - 1) * kStep;
    const double floor = given * kFloor;
    int count = 0;
    while (top - count * kStep > floor) ++count;
    return {top, count};
}

struct Fitted {
    QFont font;
    SharedLines lines;  // a wrapped caption's lines in the font, when the search laid them out
};

// Fits one caption by trying sizes; keeps the lines of the largest size that fits.
class Search {
public:
    Search(const Request& key, QPaintDevice* device) : key_(key), device_(device) {}

    // The largest step that fits, sought from a first guess (the size scaled
    // by how far the caption overflows its box), its neighbour, then halving
    // the range left: a caption that fits at a size is taken to fit at every
    // smaller one, so the steps above the guess need not all be tried.
    Fitted run() {
        const double given = key_.font.pointSizeF();
        if (key_.text.isEmpty() || key_.box.isEmpty()) return {key_.font, nullptr};
        const QSizeF extent = measure(given);
        if (within(extent, key_.box)) return {key_.font, best_};
        const Steps steps = stepsBelow(given);
        // Between `over` (does not fit) and `under` (fits; the floor at `count`).
        int over = -1, under = steps.count;
        auto probe = [&](int i) { (fits(steps.size(i)) ? under : over) = i; };
        if (steps.count > 0) {
            const double guess = given * std::min(key_.box.width() / std::max<qreal>(extent.width(), 1),
                                                  key_.box.height() / std::max<qreal>(extent.height(), 1));
            const int first = steps.below(guess);
            probe(first);
            const int next = under == first ? first - 1 : first + 1;
            if (next > over && next < under) probe(next);
        }
        while (under - over > 1) probe((over + under) / 2);
        if (under == steps.count) return {atSize(key_.font, given * kFloor), nullptr};
        const double size = steps.size(under);
        return {atSize(key_.font, size), bestSize_ == size ? best_ : nullptr};
    }

private:
    // The caption's width and the height of its ink at `size`.
    QSizeF measure(double size) {
        const QFont f = atSize(key_.font, size);
        if (key_.flow == CaptionFlow::OneLine) {
            const QFontMetricsF m(f, device_);
            return {m.horizontalAdvance(key_.text), m.tightBoundingRect(key_.text).height()};
        }
        auto laidOut = std::make_shared<const WrappedText>(key_.text, f, key_.box.width(), key_.align, device_);
        const QSizeF extent(laidOut->widest(), laidOut->inkBottom() - laidOut->inkTop());
        // Sizes that fit are tried largest last.
        if (within(extent, key_.box)) best_ = std::move(laidOut), bestSize_ = size;
        return extent;
    }
    bool fits(double size) { return within(measure(size), key_.box); }

    const Request& key_;
    QPaintDevice* device_;
    SharedLines best_;
    double bestSize_ = 0;
};

}  // namespace

CaptionFit::CaptionFit() = default;
CaptionFit::~CaptionFit() = default;

QFont CaptionFit::font(const QString& text, const QFont& font, QSize box, CaptionFlow flow, Qt::Alignment align,
                       QPaintDevice* device) {
    Request asked{text, font, box, flow, align, dpiOf(device)};
    if (asked_ == asked) return fitted_;
    if (const QFont* known = store().fits.object(asked)) {
        fitted_ = *known;
    } else {
        const Fitted fitted = Search(asked, device).run();
        fitted_ = fitted.font;
        store().fits.insert(asked, new QFont(fitted_));
        if (fitted.lines) {
            laidOutFor_ = Layout{text, fitted_, box.width(), align, asked.dpi};
            laidOut_ = fitted.lines;
            store().lines.insert(*laidOutFor_, new SharedLines(laidOut_));
        }
    }
    asked_ = std::move(asked);
    return fitted_;
}

const WrappedText& CaptionFit::lines(const QString& text, const QFont& font, int width, Qt::Alignment align,
                                     QPaintDevice* device) {
    Layout wanted{text, font, width, align, dpiOf(device)};
    if (laidOutFor_ != wanted) {
        laidOut_ = sharedLines(wanted, device);
        laidOutFor_ = std::move(wanted);
    }
    return *laidOut_;
}

qreal captionTop(CaptionFlow flow, const WrappedText& text, int boxHeight) {
    const qreal top = flow == CaptionFlow::WrapFromTop ? 0 : (boxHeight - text.height()) / 2;
    if (text.inkBottom() - text.inkTop() > boxHeight) return top;
    return std::clamp(top, -text.inkTop(), boxHeight - text.inkBottom());
}

}  // namespace forms::qt
