// Shortens a path for display: "/home/.../docs/file.pdf", keeping the root and as many
// trailing folders as fit, and at least the file name when asked.
#pragma once

#include <string>

namespace vx::fw {

class PathAbbreviation {
public:
    static std::wstring Abbreviate(const std::wstring& path, int maxLength, bool atLeastName);
};

}  // namespace vx::fw
