/*
 * Converts paths between wxString and std::wstring by way of the file name's bytes, with the
 * length passed along instead of relying on a terminator.
 */
#include "ui/ToolkitPath.h"

#include <wx/strconv.h>

#include "NativePath.h"

namespace vx::fw {

std::wstring ToolkitPath::FromToolkit(const wxString& path)
{
    const wxCharBuffer bytes = path.fn_str();
    return vx::NativePath::FromBytes(std::string(bytes.data(), bytes.length()));
}

wxString ToolkitPath::ToToolkit(const std::wstring& path)
{
    const std::string bytes = vx::NativePath::ToBytes(path);
    return wxString(bytes.data(), *wxConvFileName, bytes.size());
}

}  // namespace vx::fw
