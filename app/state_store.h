// The values every flow reads, held in the set chooser's controls. Touching
// any of them loads the set chooser first.
#pragma once

#include <string>

#include "forms/application.h"

namespace app {

inline forms::Control& currentSetBox(forms::Application& a) { return a.form("Form10").ctl("Combo1"); }
inline forms::Control& examTypeLabel(forms::Application& a) { return a.form("Form10").ctl("Label3"); }
inline forms::Control& studyModeLabel(forms::Application& a) { return a.form("Form10").ctl("Label4"); }

inline std::string currentSet(forms::Application& a) { return currentSetBox(a).text(); }
inline std::string examType(forms::Application& a) { return examTypeLabel(a).caption(); }
inline std::string studyMode(forms::Application& a) { return studyModeLabel(a).caption(); }

inline const char* const Written = "笔试";
inline const char* const Machine = "上机";
inline const char* const Training = "训练";
inline const char* const Examination = "考试";

// Writes the exam type (Written, Machine) and the study mode (Training, Examination).
inline void setRoute(forms::Application& a, const char* type, const char* mode) {
    examTypeLabel(a).setCaption(type);
    studyModeLabel(a).setCaption(mode);
}

inline constexpr int WrittenSets = 10;
inline constexpr int MachineSets = 40;

// "第" + n + "套"
inline std::string setName(int n) { return "第" + std::to_string(n) + "套"; }

// The set 1..sets that a random number in [0, 1) draws. A number outside (or not
// a number at all) draws the nearest end: it is clamped before the conversion to
// an integer, which would be undefined out of range.
inline int drawnSet(double random, int sets) {
    const double scaled = random * sets;
    if (!(scaled >= 1)) return 1;
    if (scaled >= sets) return sets;
    return static_cast<int>(scaled) + 1;
}

// The number 1..10 of a written set by its exact name, or 0.
inline int writtenSetNumber(const std::string& set) {
    for (int n = 1; n <= WrittenSets; ++n)
        if (set == setName(n)) return n;
    return 0;
}

}  // namespace app
