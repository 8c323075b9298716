// The written paper window: one class for the ten papers, each instance run
// by its paper's table.
#pragma once

#include "app/exam_clock.h"
#include "forms/form.h"
#include "paper/paper_spec.h"

namespace paper {

class PaperWindow : public forms::Form {
public:
    PaperWindow(forms::Application& a, std::string name, const PaperSpec& spec);

    const PaperSpec& spec() const { return spec_; }
    void Form_TitleClose() override;  // as 返回

    // The answered test of a place (1..35 choice, 36.. fill-in), read from the sheet.
    bool answered(int place);

protected:
    forms::WindowLayout layout() const override;
    void Form_Load() override;

private:
    void Command1_Click(int index);  // 上一题 / 下一题
    void Command2_Click();           // 交卷 / 评析
    void Command3_Click();           // 返回
    void Timer2_Timer();             // the seconds of the clock
    void jump(int place, const std::string& painted);
    void bubble(int question, int index);

    forms::Control& numberLabel(int place);
    void paintNumber(int place);
    void showQuestion(const std::vector<std::string>& lines);
    void setHeading();

    const PaperSpec& spec_;
    app::ExamClock clock_;
};

// Where 返回 leads from a paper and from its results: the set chooser in
// written training, otherwise the draw window of the examination, if any.
void showWhereThePaperLeads(forms::Application& a);

}  // namespace paper
