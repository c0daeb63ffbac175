// A path as the toolkit hands it over (file chooser, drop, wxFileName) and as the program keeps it
// (vx::NativePath): the toolkit decodes a name's bytes with its own file-name converter, which
// keeps a byte that is not UTF-8 in a form of its own, so the way back to the program's text goes
// through those bytes.
#pragma once

#include <string>

#include <wx/string.h>

namespace vx::fw {

class ToolkitPath {
public:
    static std::wstring FromToolkit(const wxString& path);
    static wxString ToToolkit(const std::wstring& path);
};

}  // namespace vx::fw
