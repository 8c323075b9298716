// The application exercise window: the exercise text of one set of a section,
// its picture windows (图示) and its worked solution (提示). The program's table
// holds no set for any section of its syllabus, so the window shows only its
// chapter and section.
#pragma once

#include "forms/form.h"
#include "training/exercise_table.h"

namespace training {

class Form8 : public forms::Form {
public:
    Form8(forms::Application& a, std::string name, ExerciseTable table = applicationExercises());

    void Form_TitleClose() override;  // as 返回

protected:
    forms::WindowLayout layout() const override;
    void Form_Load() override;

private:
    void List1_Click();     // a set chosen
    void Command1_Click();  // 提示
    void Command3_Click();  // 图示
    void Combo3_Click();    // exercise-type switch
    void Command5_Click();  // 返回

    const ExerciseSet* chosenSet();

    ExerciseTable table_;
};

}  // namespace training
