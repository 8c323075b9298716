/*
 * Grades a chapter quiz from the chosen answers. Each question gets a verdict, each section an
 * integer accuracy, and the quiz a conclusion text chosen from weak sections and the chapter's
 * threshold. colourOf turns a verdict into the grid colour the review window paints.
 */
#include "quiz/grading.h"

namespace quiz {

namespace {

constexpr const char* kWeakLead = "   你应该加强";
constexpr const char* kWeakTail = "的学习和训练";
constexpr const char* kExcellent = "   你本章的学习已达到优秀水平，向你表示祝贺！";
constexpr const char* kBasicallyPassed = "   你本章的学习基本过关了，但某些章节未达到优秀水平，希望你继续努力。";
constexpr const char* kPassed = "   你本部分的学习可以过关了，向你表示祝贺！希望你继续努力。";
constexpr int kExcellentLevel = 90;
// Chapters passed at 60 tell an excellent result from a bare pass; those at 85 have one pass text.
constexpr int kLowThreshold = 60;

}  // namespace

// Blank and any other value map to the blank colour.
forms::Color colourOf(Verdict v) {
    switch (v) {
        case Verdict::Right: return MarkRightColour;
        case Verdict::Wrong: return MarkWrongColour;
        case Verdict::Blank: break;
    }
    return MarkBlankColour;
}

// An answer is Right only when it is exactly the key letter; empty is Blank, and anything else,
// including a lowercase letter or extra characters, is Wrong.
Grade grade(const ChapterQuiz& quiz, const Answers& chosen) {
    Grade g;
    const int n = quiz.length();
    for (int k = 1; k <= n; ++k) {
        const std::string& answer = chosen[static_cast<size_t>(k - 1)];
        const char key[2] = {quiz.record(k)->key, 0};
        g.verdicts.push_back(answer == key ? Verdict::Right : answer.empty() ? Verdict::Blank : Verdict::Wrong);
    }

    std::string weak;
    bool excellent = true;
    for (const QuizSection& s : quiz.sections()) {
        int right = 0;
        for (int k : s.questions)
            if (g.verdicts[static_cast<size_t>(k - 1)] == Verdict::Right) ++right;
        // Integer division truncates, so 2 of 3 right gives 66. sections() returns only sections
        // that count a question, so the divisor is never zero.
        const int accuracy = right * 100 / static_cast<int>(s.questions.size());
        g.sections.push_back({s.name, accuracy});
        // Weak section names are joined in brackets, for example "[函数][模板]".
        if (accuracy < quiz.threshold) weak += "[" + s.name + "]";
        if (accuracy < kExcellentLevel) excellent = false;
    }

    // Any weak section gives the weak text. Otherwise a 60 chapter reads excellent only when every
    // section is at least 90: sections at 100 and 80 give the basic-pass text. An 85 chapter
    // always reads kPassed.
    if (!weak.empty()) g.conclusion = kWeakLead + weak + kWeakTail;
    else if (quiz.threshold == kLowThreshold) g.conclusion = excellent ? kExcellent : kBasicallyPassed;
    else g.conclusion = kPassed;
    return g;
}

}  // namespace quiz
