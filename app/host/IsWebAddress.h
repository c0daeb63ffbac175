#pragma once

#include <string>

// Whether a path is a web address: it begins with "http" in any letter case.
bool IsWebAddress(const std::wstring& path);
