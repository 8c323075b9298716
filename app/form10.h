// The set chooser: picks a set in training and holds the program's state
// store (CurrentSet, ExamType, StudyMode) for as long as the program runs.
#pragma once

#include "forms/form.h"

namespace app {

class Form10 : public forms::Form {
public:
    Form10(forms::Application& a, std::string name);

    void Form_TitleClose() override;  // as 返回

protected:
    forms::WindowLayout layout() const override;
    void Form_Load() override;

private:
    void Command2_Click();  // 确定
    void Command1_Click();  // 返回
    void Combo1_Click();
    bool openWrittenPaper();
    bool openMachineTask();
};

// The exam description shown in the chooser: five paragraphs joined by CR LF.
const std::string& examDescription();

}  // namespace app
