/*
 * Builds a window's menu bar from its menu controls and binds each resulting Qt action to its
 * control. buildMenuBar walks the controls from the bar downward by parentMenu name. An item that
 * some other item names as its parent becomes a QMenu, whose menuAction is added to its target.
 * Every other item becomes a plain QAction. Each action gets a MenuBinding that reports a trigger
 * as userClick and copies the model's text, enabled and visible state onto the action.
 */
#include "forms/qt/menu_bar.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <functional>

#include "forms/qt/text.h"

namespace forms::qt {

namespace {

// Drives a QAction rather than a widget, so the base gets a null widget; the action belongs to the
// bar or menu it was created under.
class MenuBinding : public Binding {
public:
    MenuBinding(forms::Control& c, QAction* action, const WindowContext& ctx)
        : Binding(c, nullptr, ctx), action_(action) {
        action_->setObjectName(qs(c.name()));
        QObject::connect(action_, &QAction::triggered, [this] { send([](forms::Control& m) { m.userClick(); }); });
    }

protected:
    void apply(const forms::Control::State& s) override {
        action_->setText(qs(s.text));
        action_->setEnabled(s.enabled);
        action_->setVisible(s.visible);
    }

private:
    QAction* action_;
};

}  // namespace

QMenuBar* buildMenuBar(QWidget* window, const std::vector<forms::Control*>& menus, const WindowContext& ctx,
                       std::vector<std::unique_ptr<Binding>>& bindings) {
    if (menus.empty()) return nullptr;
    auto* bar = new QMenuBar(window);
    bar->setObjectName(QStringLiteral("menuBar"));
    // Scans every menu control for each item, so building takes time quadratic in their count.
    auto hasChildren = [&](const forms::Control* item) {
        for (const forms::Control* m : menus)
            if (m->state().parentMenu == item->name()) return true;
        return false;
    };
    // Adds the items under `parent` (empty: the bar) to `target`; the depth bound
    // keeps a layout whose menus name each other as parents from looping.
    std::function<void(const std::string&, QWidget*, int)> fill = [&](const std::string& parent, QWidget* target,
                                                                       int depth) {
        // The bar is depth 0; a submenu created at depth 8 is filled with depth 9 and so stays
        // empty, dropping anything nested deeper.
        if (depth > 8) return;
        for (forms::Control* item : menus) {
            if (item->state().parentMenu != parent) continue;
            QAction* action = nullptr;
            if (hasChildren(item)) {
                // The submenu is created and filled before its own action is added, so its
                // children are already in it when it appears.
                auto* sub = new QMenu(target);
                action = sub->menuAction();
                fill(item->name(), sub, depth + 1);
            } else {
                action = new QAction(target);
            }
            target->addAction(action);
            // Each binding is pushed after its children's, so a submenu's binding follows those of
            // the items under it.
            bindings.push_back(std::make_unique<MenuBinding>(*item, action, ctx));
        }
    };
    // The empty parent name stands for the bar itself.
    fill("", bar, 0);
    return bar;
}

}  // namespace forms::qt
