// The hint menu of the task window: analysis and answer texts keyed by set
// names written with Chinese numerals ("第一套" … "第十套") and the active task.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "machine_test/task_bank.h"

namespace machine_test {

inline constexpr int HintSlots = 86;
inline constexpr int HintTextsMax = 16;

struct TaskHint {
    std::string_view key;  // compared with the set name exactly
    TaskKind tab;
    std::array<std::string_view, HintTextsMax> texts;  // slots 2, 3, …; one slot may hold CR LF lines
};

std::span<const TaskHint> taskHints();

// 86 slots: an empty first one, the hint's texts, empty ones after; all empty
// when no hint has this key and tab, or no tab is active.
std::string hintDisplay(std::string_view setName, std::optional<TaskKind> activeTab);

}  // namespace machine_test
