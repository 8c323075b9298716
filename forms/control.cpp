/*
 * A Control holds one designed control's state in s_, copied from its ControlSpec, and every
 * accessor goes through live(), so a handle kept across an unload and reload of its window reaches
 * the control of the current load. Each setter writes that live state and calls changed(), which
 * bumps the control's revision, marks the window changed and touches the application so renderers
 * redraw. The user methods model input: clicking, typing or picking changes state as the user
 * would and raises the window's events. Plain setters raise events only for a text box's Change, a
 * check box's Click, an option being selected and a list index being set.
 */
#include "forms/control.h"

#include "forms/application.h"
#include "forms/form.h"

namespace forms {

namespace {

// Text boxes, combos and lists default to window colours, every other kind to button colours, when
// the spec sets none.
Color defaultFore(Kind k) {
    return k == Kind::TextBox || k == Kind::Combo || k == Kind::List ? sys::WindowText : sys::ButtonText;
}
Color defaultBack(Kind k) {
    return k == Kind::TextBox || k == Kind::Combo || k == Kind::List ? sys::Window : sys::ButtonFace;
}

}  // namespace

Control::Control(Form& owner, const ControlSpec& spec, std::uint64_t generation)
    : owner_(owner), kind_(spec.kind), name_(spec.name), index_(spec.index), container_(spec.container),
      generation_(generation) {
    // A label or text box whose design text is just its own name ("Label3",
    // "Text1") was never meant to be read: it starts empty.
    const bool placeholder = (spec.kind == Kind::Label || spec.kind == Kind::TextBox) && spec.text == spec.name;
    s_.text = placeholder ? std::string() : spec.text;
    s_.left = spec.left, s_.top = spec.top, s_.width = spec.width, s_.height = spec.height;
    s_.font = spec.font;
    s_.fore = spec.hasFore ? spec.fore : defaultFore(spec.kind);
    s_.back = spec.hasBack ? spec.back : defaultBack(spec.kind);
    s_.visible = spec.visible;
    s_.enabled = spec.enabled;
    s_.multiLine = spec.multiLine;
    s_.vScroll = spec.vScroll;
    s_.locked = spec.locked;
    s_.bordered = spec.bordered;
    s_.flat = spec.flat;
    s_.graphical = spec.graphical;
    s_.value = spec.value;
    s_.align = spec.align;
    s_.lineWidth = spec.lineWidth;
    s_.interval = spec.interval;
    s_.tabIndex = spec.tabIndex;
    s_.parentMenu = spec.parentMenu;
    s_.passwordChar = spec.passwordChar;
    s_.picture = spec.picture;
    s_.items = spec.items;
}

// This object is current when its window is loaded in the same generation it was built in;
// otherwise the same name and index are looked up again through the owner.
Control& Control::live() {
    if (owner_.loaded_ && owner_.generation_ == generation_) return *this;
    return owner_.ctl(name_, index_);
}

void Control::changed() {
    ++rev_;
    owner_.changed();
    owner_.app().touched();
}

const std::string& Control::caption() { return live().s_.text; }

void Control::setCaption(const std::string& s) {
    Control& c = live();
    // Setting the same text is a no-op, with no revision bump, so a text box raises Change only
    // when its text really differs.
    if (c.s_.text == s) return;
    c.s_.text = s;
    c.changed();
    if (c.kind_ == Kind::TextBox) owner_.raise(Event::Change, c.name_, c.index_);
}

Color Control::foreColor() { return live().s_.fore; }
Color Control::backColor() { return live().s_.back; }
void Control::setForeColor(Color col) {
    Control& c = live();
    c.s_.fore = col;
    c.changed();
}
void Control::setBackColor(Color col) {
    Control& c = live();
    c.s_.back = col;
    c.changed();
}

bool Control::enabled() { return live().s_.enabled; }
bool Control::visible() { return live().s_.visible; }

void Control::setEnabled(bool on) {
    Control& c = live();
    bool was = c.s_.enabled;
    c.s_.enabled = on;
    if (c.kind_ == Kind::Timer && on != was) c.restartTimer();
    c.changed();
}
void Control::setVisible(bool on) {
    Control& c = live();
    c.s_.visible = on;
    c.changed();
}

double Control::fontSize() {
    Control& c = live();
    // A size of zero or less means the window's font size; likewise an empty face below means the
    // window's face.
    return c.s_.font.size > 0 ? c.s_.font.size : owner_.windowLayout().font.size;
}
bool Control::fontBold() { return live().s_.font.bold; }
std::string Control::fontName() {
    Control& c = live();
    return c.s_.font.face.empty() ? owner_.windowLayout().font.face : c.s_.font.face;
}
void Control::setFontSize(double pt) {
    Control& c = live();
    c.s_.font.size = pt;
    c.changed();
}
void Control::setFontBold(bool on) {
    Control& c = live();
    c.s_.font.bold = on;
    c.changed();
}
void Control::setFontName(const std::string& face) {
    Control& c = live();
    c.s_.font.face = face;
    c.changed();
}

Align Control::alignment() { return live().s_.align; }
void Control::setAlignment(Align a) {
    Control& c = live();
    c.s_.align = a;
    c.changed();
}

int Control::left() { return live().s_.left; }
int Control::top() { return live().s_.top; }
int Control::width() { return live().s_.width; }
int Control::height() { return live().s_.height; }
void Control::move(int l, int t, int w, int h) {
    Control& c = live();
    c.s_.left = l, c.s_.top = t, c.s_.width = w, c.s_.height = h;
    c.changed();
}

bool Control::value() { return live().s_.value; }

// Works on this object directly, so callers pass the live control. It clears every other selected
// option in the same window and container; options in other containers keep their value. The Click
// is raised only after the group's state is settled.
void Control::selectOption(bool fire) {
    // Option buttons form one group per container.
    for (auto& other : owner_.controls_) {
        if (other.get() != this && other->kind_ == Kind::Option && other->container_ == container_ &&
            other->s_.value) {
            other->s_.value = false;
            other->changed();
        }
    }
    s_.value = true;
    changed();
    if (fire) owner_.raise(Event::Click, name_, index_);
}

void Control::setValue(bool on) {
    Control& c = live();
    if (c.kind_ == Kind::Option) {
        if (on) {
            c.selectOption(true);
        } else if (c.s_.value) {
            c.s_.value = false;
            c.changed();
        }
        return;
    }
    bool was = c.s_.value;
    c.s_.value = on;
    c.changed();
    // A check box raises Click only on an actual change; other kinds just store the value.
    if (c.kind_ == Kind::Check && was != on) owner_.raise(Event::Click, c.name_, c.index_);
}

bool Control::locked() { return live().s_.locked; }
void Control::setLocked(bool on) {
    Control& c = live();
    c.s_.locked = on;
    c.changed();
}

int Control::listCount() { return static_cast<int>(live().s_.items.size()); }
std::string Control::list(int i) {
    Control& c = live();
    // An index out of range reads as an empty string rather than failing.
    if (i < 0 || i >= static_cast<int>(c.s_.items.size())) return {};
    return c.s_.items[static_cast<size_t>(i)];
}
int Control::listIndex() { return live().s_.listIndex; }

void Control::setListIndex(int i) {
    Control& c = live();
    // An index out of range is ignored with no Click, while setting the current index again still
    // raises Click.
    if (i < 0 || i >= static_cast<int>(c.s_.items.size())) return;
    c.s_.listIndex = i;
    // A combo box's text takes the item; a list box's text reads the selected item.
    if (c.kind_ == Kind::Combo || c.kind_ == Kind::List) c.s_.text = c.s_.items[static_cast<size_t>(i)];
    c.changed();
    owner_.raise(Event::Click, c.name_, c.index_);
}

void Control::addItem(const std::string& item) {
    Control& c = live();
    c.s_.items.push_back(item);
    c.changed();
}
void Control::removeItem(int i) {
    Control& c = live();
    if (i < 0 || i >= static_cast<int>(c.s_.items.size())) return;
    c.s_.items.erase(c.s_.items.begin() + i);
    // With items a, b, c and c selected at 2, removing 0 moves the index to 1, still c. Removing
    // the selected item clears the selection and a list's text; a combo's text stays.
    if (c.s_.listIndex == i) {
        c.s_.listIndex = -1;
        if (c.kind_ == Kind::List) c.s_.text.clear();
    } else if (c.s_.listIndex > i) {
        --c.s_.listIndex;
    }
    c.changed();
}
void Control::clear() {
    Control& c = live();
    c.s_.items.clear();
    c.s_.listIndex = -1;
    if (c.kind_ == Kind::Combo || c.kind_ == Kind::List) c.s_.text.clear();
    c.changed();
}

int Control::interval() { return live().s_.interval; }
void Control::setInterval(int ms) {
    Control& c = live();
    c.s_.interval = ms;
    // Any interval set on a timer restarts its count from now, even if the value is unchanged.
    if (c.kind_ == Kind::Timer) c.restartTimer();
    c.changed();
}

void Control::restartTimer() {
    // With now at 500 and interval 100 the timer is due at 600; disabled or a zero interval gives
    // 0, which means stopped and is skipped by nextTimerDue and advance.
    timerDue_ = s_.enabled && s_.interval > 0 ? owner_.app().now() + static_cast<std::uint64_t>(s_.interval) : 0;
}

int Control::tabIndex() { return live().s_.tabIndex; }
void Control::setFocus() {
    Control& c = live();
    owner_.requestFocus(&c);
}

void Control::userClick() {
    Control& c = live();
    // A disabled control ignores clicks entirely; double clicks below are ignored the same way.
    if (!c.s_.enabled) return;
    switch (c.kind_) {
    case Kind::Option:
        c.selectOption(true);
        break;
    case Kind::Check:
        // The check box toggles before Click is raised, so the handler reads the new value.
        c.s_.value = !c.s_.value;
        c.changed();
        owner_.raise(Event::Click, c.name_, c.index_);
        break;
    default:
        owner_.raise(Event::Click, c.name_, c.index_);
    }
}

void Control::userDblClick() {
    Control& c = live();
    if (c.s_.enabled) owner_.raise(Event::DblClick, c.name_, c.index_);
}

void Control::userType(const std::string& text) {
    Control& c = live();
    if (c.kind_ == Kind::Combo) {  // typing into a combo box fires nothing
        c.s_.text = text;
        c.changed();
        return;
    }
    // Other kinds go through setCaption, so a text box raises Change only when the typed text
    // differs.
    c.setCaption(text);
}

void Control::userPick(int item) {
    Control& c = live();
    // A pick out of range is ignored; a valid pick goes through setListIndex and so raises Click.
    if (item < 0 || item >= static_cast<int>(c.s_.items.size())) return;
    c.setListIndex(item);
}

}  // namespace forms
