// The small window that shows a check for updates the user asked for; its Cancel ends the check.
#pragma once

#include <functional>

#include <wx/gauge.h>

#include "GUI/CQzDialog.h"

class CVxUpdateProgressDlg : public CQzDialog {
public:
    static constexpr int kProgressId = 1071;
    static constexpr int kLabelId = 1072;

    CVxUpdateProgressDlg(wxWindow* parent, std::function<void()> onCancel);

    // Adds the step; past 100 the bar starts again from the remainder.
    void Advance(int step);
    void SetProgress(int position) { m_progress->SetValue(position); }
    int GetProgress() const { return m_progress->GetValue(); }
    // False once the user pressed Cancel.
    bool ShouldContinue() const { return m_continue; }

    void OnCancel() override;
    // Enter does not end the check.
    void OnOK() override {}

protected:
    void OnDialogShown() override;

private:
    wxGauge* m_progress;
    std::function<void()> m_onCancel;
    bool m_continue = true;
};
