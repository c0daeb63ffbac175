#include "SkeletonFrame.h"

#include <wx/accel.h>
#include <wx/msgdlg.h>

#include "PageCanvas.h"

SkeletonFrame::SkeletonFrame(const wxString& title)
    : wxFrame(nullptr, wxID_ANY, title, wxDefaultPosition, wxSize(800, 900)), m_canvas(new PageCanvas(this))
{
    wxAcceleratorEntry keys[] = {{wxACCEL_CTRL, 'W', wxID_CLOSE}, {wxACCEL_CTRL, 'Q', wxID_CLOSE}};
    SetAcceleratorTable(wxAcceleratorTable(std::size(keys), keys));
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { Close(); }, wxID_CLOSE);
    Bind(wxEVT_CLOSE_WINDOW, &SkeletonFrame::OnClose, this);
}

void SkeletonFrame::OpenDocument(const std::string& path)
{
    wxString reason;
    if (!m_canvas->Open(path, &reason))
        wxMessageBox(wxString::Format("Cannot open \"%s\".\n%s", wxString::FromUTF8(path), reason), GetTitle(),
                     wxOK | wxICON_ERROR, this);
}

void SkeletonFrame::OnClose(wxCloseEvent& event)
{
    // The core goes away at exit, before the window itself is deleted.
    m_canvas->Close();
    event.Skip();
}
