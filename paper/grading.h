// Grading a paper on submit: each item against the key, the results window's
// marks and totals.
#pragma once

#include <string>
#include <vector>

namespace paper {

class PaperWindow;

enum class Verdict { Right, Wrong, Blank };

// A blank's answer against its accepted strings, compared exactly.
Verdict judgeBlank(const std::string& answer, const std::vector<std::string>& accepted);

// Stops the clock, grades every item into the results window, shows it, then
// writes the totals. The caller hides and unloads the paper.
void gradeAndShowResults(PaperWindow& paper);

}  // namespace paper
