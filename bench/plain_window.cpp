/*
 * Turns a shown window into a tree of PlainWidget records, then builds a fresh window of stock Qt
 * widgets from that tree. describe hands the window's children to a Describer, which gives each
 * recognised stock widget or forms surface a kind, caption and items, and recurses into
 * containers. build creates a bare top-level QWidget and lets addChildren make one stock widget
 * per record through create, copying font, geometry, nested children and hidden state. Menu bars
 * are read and rebuilt through their actions by menuItems and addMenuItems.
 */
#include "plain_window.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

#include "forms/qt/container.h"
#include "forms/qt/painted.h"

namespace bench {

namespace {

using Kind = PlainWidget::Kind;

// Reads a menu's actions in order; an action that owns a submenu becomes a MenuItem whose children
// are that submenu's items, read recursively, so the tree mirrors the nesting of the menus.
std::vector<PlainWidget> menuItems(const QWidget* menu) {
    std::vector<PlainWidget> out;
    for (const QAction* a : menu->actions()) {
        PlainWidget item;
        item.kind = Kind::MenuItem;
        item.text = a->text();
        item.hidden = !a->isVisible();
        if (a->menu()) item.children = menuItems(a->menu());
        out.push_back(std::move(item));
    }
    return out;
}

class Describer {
public:
    explicit Describer(const std::function<QString(const QWidget*)>& frameCaption) : frameCaption_(frameCaption) {}

    std::vector<PlainWidget> children(const QWidget* parent) const {
        std::vector<PlainWidget> out;
        // Only direct children are walked here; containers recurse through describe, so each
        // widget lands under the frame that holds it. Child widgets that are windows of their own
        // are skipped, as they are not part of this window's content.
        for (const QObject* o : parent->children()) {
            const auto* w = qobject_cast<const QWidget*>(o);
            if (!w || w->isWindow()) continue;
            PlainWidget p;
            p.geometry = w->geometry();
            p.font = w->font();
            p.hidden = w->isHidden();
            // Geometry, font and hidden state are filled before the kind is known; a widget of no
            // recognised kind is dropped with them and never appears in the plan.
            if (!describe(w, p)) continue;
            out.push_back(std::move(p));
        }
        return out;
    }

private:
    // The first test that matches decides the kind: stock widgets are matched by qobject_cast, the
    // forms surfaces by dynamic_cast. A widget that matches none returns false.
    bool describe(const QWidget* w, PlainWidget& p) const {
        if (auto* b = qobject_cast<const QPushButton*>(w)) {
            p.kind = Kind::Button, p.text = b->text();
        } else if (auto* r = qobject_cast<const QRadioButton*>(w)) {
            p.kind = Kind::Option, p.text = r->text();
        } else if (auto* c = qobject_cast<const QCheckBox*>(w)) {
            p.kind = Kind::Check, p.text = c->text();
        } else if (auto* e = qobject_cast<const QLineEdit*>(w)) {
            p.kind = Kind::LineEdit, p.text = e->text();
        } else if (auto* t = qobject_cast<const QTextEdit*>(w)) {
            p.kind = Kind::TextEdit, p.text = t->toPlainText();
        } else if (auto* box = qobject_cast<const QComboBox*>(w)) {
            // A combo keeps both its shown text and its whole item list, so the copy can show the
            // same text over the same items.
            p.kind = Kind::Combo, p.text = box->currentText();
            for (int i = 0; i < box->count(); ++i) p.items << box->itemText(i);
        } else if (auto* list = qobject_cast<const QListWidget*>(w)) {
            p.kind = Kind::List;
            for (int i = 0; i < list->count(); ++i) p.items << list->item(i)->text();
        } else if (qobject_cast<const QMenuBar*>(w)) {
            p.kind = Kind::MenuBar, p.children = menuItems(w);
        } else if (auto* label = dynamic_cast<const forms::qt::LabelSurface*>(w)) {
            p.kind = Kind::Label, p.text = label->look().text;
        } else if (dynamic_cast<const forms::qt::PictureSurface*>(w)) {
            p.kind = Kind::Picture;
        } else if (dynamic_cast<const forms::qt::LineSurface*>(w)) {
            p.kind = Kind::Line;
        } else if (dynamic_cast<const forms::qt::ContainerSurface*>(w)) {
            // A container named "client" becomes a captionless Panel; any other container is a
            // Group whose caption is asked of frameCaption.
            const bool client = w->objectName() == QStringLiteral("client");
            p.kind = client ? Kind::Panel : Kind::Group;
            if (!client) p.text = frameCaption_(w);
            p.children = children(w);
        } else {
            return false;
        }
        return true;
    }

