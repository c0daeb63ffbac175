// A text field for a path the user may edit: the program puts a path in as it keeps it
// (vx::NativePath), the field shows each byte of a name that is not UTF-8 as the desktop does (one
// replacement mark), and the part of the text the user left as it was shown comes back with its
// own bytes, so an unchanged name, or a folder with a name typed after it, still names that file.
#pragma once

#include <string>

#include <wx/textctrl.h>

namespace vx::fw {

class PathTextCtrl : public wxTextCtrl {
public:
    PathTextCtrl(wxWindow* parent, wxWindowID id, const wxSize& size, long style = 0);

    void SetPath(const std::wstring& path);
    std::wstring Path() const;

private:
    std::wstring m_path;
    std::wstring m_shown;
};

}  // namespace vx::fw
