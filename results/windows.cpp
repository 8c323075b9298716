/*
 * Registers the results window under the name Form13.
 */
#include "results/windows.h"

#include "results/form13.h"

namespace results {

void registerWindows(forms::Application& a) { a.registerForm<Form13>("Form13"); }

}  // namespace results
