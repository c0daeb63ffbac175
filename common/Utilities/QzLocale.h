// The user's locale as the environment names it ("de_DE" from "de_DE.UTF-8@euro").
#pragma once

#include <string>

// LC_ALL, then the category's variable (e.g. "LC_TIME"), then LANG; "C" and "POSIX" count as unset.
// Empty when none is set.
std::string QzLocaleFromEnvironment(const char* categoryVariable);
