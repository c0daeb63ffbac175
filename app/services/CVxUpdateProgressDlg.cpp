/*
 * Shows a gauge from 0 to 100 and passes a press of Cancel on to its owner through the callback
 * given at construction. The window does no checking itself: the owner moves the bar and asks
 * ShouldContinue before it uses a result.
 */
#include "CVxUpdateProgressDlg.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "ProgramStringIds.h"
#include "model/ModuleState.h"

namespace {

constexpr int kFull = 100;

}  // namespace

CVxUpdateProgressDlg::CVxUpdateProgressDlg(wxWindow* parent, std::function<void()> onCancel)
    : CQzDialog(parent, "Check for Updates", false), m_progress(new wxGauge(ClientArea(), kProgressId, kFull)),
      m_onCancel(std::move(onCancel))
{
    auto* label =
        new wxStaticText(ClientArea(), kLabelId, vx::fw::ModuleState::String(ProgramStringIds::kCheckingForUpdates));
    auto* cancel = new wxButton(ClientArea(), wxID_CANCEL, "Cancel");
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(label, 0, wxLEFT | wxRIGHT | wxTOP, 12);
    column->Add(m_progress, 0, wxEXPAND | wxALL, 12);
    column->Add(cancel, 0, wxALIGN_RIGHT | wxLEFT | wxRIGHT | wxBOTTOM, 12);
    m_progress->SetMinSize(wxSize(FromDIP(320), -1));
    ClientArea()->SetSizer(column);
}

void CVxUpdateProgressDlg::OnDialogShown()
{
    Centre();
}

void CVxUpdateProgressDlg::Advance(int step)
{
    // From 90 a step of 25 gives 115 and shows 15; exactly 100 stays, so 75 plus 25 shows a full
    // bar.
    int position = GetProgress() + step;
    if (position > kFull) position -= kFull;
    SetProgress(position);
}

void CVxUpdateProgressDlg::OnCancel()
{
    m_continue = false;
    if (m_onCancel) m_onCancel();
    EndDialog(IdCancel);
}
