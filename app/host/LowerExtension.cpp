/*
 * Takes the extension from QzSplitPath and lowers it in place, one wchar_t at a time, so its
 * length stays the same.
 */
#include "LowerExtension.h"

#include <algorithm>
#include <cwctype>

#include "Files/QzPathText.h"
std::wstring LowerExtension(const std::wstring& path)
{
    std::wstring extension = QzSplitPath(path).extension;
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](wchar_t c) { return static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c))); });
    return extension;
}
