// Fill-in questions as constant data: one bank per chapter, one set per
// section. A question holds its stem and its analysis row: the key and the
// notes that 评析 shows beside the typed answer. Nothing here grades.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "training/choice_bank.h"

namespace training {

// The two line breaks the analysis rows use between their parts.
enum class Break { CrLf, LfLf };

struct Note {
    Break before;
    const char* text;  // may be empty or a single blank: shown as stored
};

struct FillInQuestion {
    int number;   // 1..N within its section; the stem begins with it
    Lines stem;   // one source line per line of a listing
    Break first;  // between the typed answer and the key line
    const char* answer;  // what follows "正确答案是：" in the key line
    std::initializer_list<Note> notes;
};

struct FillInSet {
    const char* chapter;
    const char* section;
    std::span<const FillInQuestion> questions;  // question k at k - 1
    // False for a section that shows the stems of another but has no analysis rows.
    bool analysed = true;

    int length() const { return static_cast<int>(questions.size()); }
    const FillInQuestion* question(int k) const {
        return k >= 1 && k <= length() ? &questions[static_cast<size_t>(k - 1)] : nullptr;
    }
};

// A chapter's bank: its sets in catalogue order.
using FillInBank = std::span<const FillInSet> (*)();

// The banks of the program, in catalogue order.
std::span<const FillInBank> fillInBanks();

// The set of a chapter and section among the given banks, compared exactly.
const FillInSet* findFillInSet(std::span<const FillInBank> banks, std::string_view chapter,
                               std::string_view section);

// "你输入的答案是：", the typed answer as typed, the first break, the key line,
// then every note after its own break; nothing at the end.
std::string composeAnalysis(const FillInQuestion& q, const std::string& typed, Break first);

}  // namespace training
