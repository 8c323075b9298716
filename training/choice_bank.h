// Single-choice questions as constant data: one bank per chapter, one set per
// section. The training windows look a question up by the exact chapter and
// section names and its number; the chapter quiz shows the same questions,
// numbered on through the chapter.
#pragma once

#include <array>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace training {

using Lines = std::initializer_list<const char*>;

struct ChoiceQuestion {
    int number;                          // 1..N within its section; the stem begins with it
    Lines stem;                          // one source line per line of a listing
    std::array<const char*, 4> options;  // captions as shown, "(A) " .. "(D) " included
    char key;                            // 'A'..'D'; 0: no key
    Lines analysis;                      // empty: no analysis

    // The option element 0-3 of the key, or -1.
    int keyIndex() const { return key >= 'A' && key <= 'D' ? key - 'A' : -1; }
};

struct ChoiceSet {
    const char* chapter;
    const char* section;
    std::span<const ChoiceQuestion> questions;  // question k at k - 1

    int length() const { return static_cast<int>(questions.size()); }
    const ChoiceQuestion* question(int k) const {
        return k >= 1 && k <= length() ? &questions[static_cast<size_t>(k - 1)] : nullptr;
    }
};

// A chapter's bank: its sets in catalogue order (a section without questions has none).
using ChoiceBank = std::span<const ChoiceSet> (*)();

// The set of a chapter and section among the given banks, compared exactly.
const ChoiceSet* findChoiceSet(std::span<const ChoiceBank> banks, std::string_view chapter,
                               std::string_view section);

// Lines joined with CR LF, nothing after the last.
std::string joinLines(Lines lines);

}  // namespace training
