/*
 * Converts between wide paths and path bytes under the Escape policy, so bytes that are not UTF-8
 * survive the trip to wide text and back.
 */
#include "NativePath.h"

#include "Utf8.h"

namespace vx {

std::string NativePath::ToBytes(std::wstring_view path)
{
    return Utf8::FromWide(path, Utf8Policy::Escape);
}

std::wstring NativePath::FromBytes(std::string_view bytes)
{
    return Utf8::ToWide(bytes, Utf8Policy::Escape);
}

std::filesystem::path NativePath::ToPath(std::wstring_view path)
{
    return std::filesystem::path(ToBytes(path));
}

std::wstring NativePath::FromPath(const std::filesystem::path& path)
{
    return FromBytes(path.native());
}

std::wstring NativePath::Shown(std::wstring_view path)
{
    // Going through bytes turns an escape such as DCE9 back into E9, which Replace then shows as
    // U+FFFD.
    return Utf8::ToWide(ToBytes(path), Utf8Policy::Replace);
}

}  // namespace vx
