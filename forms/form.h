// A window: one instance per window class for the whole program. The object
// lives as long as the application; loading builds its controls from the
// layout and unloading discards them.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "forms/control.h"
#include "forms/layout.h"

namespace forms {

class Application;

class Form {
public:
    Form(Application& app, std::string name);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const std::string& name() const { return name_; }
    Application& app() const { return app_; }

    // Lifecycle. Touching the window (any property, show, hide) loads it first.
    bool isLoaded() const { return loaded_; }
    void show();
    void hide();
    void unload();
    void load();  // explicit load without showing (same as a touch)

    bool visible();
    std::string caption();
    void setCaption(const std::string& s);
    bool enabled();
    void setEnabled(bool on);
    Color backColor();
    void setBackColor(Color c);

    // The control called `name` (element `index` of an array); loads the window.
    Control& ctl(const std::string& name, int index = -1);
    bool hasControl(const std::string& name, int index = -1);
    // The elements of a control array (or the single control) in layout order.
    std::vector<Control*> controls();
    std::vector<Control*> array(const std::string& name);

    // The title-bar close button. By default the window takes its own way out.
    virtual void Form_TitleClose();

    // For the renderer: never loads.
    const WindowLayout& windowLayout();
    bool shownState() const { return loaded_ && visible_; }
    const std::string& captionState() const { return caption_; }
    Color backState() const { return back_; }
    std::uint64_t generation() const { return generation_; }
    std::uint64_t revision() const { return rev_; }
    const std::vector<std::unique_ptr<Control>>& loadedControls() const { return controls_; }
    std::uint64_t focusRequest() const { return focusSerial_; }
    // Counts the shows, so that a show of a window already on screen brings it to the front.
    std::uint64_t showCount() const { return showSerial_; }
    const Control* focusTarget() const { return focusTarget_; }

    void raise(Event e, const std::string& control, int index);
    // Whether the window reacts to this event of this control at all.
    bool handles(const std::string& control, Event e) const { return handlers_.count({control, e}) != 0; }

protected:
    virtual WindowLayout layout() const = 0;
    virtual void Form_Load() {}

    // Handler binding: `on("Command4", Event::Click, &Form50::Command4_Click)`;
    // a handler that takes an int receives the element's index.
    template <class F>
    void on(const std::string& control, Event e, void (F::*handler)()) {
        handlers_[{control, e}] = [this, handler](int) { (static_cast<F*>(this)->*handler)(); };
    }
    template <class F>
    void on(const std::string& control, Event e, void (F::*handler)(int)) {
        handlers_[{control, e}] = [this, handler](int i) { (static_cast<F*>(this)->*handler)(i); };
    }

    // Binding for handlers chosen from a table: one routine serving many controls.
    void onEvent(const std::string& control, Event e, std::function<void(int)> handler) {
        handlers_[{control, e}] = std::move(handler);
    }

private:
    friend class Control;
    friend class Application;
    void changed() { ++rev_; }
    void requestFocus(const Control* c);

    Application& app_;
    std::string name_;
    bool loaded_ = false;
    bool loading_ = false;
    bool visible_ = false;
    bool enabled_ = true;
    std::string caption_;
    Color back_ = sys::ButtonFace;
    std::uint64_t generation_ = 0;
    std::uint64_t rev_ = 1;
    std::uint64_t focusSerial_ = 0;
    std::uint64_t showSerial_ = 0;
    const Control* focusTarget_ = nullptr;
    std::unique_ptr<WindowLayout> layout_;
    std::vector<std::unique_ptr<Control>> controls_;
    std::map<std::pair<std::string, Event>, std::function<void(int)>> handlers_;
};

}  // namespace forms
