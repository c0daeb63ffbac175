// Path text of the file path objects: "/"-separated POSIX paths split the way the Windows path
// functions split them (folder with its trailing separator, name, extension with its dot).
#pragma once

#include <string>
#include <string_view>

struct QzPathParts {
    std::wstring folder;
    std::wstring name;
    std::wstring extension;
};

QzPathParts QzSplitPath(std::wstring_view path);
std::wstring QzJoinPath(const QzPathParts& parts);
bool QzEndsWithSeparator(std::wstring_view path);
// Absolute and without "." and ".." components; a trailing separator stays.
std::wstring QzAbsolutePath(std::wstring_view path);
