// The names of the 40 question columns: the number and answer cells of a
// quiz window, and the number, chosen and key cells of the review grid.
#pragma once

#include <string>

namespace quiz {

inline constexpr int kCells = 40;

std::string quizNumberCell(int k);
std::string quizAnswerCell(int k);

std::string gridNumberCell(int k);
std::string gridChosenCell(int k);
std::string gridKeyCell(int k);

}  // namespace quiz
