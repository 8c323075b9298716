#include "app/module1.h"

#include "app/form10.h"
#include "app/form50.h"
#include "app/message_dialogs.h"

namespace app {

void registerWindows(forms::Application& a) {
    a.registerForm<Form50>("Form50");
    a.registerForm<Form10>("Form10");
    registerMessageDialogs(a);
}

void StartUp(forms::Application& a) { a.form("Form50").show(); }

}  // namespace app
