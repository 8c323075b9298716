/*
 * Fills fixed-size arrays of string views and joins them with CR LF, so every slot left unset
 * becomes an empty line; slot 2 of a task text is never set.
 */
#include "machine_test/task_text.h"

#include <array>

#include "forms/lines.h"

namespace machine_test {

std::string joinSlots(std::span<const std::string_view> slots) { return forms::joinCrLf(slots); }

std::string folderNoteLine(std::string_view examineeFolder) {
    return "注意下面出现的“考生文件夹”均为" + std::string(examineeFolder);
}

std::string taskDisplay(TaskKind kind, std::string_view examineeFolder, const MachineTask* task) {
    // Kept as a local string because slot 1 only views it, and it has to outlive the join.
    const std::string note = folderNoteLine(examineeFolder);
    // Value-initialised: with 25 entries that is 28 empty views until they are set.
    std::array<std::string_view, 3 + EntriesPerTask> slots{};
    slots[0] = headingLine(kind);
    slots[1] = note;
    if (task)
        for (int i = 0; i < EntriesPerTask; ++i) slots[static_cast<size_t>(3 + i)] = task->taskLines[static_cast<size_t>(i)];
    return joinSlots(slots);
}

std::string answerDisplay(const MachineTask* task) {
    static const Entries none{};
    return joinSlots(task ? task->answerLines : none);
}

}  // namespace machine_test
