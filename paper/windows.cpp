#include "paper/windows.h"

#include "paper/paper_window.h"
#include "paper/papers.h"

namespace paper {

void registerWindows(forms::Application& a) {
    for (const PaperSpec* p : allPapers())
        a.registerForm(p->formName, [p](forms::Application& app, const std::string& name) {
            return std::unique_ptr<forms::Form>(new PaperWindow(app, name, *p));
        });
}

}  // namespace paper
