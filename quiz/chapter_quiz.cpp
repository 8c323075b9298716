/*
 * Holds the fourteen chapter quizzes, each pairing a bank of ChoiceSets with an optional section
 * plan and a pass threshold. A question number k counts through the sets in order, so record walks
 * the sets subtracting their lengths. item builds from that record the stem renumbered to k, with
 * the options and key. sections gives the grading sections, either from the plan or one per
 * non-empty set, and quizNamed finds a quiz by its exact chapter name.
 */
#include "quiz/chapter_quiz.h"

#include "quiz/foundation_banks/banks.h"
#include "training/choice_banks/banks.h"
#include "training/choice_banks/second_banks.h"

namespace quiz {

using training::ChapterGroup;
using training::ChoiceQuestion;
using training::ChoiceSet;
namespace tb = training::banks;

namespace {

// The class chapter's six bank sets share the grid's four sections: the
// object-array question counts with the definitions of classes and objects,
// the this-pointer questions with the friends.
constexpr int kClassDefinitions[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 29};
constexpr int kConstructors[] = {15, 16, 17, 18, 19};
constexpr int kStaticAndConstMembers[] = {20, 21, 22};
constexpr int kThisAndFriends[] = {23, 24, 25, 26, 27, 28};
// The plan's numbers are quiz question numbers from 1 to the chapter's length, because grading
// indexes the verdicts by them.
constexpr SectionPlan kClassSections[] = {
    {"类和对象", kClassDefinitions},
    {"构造函数和析构函数", kConstructors},
    {"静态成员和常成员", kStaticAndConstMembers},
    {"this指针和友元", kThisAndFriends},
};

// Threshold 60 or 85 also chooses the conclusion wording in grade.
constexpr ChapterQuiz kQuizzes[] = {
    {"数据结构与算法", ChapterGroup::Foundation, foundation::dataStructures, {}, 85},
    {"程序设计基础", ChapterGroup::Foundation, foundation::programmingBasics, {}, 85},
    {"软件工程基础", ChapterGroup::Foundation, foundation::softwareEngineering, {}, 85},
    {"数据库设计基础", ChapterGroup::Foundation, foundation::databaseDesign, {}, 85},
    {"C++语言概述", ChapterGroup::Cpp, tb::cppOverview, {}, 60},
    {"数据类型、运算符和表达式", ChapterGroup::Cpp, tb::dataTypes, {}, 60},
    {"基本控制结构", ChapterGroup::Cpp, tb::controlStructures, {}, 60},
    {"数组、指针与引用", ChapterGroup::Cpp, tb::arraysPointers, {}, 60},
    {"函数", ChapterGroup::Cpp, tb::functions, {}, 85},
    {"类和对象", ChapterGroup::Cpp, tb::classesObjects, kClassSections, 85},
    {"继承或派生", ChapterGroup::Cpp, tb::inheritance, {}, 85},
    {"运算符重载", ChapterGroup::Cpp, tb::operatorOverloading, {}, 85},
    {"模板", ChapterGroup::Cpp, tb::templates, {}, 85},
    {"C++流", ChapterGroup::Cpp, tb::streams, {}, 85},
};

}  // namespace

int ChapterQuiz::length() const {
    int n = 0;
    for (const ChoiceSet& set : bank()) n += set.length();
    return n;
}

// Worked trace with set lengths 1, 1 and 3: k=4 passes the first set (k becomes 3), then the
// second (k becomes 2), and is then found as question 2 of the third set. k below 1 or past the
// total gives nullptr.
const ChoiceQuestion* ChapterQuiz::record(int k) const {
    if (k < 1) return nullptr;
    for (const ChoiceSet& set : bank()) {
        if (k <= set.length()) return set.question(k);
        k -= set.length();
    }
    return nullptr;
}

// A missing question gives a value-initialised item with an empty stem; only the first stem line
// is renumbered.
QuizItem ChapterQuiz::item(int k) const {
    const ChoiceQuestion* q = record(k);
    if (!q) return {};
    QuizItem item{{}, q->options, q->key};
    for (const char* line : q->stem) item.stem.emplace_back(item.stem.empty() ? renumbered(line, k) : line);
    return item;
}

// Without a plan, numbers run on across the sets; an empty set adds no section and uses no
// numbers. With a plan, entries that count no question are dropped.
std::vector<QuizSection> ChapterQuiz::sections() const {
    std::vector<QuizSection> out;
    if (plan.empty()) {
        int next = 1;
        for (const ChoiceSet& set : bank()) {
            QuizSection s{set.section, {}};
            for (int i = 0; i < set.length(); ++i) s.questions.push_back(next++);
            if (!s.questions.empty()) out.push_back(std::move(s));
        }
        return out;
    }
    for (const SectionPlan& p : plan)
        if (!p.questions.empty()) out.push_back({p.name, {p.questions.begin(), p.questions.end()}});
    return out;
}

std::span<const ChapterQuiz> chapterQuizzes() { return kQuizzes; }

const ChapterQuiz* quizNamed(std::string_view chapter) {
    for (const ChapterQuiz& q : kQuizzes)
        if (chapter == q.name) return &q;
    return nullptr;
}

// Worked example: "  12.abc" with k=3 gives "  3.abc". The line is returned unchanged when no
// digit follows the leading spaces, when the digits run to the end, or when they are not followed
// by '.'.
std::string renumbered(std::string_view line, int k) {
    size_t digits = line.find_first_not_of(' ');
    if (digits == std::string_view::npos) return std::string(line);
    const size_t end = line.find_first_not_of("0123456789", digits);
    if (end == digits || end == std::string_view::npos || line[end] != '.') return std::string(line);
    return std::string(line.substr(0, digits)) + std::to_string(k) + std::string(line.substr(end));
}

}  // namespace quiz
