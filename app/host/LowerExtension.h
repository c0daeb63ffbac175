#pragma once

#include <string>

// The part of a path's file name from its last dot, in lower case; empty when it has none.
std::wstring LowerExtension(const std::wstring& path);
