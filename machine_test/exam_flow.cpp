#include "machine_test/exam_flow.h"

#include "app/state_store.h"

namespace machine_test {

using namespace forms;

bool reviewAllowed(Application& a) {
    Form& bar = a.form("Form54");
    // Reading the bar of a window that is not loaded would load it and start its clock.
    return bar.isLoaded() && bar.ctl("Label6").caption() == LeaveWord;
}

void closeMachineTest(Application& a) {
    // Unloading hides; a window that is not loaded stays so.
    a.form("Form16").unload();
    a.form("Form54").unload();
    a.form("Form15").unload();
}

void showWhereTheMachineTestLeads(Application& a) {
    const std::string type = app::examType(a);
    const std::string mode = app::studyMode(a);
    if (type == app::Machine && mode == app::Training) a.form("Form10").show();
    else if (type == app::Machine) a.form("Form12").show();
    else a.form("Form50").show();
}

}  // namespace machine_test
