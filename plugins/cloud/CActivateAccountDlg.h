// Asks the user of an account whose e-mail address is not confirmed yet to confirm it: enter the
// password, have the confirmation e-mail sent again, or (while a workflow waits) continue.
#pragma once

#include "GUI/CQzDialog.h"

class CVeloxCloudService;

class CActivateAccountDlg : public CQzDialog {
public:
    static constexpr int kEnterPasswordLinkId = 1056;
    static constexpr int kResendLinkId = 1058;
    static constexpr int kContinueId = 1149;
    static constexpr int kExplanationId = 1152;
    // The result of Continue.
    static constexpr int kContinue = 5;

    CActivateAccountDlg(wxWindow* parent, CVeloxCloudService& service, bool showContinue);

    // Whether the dialog sent the confirmation e-mail again.
    bool Resent() const { return m_resent; }

private:
    void Resend();

    CVeloxCloudService& m_service;
    bool m_resent = false;
};
