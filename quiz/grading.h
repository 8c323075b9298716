// Grading of a chapter quiz: the verdict of every question, the accuracy of
// every quiz section and the conclusion, from the chosen letters alone.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "forms/layout.h"
#include "quiz/cells.h"
#include "quiz/chapter_quiz.h"

namespace quiz {

enum class Verdict { Right, Wrong, Blank };

inline constexpr forms::Color MarkRightColour = 0x0000FF;
inline constexpr forms::Color MarkWrongColour = 0x00FFFF;
inline constexpr forms::Color MarkBlankColour = 0xFF80FF;

forms::Color colourOf(Verdict v);

struct SectionGrade {
    std::string name;
    int accuracy;  // whole percent, rounded down
};

struct Grade {
    std::vector<Verdict> verdicts;  // question k at k - 1
    std::vector<SectionGrade> sections;
    std::string conclusion;
};

using Answers = std::array<std::string, kCells>;  // question k at k - 1: "A".."D" or empty

Grade grade(const ChapterQuiz& quiz, const Answers& chosen);

}  // namespace quiz
