// The top-level window of one load of a model window: its menu bar above the
// client area, its border style, and the bindings of its controls.
#pragma once

#include <QMargins>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "forms/qt/binding.h"

class QMenuBar;
class QScrollArea;

namespace forms::qt {

class ContainerSurface;

// Where a window of `size` (its frame included) goes when its layout wants it
// at `wanted`: moved the least that keeps it within `available`; a window
// larger than the area goes to its top left, so that its title bar stays reachable.
QPoint keepOnScreen(QPoint wanted, QSize size, const QRect& available);

// A window whose frame would not fit the screen's available area is drawn
// smaller, its controls and fonts alike, just enough to fit; where that would
// make its text too small to read, its client area scrolls instead.
class FormWindow : public QWidget {
public:
    // `deliver` runs the user's input as a model event; `untitled` is the
    // title shown while the window's caption is empty.
    FormWindow(forms::Form& form, std::function<void(const std::function<void()>&)> deliver, QString untitled);
    ~FormWindow() override;

    forms::Form& form() const { return *ctx_.form; }
    std::uint64_t generation() const { return ctx_.generation; }

    // Brings the window and every changed control up to date with the model.
    void refresh();
    // Shows the window if it is hidden (centred and focused the first time) and
    // moves the focus where code asked for it.
    void present();
    // The widget of a control of this load, or null.
    QWidget* widgetOf(const forms::Control* c) const;
    QMenuBar* menuBar() const { return menuBar_; }
    // How much smaller than its layout the window is drawn: 1 at full size.
    double zoom() const { return ctx_.scale.zoom(); }

protected:
    void closeEvent(QCloseEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void focusFirst();
    void place();              // where the layout puts it, else centred
    void keepReachable();      // moved onto the screen where it sticks out
    Scale scaleToFit() const;  // the largest that fits the screen, down to legible text
    void fitToScreen();        // zoomed, sized and scrolled to fit the screen
    void rescale(const Scale& scale);
    void setScrolling(bool on);
    void settle();              // fitted and placed again once the desktop's frame is known
    QMargins ownFrame() const;  // the desktop's frame around it, once known
    QMargins frame() const;     // its own, else the last one seen around its like
    QSize roomForClient() const;
    int menuHeight() const;

    WindowContext ctx_;
    QString untitled_;
    ContainerSurface* client_ = nullptr;
    QScrollArea* scroller_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    std::vector<std::unique_ptr<Binding>> bindings_;
    std::string caption_;
    bool titled_ = false;
    bool shownBefore_ = false;
    bool awaitingFrame_ = false;
    std::uint64_t showsSeen_ = 0;
    std::uint64_t focusSeen_ = 0;
};

}  // namespace forms::qt
