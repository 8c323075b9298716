/*
 * Registers the eight window classes whose headers are included here with the application, each
 * under a string spelling its own class name.
 */
#include "machine_test/windows.h"

#include "machine_test/form12.h"
#include "machine_test/form14.h"
#include "machine_test/form15.h"
#include "machine_test/form16.h"
#include "machine_test/form51.h"
#include "machine_test/form54.h"
#include "machine_test/form56.h"
#include "machine_test/form57.h"

namespace machine_test {

void registerWindows(forms::Application& a) {
    a.registerForm<Form12>("Form12");
    a.registerForm<Form14>("Form14");
    a.registerForm<Form15>("Form15");
    a.registerForm<Form16>("Form16");
    a.registerForm<Form51>("Form51");
    a.registerForm<Form54>("Form54");
    a.registerForm<Form56>("Form56");
    a.registerForm<Form57>("Form57");
}

}  // namespace machine_test
