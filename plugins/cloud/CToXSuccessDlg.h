// The dialog after a workflow: its Continue button opens the result page in the browser (saving
// to the cloud has only OK).
#pragma once

#include <mutex>
#include <string>

#include "CloudWorkflowDialog.h"

class CToXSuccessDlg : public CloudWorkflowDialog {
public:
    static constexpr int kBodyId = 1145;
    static constexpr int kContinueId = 1055;

    CToXSuccessDlg(wxWindow* parent, CloudWorkflowKind kind);

    // Under the dialog registry's lock, from a request thread.
    void SetResultAddress(const std::wstring& address) override { m_address = address; }
    const std::wstring& ResultAddress() const { return m_address; }

private:
    void Continue();

    std::wstring m_address;
};
