// The syllabus catalogue: 14 chapters in two groups, their sections and the
// overview of every section. The display names are the keys of every
// training and quiz window, compared as exact strings.
#pragma once

#include <span>
#include <string_view>

namespace training {

enum class ChapterGroup { Cpp, Foundation };

struct Section {
    const char* name;
    const char* overview;  // stored with its four-space indent, shown as stored
};

struct Chapter {
    int option;  // element of the chooser's option array: 0-9 and 14-17
    const char* name;
    ChapterGroup group;
    std::span<const Section> sections;
    const char* choiceWindow;  // the single-choice window that serves it

    const Section* section(std::string_view sectionName) const;
    bool hasSection(std::string_view sectionName) const { return section(sectionName) != nullptr; }
};

// The chapters in the order the chooser tests its options: 0-9, then 14-17.
std::span<const Chapter> chapters();
const Chapter* chapterByOption(int option);
const Chapter* chapterNamed(std::string_view name);

}  // namespace training
