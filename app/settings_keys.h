// The program's settings and their built-in defaults.
#pragma once

namespace app::settings {

struct Key {
    const char* name;
    const char* fallback;
};

inline constexpr Key MakerWebsite{"maker/website", "https://example.org/"};
inline constexpr Key MakerMail{"maker/mail", "support@example.org"};

}  // namespace app::settings
