// What must hold after every user step, however the program was used: the
// rules the random-use driver and the scenario step `check` enforce.
#pragma once

#include <string>
#include <vector>

namespace forms {
class Application;
class Control;
class Form;
}  // namespace forms

namespace scenario {

// The controls a user can act on now: on a window that is on screen and
// enabled, visible and enabled themselves, inside visible containers and
// menus, and of a kind that reacts (a label only where it has a handler, a
// text box only where it is not locked).
std::vector<forms::Control*> reachableControls(forms::Application& a);

// Windows on screen that have a title bar to close.
std::vector<forms::Form*> closableWindows(forms::Application& a);

// Every rule broken now, each as one line; empty when all hold.
std::vector<std::string> brokenRules(forms::Application& a);

}  // namespace scenario
