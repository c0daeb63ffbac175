/*
 * Cuts the middle out of a path that is longer than a limit, putting "/..." after its first folder
 * and then adding trailing folders from the end backwards while they fit. When even the shortest
 * such form is too long, the result is the bare name or an empty text.
 */
#include "model/PathAbbreviation.h"

namespace vx::fw {

// With atLeastName the result can exceed maxLength, since the name is never cut.
std::wstring PathAbbreviation::Abbreviate(const std::wstring& path, int maxLength, bool atLeastName)
{
    const size_t limit = maxLength < 0 ? 0 : static_cast<size_t>(maxLength);
    if (path.size() <= limit) return path;
    const size_t lastSlash = path.rfind(L'/');
    const std::wstring name = lastSlash == std::wstring::npos ? path : path.substr(lastSlash + 1);
    const std::wstring fallback = atLeastName ? name : std::wstring();
    // The search starts at 1 to step over a leading slash, so "/home/ann/work/docs/file.pdf" gives
    // 5.
    const size_t rootEnd = path.find(L'/', 1);
    if (name.size() > limit || lastSlash == std::wstring::npos || rootEnd == std::wstring::npos ||
        rootEnd >= lastSlash)
        return fallback;

    const std::wstring root = path.substr(0, rootEnd) + L"/...";
    std::wstring tail = path.substr(lastSlash);
    // With that path and a limit of 24, "/docs" fits (9 + 14 = 23) but "/work" does not (9 + 19 =
    // 28), which leaves "/home/.../docs/file.pdf".
    for (size_t separator = lastSlash;;) {
        size_t previous = path.rfind(L'/', separator - 1);
        // Stopping at the root keeps "/..." standing for at least one folder.
        if (previous == std::wstring::npos || previous <= rootEnd) break;
        if (root.size() + path.size() - previous > limit) break;
        tail = path.substr(previous);
        separator = previous;
    }
    std::wstring shortened = root + tail;
    return shortened.size() <= limit ? shortened : fallback;
}

}  // namespace vx::fw
