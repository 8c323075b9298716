// The written examination's rules; its button opens the drawn set's paper
// with the clock running.
#pragma once

#include "forms/form.h"

namespace app {

class Form53 : public forms::Form {
public:
    Form53(forms::Application& a, std::string name);

    void Form_TitleClose() override;  // back to the start window

protected:
    forms::WindowLayout layout() const override;

private:
    void Command1_Click();  // 开始考试并计时
};

// The paper window that an examination on `set` opens, or "" for none.
std::string examPaperWindow(const std::string& set);

}  // namespace app
