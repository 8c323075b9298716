// The review grid: a graded quiz's chosen letters, keys and verdict colours
// for 40 columns, the accuracy of its quiz sections, the conclusion, and a
// question box that shows a clicked question with its correct answer.
#pragma once

#include <string>

#include "forms/form.h"
#include "quiz/grading.h"

namespace quiz {

class Form3 : public forms::Form {
public:
    Form3(forms::Application& a, std::string name);

    // Writes a graded quiz into the grid; without a quiz (a chapter name that
    // the grading window does not serve) only the chapter and the chosen row.
    void record(const std::string& chapter, const Answers& chosen, const ChapterQuiz* quiz);

    void Form_TitleClose() override;  // as 返回

protected:
    forms::WindowLayout layout() const override;

private:
    void Command5_Click();  // 返回
    void showQuestion(int k);
};

}  // namespace quiz
