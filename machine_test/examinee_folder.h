// The examinee folder and the C++ IDE started in it. Both read their place
// from the settings; a failure tells the user what failed and which setting
// to change, and the simulation goes on.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "forms/application.h"

namespace machine_test {

// Whether `path` begins with the user's home, "~".
bool namesHome(std::string_view path);

// `path` with a leading "~" replaced by `home`; nothing when it needs a home
// and there is none.
std::optional<std::string> expandHome(std::string_view path, const char* home);

// The examinee root from the settings plus the fixed number; nothing when the
// root names the home and HOME is not set or names no existing folder (the
// folder is never made under a home that does not exist).
std::optional<std::string> examineeFolder(forms::Application& a);

// The folder as the windows show it: the real path, or the setting as written
// when it cannot be resolved.
std::string examineeFolderShown(forms::Application& a);

// Creates the folder with its parents when it is missing. False, after a
// message box, when it cannot.
bool prepareExamineeFolder(forms::Application& a);

// Starts the IDE of the settings, no arguments, in the examinee folder.
void startIde(forms::Application& a);

}  // namespace machine_test
