// The texts the task window and the reference window show: fixed numbers of
// slots joined by CR LF, empty slots included, so every text has the same
// number of lines whatever the task holds.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "machine_test/task_bank.h"

namespace machine_test {

// Slots joined with CR LF between each two.
std::string joinSlots(std::span<const std::string_view> slots);

// The folder-note line above every task, naming the examinee folder.
std::string folderNoteLine(std::string_view examineeFolder);

// Heading, folder note, an empty line and the 25 task lines (28 slots); a null
// task shows only the first three.
std::string taskDisplay(TaskKind kind, std::string_view examineeFolder, const MachineTask* task);

// The 25 answer lines; a null task shows 25 empty ones.
std::string answerDisplay(const MachineTask* task);

}  // namespace machine_test
