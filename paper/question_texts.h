// Builders for a paper's question records.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "paper/paper_spec.h"

namespace paper {

// Opening lines (counted from 1) that 上一题/下一题 show otherwise than a jump.
using NavLines = std::map<int, std::string>;

// A choice question whose two texts share their opening lines: both ways of
// reaching it show `common` (the stem, and the listing where there is one;
// stepping with `navLines` in place of some of them); from there on a click on
// its number shows `jump` and 上一题/下一题 show `nav`, which lays the options
// out its own way.
struct ChoiceTexts {
    std::vector<std::string> common;
    std::vector<std::string> jump;
    std::vector<std::string> nav = {};  // empty: the jump's lines
    NavLines navLines = {};
};

QuestionText choice(const ChoiceTexts& c);
// A question that reads the same whichever way it is reached, but for the
// lines stepping shows otherwise.
QuestionText fillIn(std::vector<std::string> lines, const NavLines& navLines = {});

}  // namespace paper
