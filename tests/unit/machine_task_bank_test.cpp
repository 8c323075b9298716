// The task bank's record, its lookup and the texts built from it.
#include <gtest/gtest.h>

#include <string>

#include "app/state_store.h"
#include "machine_test/task_bank.h"
#include "machine_test/task_hints.h"
#include "machine_test/task_text.h"

using namespace machine_test;

namespace {

int lineCount(const std::string& s) {
    int n = 1;
    for (size_t i = s.find("\r\n"); i != std::string::npos; i = s.find("\r\n", i + 2)) ++n;
    return n;
}

std::string crlf(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += "\r\n";
    return s;
}

std::string nthLine(const std::string& s, int n) {
    size_t from = 0;
    for (int i = 0; i < n; ++i) from = s.find("\r\n", from) + 2;
    return s.substr(from, s.find("\r\n", from) - from);
}

}  // namespace

TEST(MachineTaskBank, OnlyTheExactSetNameFindsASet) {
    struct Case {
        const char* name;
        bool found;
    };
    const Case cases[] = {
        {"第1套", true},    {"第3套", true},    {"第01套", false}, {"第一套", false}, {" 第1套", false},
        {"第1套 ", false},  {"第１套", false},  {"第0套", false},  {"第41套", false}, {"", false},
    };
    for (const Case& c : cases)
        for (TaskKind k : AllTaskKinds) {
            SCOPED_TRACE(c.name);
            EXPECT_EQ(findTask(c.name, k) != nullptr, c.found);
        }
}

TEST(MachineTaskBank, EachKindIsKeptApart) {
    const MachineTask* basic = findTask("第2套", TaskKind::BasicOperation);
    const MachineTask* simple = findTask("第2套", TaskKind::SimpleApplication);
    const MachineTask* comprehensive = findTask("第2套", TaskKind::ComprehensiveApplication);
    ASSERT_TRUE(basic && simple && comprehensive);
    EXPECT_EQ(basic->answerLines[0], "operator int()");
    EXPECT_TRUE(simple->answerLines[0].starts_with("int fun(char* str1,char* str2)\r\n"));
    EXPECT_EQ(comprehensive->answerLines[0], "第1处：pParent->next = temp;");
}

// The shapes every entry of a bank keeps, so that new sets are checked as they come.
TEST(MachineTaskBank, EntriesKeepTheShapeOfTheirBank) {
    struct Bank {
        TaskKind kind;
        std::span<const BankEntry> entries;
        const char* project;  // "proj1_" …
    };
    const Bank banks[] = {
        {TaskKind::BasicOperation, basicOperationBank(), "proj1_"},
        {TaskKind::SimpleApplication, simpleApplicationBank(), "proj2_"},
        {TaskKind::ComprehensiveApplication, comprehensiveApplicationBank(), "proj3_"},
    };
    for (const Bank& b : banks) {
        for (const BankEntry& e : b.entries) {
            SCOPED_TRACE(std::string(b.project) + std::to_string(e.set));
            EXPECT_EQ(findTask(app::setName(e.set), b.kind), &e.task);
            const std::string project = std::string("考生文件夹下的工程") + b.project + std::to_string(e.set);
            const std::string_view statement = e.task.taskLines[0];
            ASSERT_NE(statement.find(project), std::string_view::npos);
            // proj1_1 must not pass for proj1_10.
            const char next = statement[statement.find(project) + project.size()];
            EXPECT_FALSE(next >= '0' && next <= '9');
            EXPECT_NE(statement.find("main.cpp"), std::string_view::npos);
            EXPECT_FALSE(e.task.answerLines[0].empty());
            // Task lines are one line each in every bank.
            for (std::string_view line : e.task.taskLines) {
                EXPECT_EQ(line.find('\n'), std::string_view::npos);
            }
            if (b.kind == TaskKind::ComprehensiveApplication) {
                for (size_t k = 0; k < e.task.answerLines.size() && !e.task.answerLines[k].empty(); ++k) {
                    EXPECT_TRUE(e.task.answerLines[k].starts_with("第" + std::to_string(k + 1) + "处："));
                }
            }
        }
    }
}

