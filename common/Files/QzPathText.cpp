/*
 * Splits, joins and normalizes wide path text. The system is asked only for the current folder,
 * when a relative path is made absolute, so symbolic links are not resolved.
 */
#include "QzPathText.h"

#include <unistd.h>

#include <vector>

#include "NativePath.h"

// "/a/b.tar.gz" gives "/a/", "b.tar" and ".gz"; without a dot the whole last part is the name.
// QzJoinPath puts the parts back into the same path.
QzPathParts QzSplitPath(std::wstring_view path)
{
    QzPathParts parts;
    const auto slash = path.rfind(L'/');
    const size_t nameStart = slash == std::wstring_view::npos ? 0 : slash + 1;
    parts.folder = path.substr(0, nameStart);
    const auto last = path.substr(nameStart);
    const auto dot = last.rfind(L'.');
    parts.name = last.substr(0, dot);
    if (dot != std::wstring_view::npos) parts.extension = last.substr(dot);
    return parts;
}

std::wstring QzJoinPath(const QzPathParts& parts) { return parts.folder + parts.name + parts.extension; }

bool QzEndsWithSeparator(std::wstring_view path) { return !path.empty() && path.back() == L'/'; }

// An empty result means the current folder could not be read. "/a/../../b/" gives "/b/", as ".."
// at the root is dropped.
std::wstring QzAbsolutePath(std::wstring_view path)
{
    std::wstring full(path);
    if (full.empty() || full.front() != L'/') {
        char cwd[4096];
        if (!getcwd(cwd, sizeof cwd)) return {};
        full = vx::NativePath::FromBytes(cwd) + L"/" + full;
    }
    std::vector<std::wstring> components;
    size_t start = 0;
    while (start <= full.size()) {
        auto end = full.find(L'/', start);
        if (end == std::wstring::npos) end = full.size();
        const std::wstring component = full.substr(start, end - start);
        if (component == L"..") {
            if (!components.empty()) components.pop_back();
        } else if (!component.empty() && component != L".") {
            components.push_back(component);
        }
        start = end + 1;
    }
    std::wstring result;
    for (const auto& component : components) result += L"/" + component;
    if (result.empty() || QzEndsWithSeparator(path)) result += L"/";
    return result;
}
