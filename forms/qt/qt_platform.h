// The desktop services of a real run: addresses, programs and message boxes
// through Qt; folders, randomness and settings as SystemPlatform has them.
#pragma once

#include <QString>
#include <functional>

#include "forms/system_platform.h"

namespace forms::qt {

class QtPlatform : public forms::SystemPlatform {
public:
    explicit QtPlatform(forms::IniSettings settings);

    void openAddress(const std::string& address) override;
    bool startProgram(const std::string& path, const std::vector<std::string>& args,
                      const std::string& workingDir) override;
    forms::Answer messageBox(const forms::Message& m) override;

    // Runs before a message box appears, so the windows behind it are current.
    void setBeforeModal(std::function<void()> f) { beforeModal_ = std::move(f); }

    // The program's title: what a message box without a title, and a window
    // whose caption is empty, show in their title bars.
    void setProgramTitle(QString title) { programTitle_ = std::move(title); }
    const QString& programTitle() const { return programTitle_; }

private:
    std::function<void()> beforeModal_;
    QString programTitle_;
};

}  // namespace forms::qt
