// The user-interface language code the program reports to plug-ins, upper-cased ("EN").
#pragma once

#include <string>

std::wstring UpperCaseAppLanguage();
