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

// Six syllabus sections of the class chapter share the grid's four places.
constexpr SectionJoin kClassSections[] = {
    {"类和对象的定义", 1},
    {"构造函数和析构函数", 1},
    {"静态成员、常成员和this指针", 2},
    {"友元、对象数组与成员对象", 2},
};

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

const ChoiceQuestion* ChapterQuiz::record(int k) const {
    if (k < 1) return nullptr;
    for (const ChoiceSet& set : bank()) {
        if (k <= set.length()) return set.question(k);
        k -= set.length();
    }
    return nullptr;
}

QuizItem ChapterQuiz::item(int k) const {
    const ChoiceQuestion* q = record(k);
    if (!q) return {};
    QuizItem item{{}, q->options, q->key};
    for (const char* line : q->stem) item.stem.emplace_back(item.stem.empty() ? renumbered(line, k) : line);
    return item;
}

std::vector<QuizSection> ChapterQuiz::sections() const {
    std::vector<QuizSection> out;
    const std::span<const ChoiceSet> sets = bank();
    int first = 1;
    size_t next = 0;
    auto take = [&](std::string name, int count) {
        int questions = 0;
        for (int i = 0; i < count && next < sets.size(); ++i) questions += sets[next++].length();
        out.push_back({std::move(name), first, questions});
        first += questions;
    };
    if (joins.empty())
        while (next < sets.size()) take(sets[next].section, 1);
    else
        for (const SectionJoin& j : joins) take(j.name, j.sets);
    return out;
}

std::span<const ChapterQuiz> chapterQuizzes() { return kQuizzes; }

const ChapterQuiz* quizNamed(std::string_view chapter) {
    for (const ChapterQuiz& q : kQuizzes)
        if (chapter == q.name) return &q;
    return nullptr;
}

std::string renumbered(std::string_view line, int k) {
    size_t digits = line.find_first_not_of(' ');
    if (digits == std::string_view::npos) return std::string(line);
    const size_t end = line.find_first_not_of("0123456789", digits);
    if (end == digits || end == std::string_view::npos || line[end] != '.') return std::string(line);
    return std::string(line.substr(0, digits)) + std::to_string(k) + std::string(line.substr(end));
}

}  // namespace quiz
