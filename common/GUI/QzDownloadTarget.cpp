/*
 * Turns a web address into a local file name and creates the file for it. QzCreateDownloadTarget
 * returns the path and hands over an open descriptor, which the caller has to close.
 */
#include "QzDownloadTarget.h"

#include <fcntl.h>

#include <cerrno>
#include <cwctype>

#include "Converters/QzText.h"
#include "NativePath.h"

namespace {

constexpr int kMostTries = 10000;
const wchar_t kDefaultName[] = L"download";

bool IsSafeName(const std::wstring& name)
{
    if (name.empty() || name == L"." || name == L"..") return false;
    for (const wchar_t c : name)
        if (c == L'/' || c == L'\\' || std::iswcntrl(c)) return false;
    return true;
}

}  // namespace

std::wstring QzDownloadFileName(const std::wstring& url)
{
    // The query and the fragment are no part of the path.
    const std::wstring path = url.substr(0, url.find_first_of(L"?#"));
    // "files/a.pdf?x=1" gives "a.pdf"; "files/" leaves an empty name and so gives "download".
    // Percent escapes are not decoded.
    const size_t slash = path.find_last_of(L"/\\");
    const std::wstring name = slash == std::wstring::npos ? path : path.substr(slash + 1);
    return IsSafeName(name) ? name : kDefaultName;
}

std::wstring QzCreateDownloadTarget(const std::wstring& folder, const std::wstring& fileName, int& fd)
{
    fd = -1;
    const std::wstring base = folder.empty() || folder.back() == L'/' ? folder : folder + L'/';
    // Only the last dot splits the name: a second "a.tar.gz" becomes "a.tar(1).gz".
    const size_t dot = fileName.rfind(L'.');
    const std::wstring stem = dot == std::wstring::npos ? fileName : fileName.substr(0, dot);
    const std::wstring extension = dot == std::wstring::npos ? std::wstring() : fileName.substr(dot);
    for (int n = 0; n < kMostTries; ++n) {
        const std::wstring path = n ? base + stem + L"(" + std::to_wstring(n) + L")" + extension : base + fileName;
        // O_EXCL makes the test for a free name and the creation one step, so a file that appears
        // meanwhile is never overwritten.
        fd = open(vx::NativePath::ToBytes(path).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
        if (fd >= 0) return path;
        // Only a taken name is worth another number; other errors end the search.
        if (errno != EEXIST) return std::wstring();
    }
    return std::wstring();
}
