// The results window: the graded paper's marks and totals, the review box
// and the way back.
#pragma once

#include "forms/form.h"

namespace results {

class Form13 : public forms::Form {
public:
    Form13(forms::Application& a, std::string name);

    void Form_TitleClose() override;  // as 返回

protected:
    forms::WindowLayout layout() const override;

private:
    void Command1_Click();  // 返回
    // A click on the mark of item 1..50: its entry of the reviewed paper, as the box's whole text.
    void review(int item);
};

}  // namespace results
