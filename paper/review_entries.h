// Builders for the rows of a paper's review table.
#pragma once

#include <string>
#include <vector>

#include "paper/paper_spec.h"

namespace paper::review {

// A choice question: "正确答案：" and its key, then the analysis lines.
ReviewEntry choice(std::string key, std::vector<std::string> analysis = {});
// Blank n: "[n]题正确答案：" before the answer's first line, then the analysis lines.
ReviewEntry blank(int n, std::vector<std::string> answer, std::vector<std::string> analysis = {});

// An explanation run on in the answer line, instead of lines of its own.
ReviewEntry runOn(std::string explanation, ReviewEntry e);

// The question shown another way than by its jump text.
ReviewEntry from(ReviewEntry::Source s, ReviewEntry e);
ReviewEntry firstLines(int n, ReviewEntry e);
ReviewEntry own(std::vector<std::string> lines, ReviewEntry e);
// The question's first line numbered otherwise ("13." on a second blank's entry).
ReviewEntry numbered(std::string number, ReviewEntry e);

}  // namespace paper::review
