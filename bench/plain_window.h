// The yardstick for opening a window: the same window as plain Qt would build
// it, with stock widgets of the same kinds, places, fonts and captions, and no
// model behind them. Described once from a shown window, built anew each run.
#pragma once

#include <QFont>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QWidget;

namespace bench {

struct PlainWidget {
    enum class Kind {
        Panel, Group, Label, Picture, Line, Button, Option, Check, LineEdit, TextEdit, Combo, List, MenuBar,
        MenuItem,  // a menu bar's or a menu's item: a menu when it has children
    };
    Kind kind = Kind::Panel;
    QRect geometry;
    QFont font;
    QString text;
    QStringList items;  // list and combo items
    bool hidden = false;
    std::vector<PlainWidget> children;  // a panel's or group's widgets; a menu's items
};

struct PlainWindow {
    QString title;
    QSize size;
    QFont font;
    std::vector<PlainWidget> children;
    // Widgets of the window, menu bar included.
    int count() const;
};

// What `window` shows; `frameCaption` names the caption of a frame's surface.
PlainWindow describe(const QWidget* window, const std::function<QString(const QWidget*)>& frameCaption);

// A new top-level window holding those widgets, not yet shown.
QWidget* build(const PlainWindow& plan);

}  // namespace bench
