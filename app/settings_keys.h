// The program's settings and their built-in defaults.
#pragma once

namespace app::settings {

struct Key {
    const char* name;
    const char* fallback;
};

inline constexpr Key MakerWebsite{"maker/website", "https://example.org/"};
inline constexpr Key MakerMail{"maker/mail", "support@example.org"};

// The machine test: the proctor's end-of-exam password, the folder under which
// the examinee folder is made ("~" is the user's home) and the C++ IDE started
// from the task window (a program name found on PATH, or a full path; no arguments).
inline constexpr Key ProctorPassword{"machine_test/proctor_password", "80917"};
inline constexpr Key ExamineeRoot{"machine_test/examinee_root", "~/wexam"};
inline constexpr Key CppIde{"machine_test/ide", "codeblocks"};

}  // namespace app::settings
