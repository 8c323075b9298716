/*
 * Lists the ten papers' specs and finds one by its number.
 */
#include "paper/papers.h"

#include "paper/p01/paper01.h"
#include "paper/p02/paper02.h"
#include "paper/p03/paper03.h"
#include "paper/p04/paper04.h"
#include "paper/p05/paper05.h"
#include "paper/p06/paper06.h"
#include "paper/p07/paper07.h"
#include "paper/p08/paper08.h"
#include "paper/p09/paper09.h"
#include "paper/p10/paper10.h"

namespace paper {

const std::vector<const PaperSpec*>& allPapers() {
    // Built once, on the first call.
    static const std::vector<const PaperSpec*> papers = {&p01::spec(), &p02::spec(), &p03::spec(), &p04::spec(), &p05::spec(), &p06::spec(), &p07::spec(), &p08::spec(), &p09::spec(), &p10::spec()};
    return papers;
}

const PaperSpec* paperNumbered(int n) {
    // Compares each spec's own number field, not its position in the list, so numbers no spec
    // carries, such as 0 or 11, give null.
    for (const PaperSpec* p : allPapers())
        if (p->number == n) return p;
    return nullptr;
}

}  // namespace paper
