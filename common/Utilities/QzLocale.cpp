/*
 * Takes the locale name from the first of three environment variables that gives one.
 */
#include "QzLocale.h"

#include <cstdlib>

std::string QzLocaleFromEnvironment(const char* categoryVariable)
{
    for (const char* variable : {"LC_ALL", categoryVariable, "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        std::string name(value);
        name = name.substr(0, name.find_first_of(".@"));
        // Tested after the cut, so "C.UTF-8" is skipped too.
        if (name == "C" || name == "POSIX" || name.empty()) continue;
        return name;
    }
    return {};
}
