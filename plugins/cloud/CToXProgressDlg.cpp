/*
 * Shows a bar that a timer keeps moving for as long as the dialog exists, since no measure of
 * progress reaches it. The status line stays empty until SetFileName() is called.
 */
#include "CToXProgressDlg.h"

#include <wx/button.h>
#include <wx/sizer.h>

#include "NativePath.h"

namespace {

// One step every 50 ms makes 20 steps a second.
constexpr int kPulseMs = 50;

}  // namespace

CToXProgressDlg::CToXProgressDlg(wxWindow* parent, CloudWorkflowKind kind) : CloudWorkflowDialog(parent, kind)
{
    wxWindow* area = ClientArea();
    auto* column = new wxBoxSizer(wxVERTICAL);
    m_status = new wxStaticText(area, kStatusId, wxString());
    column->Add(m_status, 0, wxALL, 10);
    m_bar = new wxGauge(area, kBarId, 100, wxDefaultPosition, wxSize(320, -1));
    column->Add(m_bar, 0, wxEXPAND | wxLEFT | wxRIGHT, 10);
    column->Add(new wxButton(area, wxID_CANCEL, L"Cancel"), 0, wxALL | wxALIGN_RIGHT, 10);
    area->SetSizer(column);
    column->SetSizeHints(this);
    AddHeader();
    // Pulse() moves the bar without a value, so the range of 100 says nothing about progress.
    m_pulse.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { m_bar->Pulse(); });
    m_pulse.Start(kPulseMs);
}

void CToXProgressDlg::SetFileName(const std::wstring& path)
{
    m_status->SetLabel(wxString::Format(L"Uploading document '%s'", vx::NativePath::Shown(path)));
}
