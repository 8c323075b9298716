// Builders for a paper's question records.
#pragma once

#include <string>
#include <vector>

#include "paper/paper_spec.h"

namespace paper {

// A choice question whose two texts share their opening lines: both ways of
// reaching it show `common` (the stem, and the listing where there is one);
// from there on a click on its number shows `jump` and 上一题/下一题 show
// `nav`, which lays the options out its own way.
struct ChoiceTexts {
    std::vector<std::string> common;
    std::vector<std::string> jump;
    std::vector<std::string> nav = {};  // empty: the jump's lines
};

QuestionText choice(const ChoiceTexts& c);
// A question that reads the same whichever way it is reached.
QuestionText fillIn(std::vector<std::string> lines);

}  // namespace paper
