// The written papers of the program.
#pragma once

#include <vector>

#include "paper/paper_spec.h"

namespace paper {

const std::vector<const PaperSpec*>& allPapers();
// The paper numbered n (1..10), or null when it is not part of the program.
const PaperSpec* paperNumbered(int n);

}  // namespace paper
