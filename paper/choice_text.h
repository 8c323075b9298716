// A choice question whose two texts share their stem and listing and differ
// in how the options are laid out: the usual shape of a paper's choice records.
#pragma once

#include <string>
#include <vector>

#include "paper/paper_spec.h"

namespace paper {

// Both ways of reaching the question show `common`; from there on a click on
// its number shows `jump` and 上一题/下一题 show `nav`.
struct Choice {
    std::vector<std::string> common;
    std::vector<std::string> jump;
    std::vector<std::string> nav = {};  // empty: the jump's lines
};

QuestionText choice(const Choice& c);

}  // namespace paper
