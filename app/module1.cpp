/*
 * Registers the program's windows and starts it. The app's own windows and message dialogs come
 * first, then each module's windows; StartUp shows the main window Form50.
 */
#include "app/module1.h"

#include "app/form10.h"
#include "app/form50.h"
#include "app/form52.h"
#include "app/form53.h"
#include "app/form59.h"
#include "app/message_dialogs.h"
#include "machine_test/windows.h"
#include "paper/windows.h"
#include "quiz/windows.h"
#include "results/windows.h"
#include "training/windows.h"

namespace app {

// Registration must come before StartUp and programTitle, since both look up Form50 by name.
void registerWindows(forms::Application& a) {
    a.registerForm<Form50>("Form50");
    a.registerForm<Form10>("Form10");
    a.registerForm<Form59>("Form59");
    a.registerForm<Form52>("Form52");
    a.registerForm<Form53>("Form53");
    registerMessageDialogs(a);
    paper::registerWindows(a);
    results::registerWindows(a);
    training::registerWindows(a);
    quiz::registerWindows(a);
    machine_test::registerWindows(a);
}

namespace {

constexpr const char* kMainWindow = "Form50";

}  // namespace

void StartUp(forms::Application& a) { a.form(kMainWindow).show(); }

// Reads the main window's caption through windowLayout() without showing the window.
std::string programTitle(forms::Application& a) { return a.form(kMainWindow).windowLayout().caption; }

}  // namespace app
