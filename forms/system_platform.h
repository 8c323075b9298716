// The platform services of a real run that need no display: folders, the
// random sequence and the settings file. The desktop parts (addresses,
// programs, message boxes) are the renderer's; without one they do nothing.
#pragma once

#include "forms/platform.h"
#include "forms/settings.h"

namespace forms {

class SystemPlatform : public Platform {
public:
    explicit SystemPlatform(IniSettings settings);

    void openAddress(const std::string& address) override;
    bool startProgram(const std::string& path, const std::vector<std::string>& args,
                      const std::string& workingDir) override;
    bool folderExists(const std::string& path) override;
    bool createFolder(const std::string& path) override;
    double random() override;
    Answer messageBox(const Message& m) override;
    std::optional<std::string> setting(const std::string& key) override;

    static unsigned secondsSinceMidnight();

private:
    IniSettings settings_;
    RandomSequence random_;
};

}  // namespace forms
