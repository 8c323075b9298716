/*
 * Maps a question column k to its Label name. Columns 1 to 5 and 34 to 40 take fixed numbers from
 * a twelve-entry table; the columns between follow a formula per cell kind.
 */
#include "quiz/cells.h"

namespace quiz {

namespace {

std::string labelNo(int n) { return "Label" + std::to_string(n); }

// Questions 1-5 and 34-40 have names of their own; 6-33 follow a rule.
constexpr int kQuizNumbers[] = {7, 3, 5, 11, 13, 72, 73, 75, 77, 79, 82, 84};
constexpr int kQuizAnswers[] = {9, 4, 6, 12, 14, 71, 74, 76, 78, 80, 81, 83};
constexpr int kGridNumbers[] = {3, 5, 7, 11, 13, 143, 147, 162, 166, 170, 174, 178};
constexpr int kGridChosen[] = {9, 4, 6, 12, 14, 144, 148, 163, 167, 171, 175, 179};
constexpr int kGridKeys[] = {99, 100, 101, 102, 103, 142, 146, 161, 165, 169, 173, 177};

// For k 1 to 5 the name is ends[k-1]; for k 34 to 40 it is ends[k-29], indexes 5 to 11. For
// example, quizNumberCell(34) gives Label72 and quizNumberCell(6) gives 2*6+3, which is Label15.
// Any k outside 1 to 5 and 34 to 40, including 0 or 41, falls to the formula.
std::string cell(const int (&ends)[12], int k, int middle) {
    if (k >= 1 && k <= 5) return labelNo(ends[k - 1]);
    if (k >= 34 && k <= kCells) return labelNo(ends[k - 29]);
    return labelNo(middle);
}

}  // namespace

std::string quizNumberCell(int k) { return cell(kQuizNumbers, k, 2 * k + 3); }
std::string quizAnswerCell(int k) { return cell(kQuizAnswers, k, 2 * k + 4); }
std::string gridNumberCell(int k) { return cell(kGridNumbers, k, 2 * k + 3); }
std::string gridChosenCell(int k) { return cell(kGridChosen, k, 2 * k + 4); }
// Key cells count down: column 6 gives Label98 and column 33 gives Label71.
std::string gridKeyCell(int k) { return cell(kGridKeys, k, 104 - k); }

}  // namespace quiz
