// The chapter quizzes: for each of the 14 chapters its questions, numbered
// 1..N through the chapter, cut into up to four quiz sections, and the pass
// threshold of its grading. A question's stem, its key and its review entry
// all come from one record.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "training/catalogue.h"
#include "training/choice_bank.h"

namespace quiz {

// A quiz section as the review grid names it, and the quiz questions counted for it.
struct SectionPlan {
    const char* name;
    std::span<const int> questions;
};

struct QuizSection {
    std::string name;
    std::vector<int> questions;  // quiz question numbers, ascending
};

struct QuizItem {
    std::vector<std::string> stem;  // first line numbered as in the quiz
    std::array<const char*, 4> options;
    char key;
};

struct ChapterQuiz {
    const char* name;
    training::ChapterGroup group;
    training::ChoiceBank bank;           // its sets in order make the quiz
    std::span<const SectionPlan> plan;   // empty: one quiz section per set, named after it
    int threshold;                       // a section below it is weak: 60 or 85

    int length() const;
    // Question k (1..N), or nothing.
    const training::ChoiceQuestion* record(int k) const;
    QuizItem item(int k) const;
    // The sections that count at least one question, in grid order.
    std::vector<QuizSection> sections() const;
};

// In the order of the quiz windows' chapter list.
std::span<const ChapterQuiz> chapterQuizzes();
const ChapterQuiz* quizNamed(std::string_view chapter);

// The first stem line with its leading number replaced by k.
std::string renumbered(std::string_view line, int k);

}  // namespace quiz
