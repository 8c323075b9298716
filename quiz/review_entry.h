// The text a review grid shows for one question: the question as the quiz
// asked it, its options one to a line, and its key.
#pragma once

#include <string>

#include "quiz/chapter_quiz.h"

namespace quiz {

// Empty when the chapter has no question k.
std::string reviewEntry(const ChapterQuiz& quiz, int k);

}  // namespace quiz