TEST(MachineTaskText, TaskHasTwentyEightLinesUnderItsHeading) {
    const std::string folder = "/home/kaoshi/wexam/35820001";
    for (TaskKind k : AllTaskKinds) {
        const std::string text = taskDisplay(k, folder, findTask("第1套", k));
        EXPECT_EQ(lineCount(text), 28);
        EXPECT_EQ(nthLine(text, 0), headingLine(k));
        EXPECT_EQ(nthLine(text, 1), "注意下面出现的“考生文件夹”均为/home/kaoshi/wexam/35820001");
        EXPECT_EQ(nthLine(text, 2), "");
        EXPECT_EQ(nthLine(text, 3), findTask("第1套", k)->taskLines[0]);
    }
    EXPECT_EQ(headingLine(TaskKind::SimpleApplication), "二、简单应用题（1小题，计40分）");
}

TEST(MachineTaskText, SetOutsideTheBankShowsHeadingsAndEmptyLines) {
    EXPECT_EQ(taskDisplay(TaskKind::ComprehensiveApplication, "/x/35820001", nullptr),
              "三、综合应用题（1小题，计30分）\r\n注意下面出现的“考生文件夹”均为/x/35820001" + crlf(26));
    EXPECT_EQ(answerDisplay(nullptr), crlf(24));
}

TEST(MachineTaskText, AnswersShowTheirLinesThenEmptyEntries) {
    struct Case {
        const char* set;
        TaskKind kind;
        int answerLines;  // lines the answer shows itself
        int entries;      // entries it fills
    };
    const Case cases[] = {
        {"第1套", TaskKind::SimpleApplication, 11, 11},   // one line per entry
        {"第2套", TaskKind::SimpleApplication, 24, 1},    // the whole function in entry 1
        {"第3套", TaskKind::SimpleApplication, 21, 1},
        {"第1套", TaskKind::BasicOperation, 3, 3},
        {"第3套", TaskKind::ComprehensiveApplication, 4, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.set) + std::to_string(static_cast<int>(c.kind)));
        const std::string text = answerDisplay(findTask(c.set, c.kind));
        EXPECT_EQ(lineCount(text), c.answerLines + 25 - c.entries);
        EXPECT_FALSE(nthLine(text, c.answerLines - 1).empty());
        EXPECT_EQ(text.substr(text.size() - 2 * (25 - c.entries)).find_first_not_of("\r\n"), std::string::npos);
    }
    // Set 3's function keeps its empty line 15.
    EXPECT_EQ(nthLine(answerDisplay(findTask("第3套", TaskKind::SimpleApplication)), 14), "");
}

TEST(MachineTaskHints, FoundOnlyByExactNumeralNameAndActiveTab) {
    struct Case {
        const char* set;
        std::optional<TaskKind> tab;
        bool found;
    };
    const Case cases[] = {
        {"第四套", TaskKind::BasicOperation, true},
        {"第五套", TaskKind::ComprehensiveApplication, true},
        {"第四套", TaskKind::ComprehensiveApplication, false},
        {"第4套", TaskKind::BasicOperation, false},
        {" 第四套", TaskKind::BasicOperation, false},
        {"第四套 ", TaskKind::BasicOperation, false},
        {"第十一套", TaskKind::BasicOperation, false},
        {"第四套", std::nullopt, false},
    };
    const std::string empty = crlf(85);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        const std::string text = hintDisplay(c.set, c.tab);
        EXPECT_EQ(text != empty, c.found);
    }
}

TEST(MachineTaskHints, EightySixSlotsWithTheHintFromTheSecond) {
    const std::string four = hintDisplay("第四套", TaskKind::BasicOperation);
    EXPECT_EQ(lineCount(four), 86);
    EXPECT_EQ(nthLine(four, 0), "");
    EXPECT_EQ(nthLine(four, 3), "答案：修改程序时可以去掉类对象定义时的const关键字。");
    EXPECT_EQ(nthLine(four, 4), "");
    // A slot of four lines: 86 slots show 89 lines.
    const std::string five = hintDisplay("第五套", TaskKind::ComprehensiveApplication);
    EXPECT_EQ(lineCount(five), 89);
    EXPECT_EQ(nthLine(five, 2), "答案：（1）double r;double area;");
    EXPECT_EQ(nthLine(five, 5), "(4)circle::print();cout<<″h=″<<h<<″″<<″vol″<<area*h<<end1;");
}
