// The user-interface language code the program reports to plug-ins, upper-cased ("EN").
#pragma once

#include <string>

std::wstring UpperCaseAppLanguage();

// Loads the translated texts of the program module when a language library is installed for
// the user-interface language: they become the module's texts of that language, which becomes
// current. The language's code, or empty when none was loaded.
std::wstring LoadProgramLanguage(const std::wstring& module);
