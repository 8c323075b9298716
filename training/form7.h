// The operation exercise window: the task lines of one set of a section, a
// hint button beside each line. The program's table holds no set for any
// section of its syllabus, so the window shows only its chapter and section.
#pragma once

#include "forms/form.h"
#include "training/exercise_table.h"

namespace training {

class Form7 : public forms::Form {
public:
    Form7(forms::Application& a, std::string name, ExerciseTable table = operationExercises());

    void Form_TitleClose() override;  // as 返回

protected:
    forms::WindowLayout layout() const override;
    void Form_Load() override;

private:
    void List1_Click();             // a set chosen
    void Command1_Click(int index);  // ? beside task line index + 1
    void Combo3_Click();            // exercise-type switch
    void Command8_Click();          // 返回

    const ExerciseSet* chosenSet();

    ExerciseTable table_;
};

}  // namespace training
