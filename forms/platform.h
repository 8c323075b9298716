// What the windows need of the machine: the desktop, programs, folders,
// randomness, message boxes and settings. Tests use a fake; the program uses
// the system's and, for the desktop parts, the Qt renderer's.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace forms {

enum class Buttons { Ok, OkCancel, YesNo };
enum class Icon { None, Information, Question, Exclamation, Critical };
enum class Answer { Ok, Cancel, Yes, No };

struct Message {
    std::string text;
    std::string title;
    Buttons buttons = Buttons::Ok;
    Icon icon = Icon::None;
    // The button that Enter presses; by default the first.
    std::optional<Answer> defaultAnswer;
};

class Platform {
public:
    virtual ~Platform() = default;

    // Opens an address (web page, mail) in the desktop's program for it.
    // Fire-and-forget: a failure has no visible effect.
    virtual void openAddress(const std::string& address) = 0;
    // Starts a program directly, never through a shell. False when it cannot start.
    virtual bool startProgram(const std::string& path, const std::vector<std::string>& args,
                              const std::string& workingDir) = 0;
    virtual bool folderExists(const std::string& path) = 0;
    // Creates the folder and its missing parents. False when it cannot.
    virtual bool createFolder(const std::string& path) = 0;
    // The next number of the random sequence, in [0, 1).
    virtual double random() = 0;
    // Shows a modal message box and returns the button pressed.
    virtual Answer messageBox(const Message& m) = 0;
    // A setting from the settings file; empty when the file or key is missing or empty.
    virtual std::optional<std::string> setting(const std::string& key) = 0;
};

// The generator of the draws: a 24-bit linear congruential sequence seeded
// from the seconds since midnight.
class RandomSequence {
public:
    explicit RandomSequence(unsigned seed) : state_(seed & 0xFFFFFFu) {}
    double next() {
        state_ = (state_ * 1140671485u + 12820163u) & 0xFFFFFFu;
        return static_cast<double>(state_) / 16777216.0;
    }

private:
    unsigned state_;
};

}  // namespace forms
