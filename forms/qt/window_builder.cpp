/*
 * Builds one window's widgets from its form's loaded controls. Builder walks the controls once and
 * creates frames on demand through containerNamed, so a control's container exists before its
 * binding. It then collects the bindings in control order, raises windowed widgets, chains tab
 * order, adds the menu bar and refreshes the bindings. Frame bindings are held in frames_ until
 * they are merged with the others.
 */
#include "forms/qt/window_builder.h"

#include <QWidget>
#include <algorithm>
#include <map>
#include <string>

#include "forms/qt/bindings.h"
#include "forms/qt/container.h"
#include "forms/qt/menu_bar.h"

namespace forms::qt {

namespace {

class Builder {
public:
    Builder(QWidget* window, const WindowContext& ctx) : ctx_(ctx) {
        // The client surface is parented to window; the menu bar later goes on its parentWidget,
        // which is that window.
        out_.client = new ContainerSurface(window);
        out_.client->setObjectName(QStringLiteral("client"));
        // These are raw pointers into the form's loaded controls, so the form must outlive the
        // Builder.
        for (const auto& c : ctx.form->loadedControls()) controls_.push_back(c.get());
    }

    BuiltWindow build() {
        std::map<const forms::Control*, std::unique_ptr<Binding>> made;
        std::vector<forms::Control*> menus;
        for (forms::Control* c : controls_) {
            if (c->kind() == forms::Kind::Menu) {
                menus.push_back(c);
            } else if (c->kind() == forms::Kind::Frame) {
                // A frame is built or found through containerNamed, and its binding lands in
                // frames_, not in made.
                containerNamed(c->name(), 0);
            } else if (auto b = makeBinding(*c, containerNamed(c->container(), 0), ctx_)) {
                made.emplace(c, std::move(b));
            }
        }
        // Merging lets the next loop order frame bindings with the rest by control position;
        // frames never enter made earlier, so no key collides.
        for (auto& [control, binding] : frames_) made.emplace(control, std::move(binding));
        for (forms::Control* c : controls_) {
            auto it = made.find(c);
            // Controls with no binding, such as menus or ones makeBinding declined, are skipped.
            if (it != made.end()) out_.bindings.push_back(std::move(it->second));
        }
        stack();
        orderTabs();
        out_.menuBar = buildMenuBar(out_.client->parentWidget(), menus, ctx_, out_.bindings);
        for (auto& b : out_.bindings) b->refresh(true);
        return std::move(out_);
    }

private:
    // The surface of the frame called `name`, built with its own container
    // first; the window's client area for an empty or unknown name.
    QWidget* containerNamed(const std::string& name, int depth) {
        // The depth limit of 16 stops frames that name each other as containers from recursing
        // forever; such a frame falls back to the client area.
        if (name.empty() || depth > 16) return out_.client;
        auto known = surfaces_.find(name);
        // Memoised, so each frame is built once however many controls name it.
        if (known != surfaces_.end()) return known->second;
        auto frame = std::find_if(controls_.begin(), controls_.end(), [&](const forms::Control* c) {
            return c->kind() == forms::Kind::Frame && c->name() == name;
        });
        if (frame == controls_.end()) return out_.client;
        QWidget* parent = containerNamed((*frame)->container(), depth + 1);
        ContainerSurface* surface = nullptr;
        // makeFrame returns the frame's surface through the out parameter.
        frames_.emplace(*frame, makeFrame(**frame, parent, ctx_, &surface));
        surfaces_.emplace(name, surface);
        return surface;
    }

    // Windowed controls above labels and lines; layout order within each group.
    void stack() {
        // Raising in layout order puts later windowed controls above earlier ones, and all of them
        // above non-windowed controls.
        for (auto& b : out_.bindings)
            if (b->windowed()) b->widget()->raise();
    }

    void orderTabs() {
        std::vector<Binding*> chain;
        for (auto& b : out_.bindings)
            if (b->focusable()) chain.push_back(b.get());
        // stable_sort keeps layout order among controls with equal tabIndex.
        std::stable_sort(chain.begin(), chain.end(), [](const Binding* a, const Binding* b) {
            return a->control().state().tabIndex < b->control().state().tabIndex;
        });
        // Links neighbours pairwise: n controls give n − 1 links, and fewer than two do nothing.
        for (size_t i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1]->widget(), chain[i]->widget());
    }

    const WindowContext& ctx_;
    std::vector<forms::Control*> controls_;
    std::map<std::string, QWidget*> surfaces_;
    std::map<const forms::Control*, std::unique_ptr<Binding>> frames_;
    BuiltWindow out_;
};

}  // namespace

BuiltWindow buildWindow(QWidget* window, const WindowContext& ctx) { return Builder(window, ctx).build(); }

}  // namespace forms::qt
