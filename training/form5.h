// The fill-in training window: one fill-in stem of a section at a time,
// stepped with 上一题 and 下一题; 评析 shows the typed answer beside the key.
// Nothing is graded. Only the exercise-type switches of the other training
// windows open it.
#pragma once

#include <cstdint>
#include <span>

#include "forms/form.h"
#include "training/fill_in_bank.h"

namespace training {

class Form5 : public forms::Form {
public:
    Form5(forms::Application& a, std::string name, std::span<const FillInBank> banks = fillInBanks());

    void Form_TitleClose() override;  // as 返回

    // The program-wide attempt counter: every step sets it to 0, the retry gate
    // reads it. It lives on the window object, which outlives every unload.
    std::int16_t FillInAttempts = 0;

    std::span<const FillInBank> banks() const { return banks_; }

protected:
    forms::WindowLayout layout() const override;
    void Form_Load() override;

private:
    void Command1_Click(int index);  // 0 上一题, 1 下一题
    void Command2_Click();           // 评析
    void Combo3_Click();             // exercise-type switch
    void Command3_Click();           // 返回
    void List1_DblClick();


    std::span<const FillInBank> banks_;
};

}  // namespace training
