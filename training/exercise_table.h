// The tables of the operation and application exercise windows: per chapter
// and section the kinds their 习题类型 lists and the sets of their set list.
// The program's tables are empty: no section of its syllabus has such sets.
#pragma once

#include <initializer_list>
#include <span>
#include <string_view>

#include "forms/form.h"
#include "training/choice_bank.h"

namespace training {

struct ExerciseSet {
    const char* name;  // its item in the set list
    Lines text;        // 操作题: the task lines; 应用题: the exercise text
    std::initializer_list<const char*> hints;     // 操作题: the hint of task line k at k - 1
    Lines solution;                               // 应用题 提示: the worked solution
    std::initializer_list<const char*> pictures;  // 应用题 图示: the windows shown, in order
};

struct ExerciseSection {
    const char* chapter;
    const char* section;
    std::initializer_list<const char*> kinds;
    std::span<const ExerciseSet> sets;

    // The set at a position of the set list (0 the first), or null.
    const ExerciseSet* set(int position) const {
        return position >= 0 && position < static_cast<int>(sets.size()) ? &sets[static_cast<size_t>(position)] : nullptr;
    }
};

using ExerciseTable = std::span<const ExerciseSection>;

// The entry of a chapter and section, compared exactly, or null.
const ExerciseSection* findExercises(ExerciseTable table, std::string_view chapter, std::string_view section);

// The load of both windows: their kind list and set list from the chooser's
// chapter and section, nothing selected.
void listExercises(forms::Form& window, ExerciseTable table);

ExerciseTable operationExercises();
ExerciseTable applicationExercises();

}  // namespace training
