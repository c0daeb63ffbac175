#include "ui/FileDialog.h"

#include "ui/WorkAreaLimit.h"

namespace vx::fw {

FileDialog::FileDialog(wxWindow* parent, const wxString& message, const wxString& folder, const wxString& file,
                       const wxString& wildcard, long style)
    : wxFileDialog(parent, message, folder, file, wildcard, style)
{
    WorkAreaLimit::Apply(*this);
}

}  // namespace vx::fw
