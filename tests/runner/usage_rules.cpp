/*
 * Works out what a user could act on in the running application and which usage rules its current
 * state breaks. reachableControls keeps controls on shown, enabled windows that react to input and
 * whose chain of containers or parent menus is visible and enabled, and closableWindows keeps
 * shown windows that have a border. brokenRules uses both to detect a stuck user, and also checks
 * list indexes, option groups and whether any window is on screen. Every check reads controls that
 * are already loaded.
 */
#include "runner/usage_rules.h"

#include <map>

#include "forms/application.h"
#include "forms/form.h"

namespace scenario {

using forms::Application;
using forms::Control;
using forms::Event;
using forms::Form;
using forms::Kind;

namespace {

// Reads only the renderer's state: checking must never load a window.
const Control* named(const Form& f, const std::string& name) {
    // Only loaded, unindexed controls are found; an indexed or unloaded name gives null.
    for (const auto& c : f.loadedControls())
        if (c->name() == name && c->index() == -1) return c.get();
    return nullptr;
}

// Walks up from the control: a menu climbs by parentMenu, anything else by container. An empty
// name, or a parent that named cannot find, ends the walk as shown. For a button in a hidden frame
// the walk meets the frame and returns false.
bool shownWhole(const Form& f, const Control& c) {
    if (!c.state().visible || !c.state().enabled) return false;
    // Containers and parent menus must be on screen too; a cycle cannot occur in a layout,
    // but the walk stops after a few steps all the same.
    const Control* at = &c;
    for (int depth = 0; depth < 16; ++depth) {
        const std::string& up = at->kind() == Kind::Menu ? at->state().parentMenu : at->container();
        if (up.empty()) return true;
        at = named(f, up);
        if (!at) return true;
        if (!at->state().visible || !at->state().enabled) return false;
    }
    return true;
}

// Labels, pictures and frames count only when the form handles Click or DblClick for that name; a
// locked text box does not count.
bool reacts(const Form& f, const Control& c) {
    switch (c.kind()) {
    case Kind::Button:
    case Kind::Option:
    case Kind::Check:
    case Kind::Combo:
    case Kind::List:
    case Kind::Menu: return true;
    case Kind::TextBox: return !c.state().locked;
    case Kind::Label:
    case Kind::Picture:
    case Kind::Frame: return f.handles(c.name(), Event::Click) || f.handles(c.name(), Event::DblClick);
    default: return false;
    }
}

// A shown but disabled window offers nothing to act on or close.
bool onScreen(Form& f) { return f.shownState() && f.enabled(); }

}  // namespace

std::vector<Control*> reachableControls(Application& a) {
    std::vector<Control*> out;
    if (a.ended()) return out;
    for (Form* f : a.createdForms()) {
        if (!onScreen(*f)) continue;
        for (const auto& c : f->loadedControls())
            if (reacts(*f, *c) && shownWhole(*f, *c)) out.push_back(c.get());
    }
    return out;
}

// A window with no border has no title bar close, so it is left out.
std::vector<Form*> closableWindows(Application& a) {
    std::vector<Form*> out;
    if (a.ended()) return out;
    for (Form* f : a.createdForms())
        if (onScreen(*f) && f->windowLayout().border != forms::Border::None) out.push_back(f);
    return out;
}

// Once the program has ended, the only rule checked is that it did not end for lack of a window.
std::vector<std::string> brokenRules(Application& a) {
    std::vector<std::string> broken;
    if (a.ended()) {
        if (a.endedWithNoWindowLeft()) broken.push_back("the program ended because no window was left on screen");
        return broken;
    }
    bool anyShown = false;
    for (Form* f : a.createdForms()) {
        anyShown = anyShown || f->shownState();
        if (!f->isLoaded()) continue;
        std::map<std::string, int> chosenPerGroup;  // option groups by container
        for (const auto& c : f->loadedControls()) {
            const Control::State& s = c->state();
            const std::string where = f->name() + "." + c->name() +
                                      (c->index() >= 0 ? "(" + std::to_string(c->index()) + ")" : "");
            // Valid indexes run from -1 to items - 1, so a list of 3 items allows -1 through 2.
            if ((c->kind() == Kind::List || c->kind() == Kind::Combo) &&
                (s.listIndex < -1 || s.listIndex >= static_cast<int>(s.items.size())))
                broken.push_back(where + ": ListIndex " + std::to_string(s.listIndex) + " outside its " +
                                 std::to_string(s.items.size()) + " items");
            // Options are counted per container name within one window. The report fires when the
            // count reaches exactly 2, so a third chosen option adds no second message.
            if (c->kind() == Kind::Option && s.value && ++chosenPerGroup[c->container()] == 2)
                broken.push_back(f->name() + ": two options chosen in the group of " + where);
        }
    }
    if (!anyShown) broken.push_back("the program runs with no window on screen");
    // The user is stuck only when nothing is reachable, nothing is closable and nextTimerDue
    // returns 0.
    if (reachableControls(a).empty() && closableWindows(a).empty() && a.nextTimerDue() == 0)
        broken.push_back("the user is stuck: nothing to act on and no timer running");
    return broken;
}

}  // namespace scenario
