// The main window: study mode and exam type, the four routes, the help menu.
#pragma once

#include "forms/form.h"

namespace app {

class Form50 : public forms::Form {
public:
    Form50(forms::Application& a, std::string name);

    void Form_TitleClose() override;  // ends the program, as 退出 does

protected:
    forms::WindowLayout layout() const override;
    void Form_Load() override;

private:
    void Option1_Click(int index);
    void Option2_Click(int index);
    void Command4_Click();
    void Command3_Click();
    void BSXL_Click();
    void BSKS_Click();
    void SJXL_Click();
    void SJKS_Click();
    void KSDG_Click();
    void GSWZ_Click();
    void LXYS_Click();

    void describeSelection();
    enum class Route { WrittenTraining, WrittenExam, MachineTraining, MachineExam };
    // Runs a route; false when its window is not part of the program.
    bool runRoute(Route r);
    void leaveBy(Route r);  // a menu route: the route, then hide and unload
};

}  // namespace app
