/*
 * Finds a question set by searching the chapter banks in the order they are given, requiring both
 * the chapter and section names to match exactly. It also joins a question's lines with CR LF for
 * display.
 */
#include "training/choice_bank.h"

#include "forms/lines.h"

namespace training {

const ChoiceSet* findChoiceSet(std::span<const ChoiceBank> banks, std::string_view chapter,
                               std::string_view section) {
    for (ChoiceBank bank : banks)
        for (const ChoiceSet& set : bank())
            if (section == set.section && chapter == set.chapter) return &set;
    return nullptr;
}

std::string joinLines(Lines lines) { return forms::joinCrLf(lines); }

}  // namespace training
