#include "paper/papers.h"

#include "paper/p01/paper01.h"
#include "paper/p02/paper02.h"
#include "paper/p03/paper03.h"
#include "paper/p08/paper08.h"

namespace paper {

const std::vector<const PaperSpec*>& allPapers() {
    static const std::vector<const PaperSpec*> papers = {&p01::spec(), &p02::spec(), &p03::spec(), &p08::spec()};
    return papers;
}

const PaperSpec* paperNumbered(int n) {
    for (const PaperSpec* p : allPapers())
        if (p->number == n) return p;
    return nullptr;
}

}  // namespace paper