    // Held by reference, so it stays valid only while the function passed to describe lives, which
    // covers the whole describe call.
    const std::function<QString(const QWidget*)>& frameCaption_;
};

// `menu` is a QMenuBar or a QMenu. Leaves become plain QActions; an item with children becomes a
// submenu, filled recursively, whose menuAction is added in its place. Either way the saved
// visibility is restored.
void addMenuItems(QWidget* menu, const std::vector<PlainWidget>& items) {
    for (const PlainWidget& item : items) {
        QAction* action = nullptr;
        if (item.children.empty()) {
            action = new QAction(item.text, menu);
        } else {
            auto* sub = new QMenu(item.text, menu);
            addMenuItems(sub, item.children);
            action = sub->menuAction();
        }
        action->setVisible(!item.hidden);
        menu->addAction(action);
    }
}

// The stock widget of `p`'s kind, holding its caption or items.
QWidget* create(const PlainWidget& p, QWidget* parent) {
    // MenuItem gives null, and addChildren skips null; menu items are only built by addMenuItems,
    // from a MenuBar's children.
    switch (p.kind) {
    case Kind::Panel: return new QWidget(parent);
    case Kind::Group: return new QGroupBox(p.text, parent);
    case Kind::Label: {
        auto* label = new QLabel(p.text, parent);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return label;
    }
    case Kind::Picture: return new QLabel(parent);
    case Kind::Line: {
        auto* line = new QFrame(parent);
        // A line is horizontal when it is at least as wide as tall: 200×2 gives HLine, 2×200
        // VLine, and a square gives HLine.
        line->setFrameShape(p.geometry.width() >= p.geometry.height() ? QFrame::HLine : QFrame::VLine);
        return line;
    }
    case Kind::Button: return new QPushButton(p.text, parent);
    case Kind::Option: return new QRadioButton(p.text, parent);
    case Kind::Check: return new QCheckBox(p.text, parent);
    case Kind::LineEdit: return new QLineEdit(p.text, parent);
    case Kind::TextEdit: {
        auto* edit = new QTextEdit(parent);
        edit->setPlainText(p.text);
        return edit;
    }
    case Kind::Combo: {
        auto* box = new QComboBox(parent);
        // The box must be editable for setEditText to show the saved text, which need not match
        // any of the items.
        box->setEditable(true);
        box->addItems(p.items);
        box->setEditText(p.text);
        return box;
    }
    case Kind::List: {
        auto* list = new QListWidget(parent);
        list->addItems(p.items);
        return list;
    }
    case Kind::MenuBar: {
        auto* bar = new QMenuBar(parent);
        addMenuItems(bar, p.children);
        return bar;
    }
    case Kind::MenuItem: break;
    }
    return nullptr;
}

void addChildren(const std::vector<PlainWidget>& children, QWidget* parent) {
    for (const PlainWidget& p : children) {
        QWidget* w = create(p, parent);
        if (!w) continue;
        // The font is set only when it differs from the parent's; otherwise the child inherits it
        // through Qt's font propagation.
        if (p.font != parent->font()) w->setFont(p.font);
        w->setGeometry(p.geometry);
        // Only panels and groups take nested children here; a menu bar's children are its menu
        // items, already added by create.
        if (p.kind == Kind::Panel || p.kind == Kind::Group) addChildren(p.children, w);
        // Hidden widgets are still created and counted, then hidden, just as in the described
        // window.
        if (p.hidden) w->hide();
    }
}

// Counts every record except leaf menu items; a MenuItem with children counts as a menu. A menu
// bar holding one menu of three leaf items counts 2.
int countOf(const std::vector<PlainWidget>& widgets) {
    int n = 0;
    for (const PlainWidget& w : widgets) {
        if (w.kind != Kind::MenuItem || !w.children.empty()) ++n;
        n += countOf(w.children);
    }
    return n;
}

}  // namespace

int PlainWindow::count() const { return countOf(children); }

PlainWindow describe(const QWidget* window, const std::function<QString(const QWidget*)>& frameCaption) {
    // The window itself is not counted; only its described children are.
    return {window->windowTitle(), window->size(), window->font(), Describer(frameCaption).children(window)};
}

// The caller owns the returned window; every widget is parented to it and is deleted with it.
QWidget* build(const PlainWindow& plan) {
    auto* window = new QWidget;
    window->setWindowTitle(plan.title);
    window->setFont(plan.font);
    addChildren(plan.children, window);
    window->resize(plan.size);
    return window;
}

}  // namespace bench
