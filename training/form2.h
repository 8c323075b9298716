// The chapter and section chooser: a chapter option, its sections, the
// section's overview, and the start of its single-choice training. It stays
// loaded while the user trains so that the training windows come back to the
// same choice.
#pragma once

#include "forms/form.h"
#include "training/catalogue.h"

namespace training {

class Form2 : public forms::Form {
public:
    Form2(forms::Application& a, std::string name);

    void Form_TitleClose() override;  // as 返回

    // The chosen chapter: the first selected option in catalogue order, or null.
    const Chapter* chosenChapter();
    // The text of the selected section, empty when none is selected.
    std::string chosenSection();

protected:
    forms::WindowLayout layout() const override;
    void Form_Load() override;

private:
    void Optton_Click(int index);
    void List1_Click();
    void Command1_Click();  // 本章节同步习题训练
    void Command3_Click();  // 返回
};

}  // namespace training
