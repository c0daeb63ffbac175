// The dialog while a workflow uploads its document and the service takes the file: a moving bar
// and the name of the file; ended by the request threads (OK or Cancel) or by the user.
#pragma once

#include <wx/gauge.h>
#include <wx/stattext.h>
#include <wx/timer.h>

#include "CloudWorkflowDialog.h"

class CToXProgressDlg : public CloudWorkflowDialog {
public:
    static constexpr int kBarId = 1041;
    static constexpr int kStatusId = 1053;

    CToXProgressDlg(wxWindow* parent, CloudWorkflowKind kind);

    void SetFileName(const std::wstring& path);

private:
    wxGauge* m_bar;
    wxStaticText* m_status;
    wxTimer m_pulse;
};
