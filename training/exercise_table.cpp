/*
 * Finds a chapter and section's entry in an operation or application exercise table and fills a
 * window's 习题类型 and set lists from the chooser's choice.
 */
#include "training/exercise_table.h"

#include "forms/application.h"
#include "training/catalogue.h"
#include "training/form2.h"

namespace training {

// The scan compares exactly, so the first match wins and no match gives null.
const ExerciseSection* findExercises(ExerciseTable table, std::string_view chapter, std::string_view section) {
    for (const ExerciseSection& s : table)
        if (section == s.section && chapter == s.chapter) return &s;
    return nullptr;
}

void listExercises(forms::Form& window, ExerciseTable table) {
    forms::Control& kinds = window.ctl("Combo3");
    forms::Control& sets = window.ctl("List1");
    kinds.clear();
    sets.clear();
    auto& chooser = window.app().form<Form2>();
    const Chapter* chapter = chooser.chosenChapter();
    // If no chapter is chosen or no entry is found, both lists stay as cleared above.
    const ExerciseSection* entry = chapter ? findExercises(table, chapter->name, chooser.chosenSection()) : nullptr;
    if (!entry) return;
    for (const char* kind : entry->kinds) kinds.addItem(kind);
    for (const ExerciseSet& set : entry->sets) sets.addItem(set.name);
}

// Both tables are empty spans, so listExercises always leaves both lists empty.
ExerciseTable operationExercises() { return {}; }
ExerciseTable applicationExercises() { return {}; }

}  // namespace training
