/*
 * Makes path names as heap buffers whose address serves as the handle. m_pathNames records the
 * live ones: creating adds a buffer, releasing takes it out and deletes it, and the destructor
 * deletes those left over.
 */
#include "DefaultFileSys.h"

#include <algorithm>
#include <cwchar>

#include "CoreAtoms.h"
#include "CoreErrors.h"
#include "TextConvert.h"

namespace {
constexpr size_t kMinimumUnits = 260;

wchar_t* NewPathBuffer(const std::wstring& path)
{
    // A 10-character path gets 260 units, a 300-character one 301. The buffer is zero-filled,
    // which supplies the terminator after the copy.
    size_t units = std::max(kMinimumUnits, path.size() + 1);
    auto* buffer = new wchar_t[units]();
    std::wmemcpy(buffer, path.data(), path.size());
    return buffer;
}
}  // namespace

DefaultFileSys::DefaultFileSys(CoreAtoms& atoms)
    : m_wstringType(atoms.FromString("Wstring")), m_cstringType(atoms.FromString("Cstring"))
{
}

DefaultFileSys::~DefaultFileSys()
{
    for (wchar_t* buffer : m_pathNames.TakeAll()) delete[] buffer;
}

ASPathName DefaultFileSys::CreatePathName(Atom pathType, const void* pathSpec)
{
    // Atoms are compared with the two looked up at construction; other types raise before pathSpec
    // is read.
    if (!pathSpec || (pathType != m_wstringType && pathType != m_cstringType)) CoreErrors::Raise(kVxErrBadParameter);
    std::wstring path = pathType == m_wstringType ? std::wstring(static_cast<const wchar_t*>(pathSpec))
                                                  : TextConvert::Utf8ToWide(static_cast<const char*>(pathSpec));
    wchar_t* buffer = NewPathBuffer(path);
    m_pathNames.Add(buffer);
    return reinterpret_cast<ASPathName>(buffer);
}

void DefaultFileSys::ReleasePathName(ASPathName pathName)
{
    // Take removes the handle and yields the buffer's first character, whose address is what new[]
    // returned.
    delete[] &m_pathNames.Take(pathName);
}

std::string DefaultFileSys::NativePath(ASPathName pathName)
{
    return TextConvert::WideToUtf8(&m_pathNames.Check(pathName));
}
