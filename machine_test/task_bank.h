// The task bank of the machine test: for each of the 40 sets, one task of
// each kind with its task lines and its reference answer.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace machine_test {

enum class TaskKind { BasicOperation = 0, SimpleApplication = 1, ComprehensiveApplication = 2 };

inline constexpr std::array<TaskKind, 3> AllTaskKinds = {
    TaskKind::BasicOperation, TaskKind::SimpleApplication, TaskKind::ComprehensiveApplication};

// An entry is one text that may hold several lines joined by CR LF; entries
// not given are empty.
inline constexpr int EntriesPerTask = 25;
using Entries = std::array<std::string_view, EntriesPerTask>;

struct MachineTask {
    Entries taskLines;
    Entries answerLines;
};

// One task of one kind for the set with this number.
struct BankEntry {
    int set;
    MachineTask task;
};

// The three banks, one file each.
std::span<const BankEntry> basicOperationBank();
std::span<const BankEntry> simpleApplicationBank();
std::span<const BankEntry> comprehensiveApplicationBank();

// The task of this kind of the set called `setName` ("第1套" … "第40套",
// compared exactly); null for a name outside the bank.
const MachineTask* findTask(std::string_view setName, TaskKind kind);

// The heading line shown above a task of this kind.
std::string_view headingLine(TaskKind kind);

}  // namespace machine_test
