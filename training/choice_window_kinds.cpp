// The two single-choice training windows: what sets them apart.
#include "forms/application.h"
#include "training/choice_banks/banks.h"
#include "training/choice_banks/second_banks.h"
#include "training/choice_training.h"

namespace training {

using namespace forms;

namespace {

constexpr int kFirstChapters[] = {0, 1, 2, 3, 4};
constexpr int kOtherChapters[] = {5, 6, 7, 8, 9, 14, 15, 16, 17};

constexpr ChoiceBank kFirstBanks[] = {
    banks::cppOverview, banks::dataTypes, banks::controlStructures, banks::arraysPointers, banks::functions,
};

constexpr ChoiceBank kSecondBanks[] = {
    banks::classesObjects, banks::inheritance,       banks::operatorOverloading, banks::templates,
    banks::streams,        banks::dataStructures,    banks::programmingBasics,   banks::softwareEngineering,
    banks::databaseDesign,
};

// The scroll-bar colour of the system scheme.
constexpr Color kScrollBarColour = 0x80000000;

const ChoiceWindowKind kForm6 = {
    10110, 6570, Border::FixedSingle, false, "", kScrollBarColour, false,
    // A B C D, verdict, 返回, 分析, set list, type list, 下一题, 上一题, question
    {3, 2, 1, 0, 4, 5, 6, 7, 8, 9, 10, 11},
    kFirstChapters, "顺序结构", true, true, kFirstBanks,
    1050, 825,
};

const ChoiceWindowKind kForm47 = {
    10095, 6555, Border::Sizable, true, "tile15", sys::ButtonFace, true,
    {6, 7, 8, 9, 5, 4, 10, 3, 2, 1, 0, 11},
    kOtherChapters, "运算符函数", false, false, kSecondBanks,
};

}  // namespace

void registerChoiceTrainingWindows(Application& a) {
    a.registerForm<ChoiceTraining>("Form6", kForm6);
    a.registerForm<ChoiceTraining>("Form47", kForm47);
}

}  // namespace training
