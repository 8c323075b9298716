// A control of a window: its properties as the program reads and writes them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "forms/layout.h"

namespace forms {

class Form;

enum class Event { Click, DblClick, Change, Timer };

// A control handle. Every access goes to the control of the window's current
// load: touching a control of an unloaded window loads the window first, as
// any property access does.
class Control {
public:
    Control(Form& owner, const ControlSpec& spec, std::uint64_t generation);

    Kind kind() const { return kind_; }
    const std::string& name() const { return name_; }
    int index() const { return index_; }
    const std::string& container() const { return container_; }
    Form& owner() const { return owner_; }

    // Caption of labels, buttons, frames, options, menus; Text of text, combo and list boxes.
    const std::string& caption();
    const std::string& text() { return caption(); }
    void setCaption(const std::string& s);
    void setText(const std::string& s) { setCaption(s); }

    Color foreColor();
    Color backColor();
    void setForeColor(Color c);
    void setBackColor(Color c);

    bool enabled();
    bool visible();
    void setEnabled(bool on);
    void setVisible(bool on);

    double fontSize();
    bool fontBold();
    std::string fontName();
    void setFontSize(double pt);
    void setFontBold(bool on);
    void setFontName(const std::string& face);

    Align alignment();
    void setAlignment(Align a);

    int left();
    int top();
    int width();
    int height();
    void move(int left, int top, int width, int height);

    // Option buttons (selected) and check boxes (0 or 1).
    bool value();
    void setValue(bool on);

    bool locked();
    void setLocked(bool on);

    // List and combo boxes.
    int listCount();
    std::string list(int i);
    int listIndex();
    void setListIndex(int i);  // fires Click when i names an item; otherwise does nothing
    void addItem(const std::string& item);
    void removeItem(int i);
    void clear();

    // Timers: Enabled is the control's enabled flag.
    int interval();
    void setInterval(int ms);

    int tabIndex();
    void setFocus();

    // Raw state for the renderer: never loads the window, never fires events.
    struct State {
        std::string text;
        int left, top, width, height;
        Font font;
        Color fore, back;
        bool visible, enabled, multiLine, vScroll, locked, bordered, flat, graphical, value;
        Align align;
        int lineWidth, interval, tabIndex;
        std::string parentMenu, passwordChar, picture;
        std::vector<std::string> items;
        int listIndex = -1;
    };
    const State& state() const { return s_; }
    std::uint64_t revision() const { return rev_; }

    // The user's own input, as the renderer or a scenario delivers it.
    void userClick();
    void userDblClick();
    void userType(const std::string& text);
    void userPick(int item);

private:
    friend class Form;
    friend class Application;
    Control& live();
    void changed();
    void selectOption(bool fire);
    void restartTimer();

    Form& owner_;
    Kind kind_;
    std::string name_;
    int index_;
    std::string container_;
    std::uint64_t generation_;
    std::uint64_t rev_ = 1;
    std::uint64_t timerDue_ = 0;  // application clock time of the next tick
    State s_;
};

}  // namespace forms
