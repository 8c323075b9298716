// The small message dialogs (notices, tips, the exam clock's warning and
// time-over notice): a message label `Label1` and a button `Command1` that
// closes the dialog. One class serves them all.
#pragma once

#include "forms/application.h"

namespace app {

struct DialogLook;

class MessageDialog : public forms::Form {
public:
    MessageDialog(forms::Application& a, std::string name, const DialogLook& look);

protected:
    forms::WindowLayout layout() const override;

private:
    void Command1_Click();
    const DialogLook& look_;
};

void registerMessageDialogs(forms::Application& a);

// Writes `text` as the message of the dialog named `dialog` and shows it.
void showMessage(forms::Application& a, const char* dialog, const std::string& text);
// The same with the message centred, as the notices of the papers and the quiz are.
void showCentredMessage(forms::Application& a, const char* dialog, const std::string& text);

}  // namespace app
