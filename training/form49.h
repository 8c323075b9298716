// The retry gate of the fill-in training: a tip with 确定, which closes the tip
// and, by the attempt counter, either hands the focus back to the fill-in
// window's answer box or shows the analysis of the question on screen.
// Nothing in the program opens it yet; an opener writes the tip, sets
// Form5.FillInAttempts and shows it over the fill-in window.
#pragma once

#include "forms/form.h"

namespace training {

class Form49 : public forms::Form {
public:
    Form49(forms::Application& a, std::string name);

    void Form_TitleClose() override;  // as 确定

protected:
    forms::WindowLayout layout() const override;

private:
    void Command1_Click();  // 确定
};

}  // namespace training
