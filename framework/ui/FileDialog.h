// The toolkit's file chooser, kept within its display's work area: left alone it takes, as it
// shows, the size it had last or one its font gives, which may be larger than a small screen.
#pragma once

#include <string>
#include <vector>

#include <wx/filedlg.h>

namespace vx::fw {

class FileDialog : public wxFileDialog {
public:
    FileDialog(wxWindow* parent, const wxString& message, const wxString& folder, const wxString& file,
               const wxString& wildcard, long style);

    int ShowModal() override;
    // The chosen files as the program keeps paths.
    std::wstring ChosenPath() const;
    std::vector<std::wstring> ChosenPaths() const;

private:
    void KeepWithinWorkArea();
};

}  // namespace vx::fw
