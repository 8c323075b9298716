// The chapter quiz window: one question of a chapter at a time, stepped with
// 上一题 and 下一题, the chosen letters kept in a row of 40 answer cells, and
// 评析 to grade them into the review grid. One class serves both windows
// (Form4 for the C++ chapters, Form48 for the common-foundation chapters);
// their differences are a QuizWindowKind.
#pragma once

#include <cstdint>

#include "forms/form.h"
#include "training/catalogue.h"

namespace quiz {

struct QuizWindowKind {
    training::ChapterGroup group;  // the chapters it steps through and grades
    const char* otherWindow;       // the window that serves the other group
    const char* questionBox;       // Text2 or Text1
    const char* firstQuestionTip;  // 上一题 at the first question

    // Look: where the two layouts differ.
    int clientWidth, clientHeight;
    forms::Border border;
    int bannerTop, lineY, chapterFrameTop, chapterLabelLeft, chapterBoxLeft;
    int questionFrameTop, answerFrameTop, gradeTop, backTop;
};

class QuizWindow : public forms::Form {
public:
    QuizWindow(forms::Application& a, std::string name, const QuizWindowKind& kind);

    // The number of the question on screen; 0 before the first. It belongs to
    // the window object, so unloading keeps it.
    std::int16_t QuizQuestion = 0;

    // A chapter handed over by the other window: a fresh quiz of it.
    void takeChapter(const std::string& chapter);

    void Form_TitleClose() override;  // as 返回

protected:
    forms::WindowLayout layout() const override;
    void Form_Load() override;

private:
    void Combo1_Click();              // chapter choice
    void cmd_Click(int index);        // 0 上一题, 1 下一题
    void Optbutton_Click(int index);  // record the chosen letter
    void Command1_Click();            // 评析
    void Command2_Click();            // 返回

    void startQuiz();

    const QuizWindowKind& kind_;
};

void registerQuizWindows(forms::Application& a);

}  // namespace quiz
