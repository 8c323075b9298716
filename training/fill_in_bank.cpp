/*
 * Gathers the chapters' fill-in banks into one array and finds a section's set by scanning it. It
 * also builds the 评析 text from a question's key and notes.
 */
#include "training/fill_in_bank.h"

#include "training/fill_in_banks/banks.h"

namespace training {

namespace {

constexpr FillInBank kBanks[] = {
    fill_in_banks::cppOverview, fill_in_banks::dataTypes, fill_in_banks::controlStructures,
    fill_in_banks::arraysPointers, fill_in_banks::functions, fill_in_banks::classesObjects,
    fill_in_banks::inheritance, fill_in_banks::operatorOverloading, fill_in_banks::templates,
    fill_in_banks::streams, fill_in_banks::dataStructures, fill_in_banks::programmingBasics,
    fill_in_banks::softwareEngineering, fill_in_banks::databaseDesign,
};

// Any break other than CrLf gives two line feeds.
const char* breakText(Break b) { return b == Break::CrLf ? "\r\n" : "\n\n"; }

}  // namespace

std::span<const FillInBank> fillInBanks() { return kBanks; }

const FillInSet* findFillInSet(std::span<const FillInBank> banks, std::string_view chapter,
                               std::string_view section) {
    // Each bank function is called in array order until a set matches.
    for (FillInBank bank : banks)
        for (const FillInSet& set : bank())
            if (section == set.section && chapter == set.chapter) return &set;
    return nullptr;
}

// For typed "7", first LfLf, answer "7" and one LfLf note, the text is 你输入的答案是：7, two line feeds,
// 正确答案是：7, two line feeds, then the note. The first break comes from the caller, not from q.first.
std::string composeAnalysis(const FillInQuestion& q, const std::string& typed, Break first) {
    std::string text = "你输入的答案是：" + typed + breakText(first) + "正确答案是：" + q.answer;
    for (const Note& p : q.notes) text += std::string(breakText(p.before)) + p.text;
    return text;
}

}  // namespace training
