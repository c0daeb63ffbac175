#include "ui/Dialog.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/display.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include "model/EventGuard.h"
#include "ui/DialogClientArea.h"

namespace vx::fw {

Dialog::Dialog(wxWindow* parent, const wxString& title, bool fitToWorkArea, long style)
    : wxDialog(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize, style),
      m_client(new DialogClientArea(this)),
      m_fitToWorkArea(fitToWorkArea)
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_client, 1, wxEXPAND);
    SetSizer(sizer);
    Bind(wxEVT_BUTTON, &Dialog::OnButton, this);
    Bind(wxEVT_CHAR_HOOK, &Dialog::OnCharHook, this);
    Bind(wxEVT_CLOSE_WINDOW, &Dialog::OnCloseBox, this);
    Bind(wxEVT_SHOW, &Dialog::OnShow, this);
}

int Dialog::DoModal()
{
    m_modeless = false;
    m_endReported = false;
    return ShowModal();
}

void Dialog::ShowModeless()
{
    m_modeless = true;
    m_endReported = false;
    Show();
}

void Dialog::EndDialog(int result)
{
    m_result = result;
    ReportEnd(result == IdOk ? Ending::Ok : Ending::Cancel);
    if (IsModal())
        EndModal(result);
    else if (m_modeless)
        Destroy();
    else
        Hide();
}

void Dialog::OnOK()
{
    if (Validate() && TransferDataFromWindow()) EndDialog(IdOk);
}

wxRect Dialog::WorkArea() const
{
    const int index = wxDisplay::GetFromWindow(this);
    return wxDisplay(index == wxNOT_FOUND ? 0u : static_cast<unsigned>(index)).GetClientArea();
}

void Dialog::FitToWorkArea()
{
    const wxRect work = WorkArea();
    // The window may already be clipped to the screen: compare what the content asks for.
    wxSize size(GetSize().x, std::max(GetSize().y, GetBestSize().y));
    if (size.y > work.height) {
        m_client->SetScrollRate(0, 10);
        m_client->SetMinSize(wxSize(m_client->GetMinSize().x, -1));
        SetSize(size.x, work.height);
        m_client->FitInside();
    }
    wxSize now = GetSize();
    Move(work.x + (work.width - now.x) / 2, work.y + (work.height - now.y) / 2);
}

void Dialog::GrowToFit()
{
    m_client->InvalidateBestSize();
    wxSize size = GetSize();
    const wxSize needed = GetSizer()->ComputeFittingWindowSize(this);
    if (needed.x > size.x || needed.y > size.y) {
        size.IncTo(needed);
        SetSize(size);
        if (m_fitToWorkArea && IsShown()) FitToWorkArea();
    }
    Layout();
}

void Dialog::GrowWithinWorkArea(const wxSize& extra)
{
    const wxRect work = WorkArea();
    wxRect rect = GetRect();
    rect.width = std::max(rect.width, std::min(rect.width + extra.x, work.width));
    rect.height = std::max(rect.height, std::min(rect.height + extra.y, work.height));
    rect.x = std::clamp(rect.x, work.x, std::max(work.x, work.GetRight() + 1 - rect.width));
    rect.y = std::clamp(rect.y, work.y, std::max(work.y, work.GetBottom() + 1 - rect.height));
    if (rect != GetRect()) SetSize(rect);
}

void Dialog::OnButton(wxCommandEvent& event)
{
    if (event.GetId() == wxID_OK)
        OnOK();
    else if (event.GetId() == wxID_CANCEL)
        OnCancel();
    else
        event.Skip();
}

void Dialog::OnCharHook(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    if (key == WXK_ESCAPE) {
        OnCancel();
        return;
    }
    if (key == WXK_RETURN || key == WXK_NUMPAD_ENTER) {
        wxWindow* focus = FindFocus();
        auto* text = dynamic_cast<wxTextCtrl*>(focus);
        bool ownsEnter = (text && text->IsMultiLine()) || dynamic_cast<wxButton*>(focus);
        if (!ownsEnter) {
            OnOK();
            return;
        }
    }
    event.Skip();
}

void Dialog::OnCloseBox(wxCloseEvent& event)
{
    if (event.CanVeto())
        OnCancel();
    else
        event.Skip();
}

void Dialog::OnShow(wxShowEvent& event)
{
    event.Skip();
    if (!event.IsShown()) return;
    if (!m_initialised) {
        m_initialised = true;
        OnInitDialog();
        GetSizer()->Fit(this);
    }
    if (m_fitToWorkArea) FitToWorkArea();
    OnDialogShown();
}

bool Dialog::Destroy()
{
    ReportEnd(Ending::Destroyed);
    return wxDialog::Destroy();
}

void Dialog::ReportEnd(Ending ending)
{
    if (m_endReported) return;
    m_endReported = true;
    EventGuard::Run("framework\\Dialog", [&] { OnDialogEnded(ending); });
}

}  // namespace vx::fw
