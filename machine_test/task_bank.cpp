/*
 * Looks up the task of one kind for a set by scanning that kind's bank in order and comparing set
 * names exactly. It also supplies the fixed heading text shown for each kind.
 */
#include "machine_test/task_bank.h"

#include "app/state_store.h"

namespace machine_test {

namespace {

std::span<const BankEntry> bankOf(TaskKind kind) {
    switch (kind) {
    case TaskKind::BasicOperation: return basicOperationBank();
    case TaskKind::SimpleApplication: return simpleApplicationBank();
    case TaskKind::ComprehensiveApplication: return comprehensiveApplicationBank();
    }
    // Reached only for a value outside the three enumerators; the empty span makes findTask return
    // null.
    return {};
}

}  // namespace

const MachineTask* findTask(std::string_view setName, TaskKind kind) {
    for (const BankEntry& e : bankOf(kind))
        if (setName == app::setName(e.set)) return &e.task;
    return nullptr;
}

std::string_view headingLine(TaskKind kind) {
    switch (kind) {
    case TaskKind::BasicOperation: return "一、基本操作题（1小题，计30分）";
    case TaskKind::SimpleApplication: return "二、简单应用题（1小题，计40分）";
    case TaskKind::ComprehensiveApplication: return "三、综合应用题（1小题，计30分）";
    }
    return {};
}

}  // namespace machine_test
