/*
 * Builds one question's review text: stem lines and options, each ending in CR LF, then 正确答案： and
 * the key with no break after it.
 */
#include "quiz/review_entry.h"

namespace quiz {

std::string reviewEntry(const ChapterQuiz& quiz, int k) {
    if (!quiz.record(k)) return {};
    const QuizItem item = quiz.item(k);
    std::string text;
    for (const std::string& line : item.stem) text += line + "\r\n";
    for (const char* option : item.options) text += std::string(option) + "\r\n";
    return text + "正确答案：" + item.key;
}

}  // namespace quiz
