#include "DefaultFileSys.h"

#include <algorithm>
#include <cwchar>

#include "CoreAtoms.h"
#include "CoreErrors.h"
#include "TextConvert.h"

namespace {
constexpr size_t kMinimumUnits = 260;

ASPathName NewPathName(const std::wstring& path)
{
    size_t units = std::max(kMinimumUnits, path.size() + 1);
    auto* buffer = new wchar_t[units]();
    std::wmemcpy(buffer, path.data(), path.size());
    return reinterpret_cast<ASPathName>(buffer);
}
}  // namespace

DefaultFileSys::DefaultFileSys(CoreAtoms& atoms)
    : m_wstringType(atoms.FromString("Wstring")), m_cstringType(atoms.FromString("Cstring"))
{
}

ASPathName DefaultFileSys::CreatePathName(Atom pathType, const void* pathSpec)
{
    if (!pathSpec) CoreErrors::Raise(kVxErrBadParameter);
    if (pathType == m_wstringType) return NewPathName(static_cast<const wchar_t*>(pathSpec));
    if (pathType == m_cstringType) return NewPathName(TextConvert::Utf8ToWide(static_cast<const char*>(pathSpec)));
    CoreErrors::Raise(kVxErrBadParameter);
}

void DefaultFileSys::ReleasePathName(ASPathName pathName) { delete[] reinterpret_cast<wchar_t*>(pathName); }

std::string DefaultFileSys::NativePath(ASPathName pathName)
{
    return TextConvert::WideToUtf8(reinterpret_cast<const wchar_t*>(pathName));
}
