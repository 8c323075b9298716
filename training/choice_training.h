// The single-choice training window: one question of a section's set at a
// time, stepped with 上一题 and 下一题, judged at once, analysed on request.
// One class serves both windows (Form6 and Form47); their differences are a
// ChoiceWindowKind.
#pragma once

#include <span>

#include "forms/form.h"
#include "training/choice_bank.h"

namespace training {

struct ChoiceWindowKind {
    // Look.
    int clientWidth, clientHeight;
    forms::Border border;
    bool placedBySystem;
    const char* picture;  // background picture; empty: none
    forms::Color questionFrameBack;
    bool analyseInQuestionFrame;  // 分析 belongs to the question frame
    struct Tabs {
        int optionA, optionB, optionC, optionD, verdict, back, analyse, setList, typeList, next, previous, question;
    } tabs;

    // Behaviour.
    std::span<const int> chapters;         // chooser options it serves, in the order its load tests them
    const char* applicationSection;        // the section whose type list also offers 应用题
    bool opensApplicationWindow;           // 应用题 switches to the application window (otherwise does nothing)
    bool setListShowsWindow;               // the set list has a click handler
    std::span<const ChoiceBank> banks;

    // Place: twips on the screen; -1 leaves it to placedBySystem.
    int left = -1, top = -1;
};

class ChoiceTraining : public forms::Form {
public:
    ChoiceTraining(forms::Application& a, std::string name, const ChoiceWindowKind& kind);

    void Form_TitleClose() override;  // as 返回

protected:
    forms::WindowLayout layout() const override;
    void Form_Load() override;

private:
    void cmd_Click(int index);        // 0 上一题, 1 下一题
    void Optbutton_Click(int index);  // judge
    void Command1_Click();            // 分析
    void Combo3_Click();              // exercise-type switch
    void List1_Click();               // set list
    void Command5_Click();            // 返回

    const ChoiceSet* currentSet();
    const ChoiceQuestion* currentQuestion();

    const ChoiceWindowKind& kind_;
};

void registerChoiceTrainingWindows(forms::Application& a);

}  // namespace training
