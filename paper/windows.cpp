/*
 * Registers one PaperWindow form per paper from allPapers, under its formName and with its
 * PaperSpec.
 */
#include "paper/windows.h"

#include "paper/paper_window.h"
#include "paper/papers.h"

namespace paper {

void registerWindows(forms::Application& a) {
    for (const PaperSpec* p : allPapers()) a.registerForm<PaperWindow>(p->formName, *p);
}

}  // namespace paper
