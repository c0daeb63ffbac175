// The log-in dialog: e-mail, password and "remember my password"; checks the fields, then logs in
// through the service and stays open with the service's message when it refuses. A refused
// password is selected again for the next try.
#pragma once

#include <wx/checkbox.h>
#include <wx/textctrl.h>

#include "CAccountDialog.h"

class CVeloxCloudService;

class CLoginDlg : public CAccountDialog {
public:
    static constexpr int kEmailId = 1004;
    static constexpr int kPasswordId = 1005;
    static constexpr int kRememberId = 1020;
    static constexpr int kSignUpLinkId = 1055;
    static constexpr int kStripId = 1057;
    static constexpr int kForgotLinkId = 1059;

    CLoginDlg(wxWindow* parent, CVeloxCloudService& service);

    // A non-null text becomes the message shown when the dialog opens; the mode is always kept
    // (0: an informative message on green).
    void SetMessage(const wchar_t* text, int mode);

    void OnOK() override;

protected:
    void OnInitDialog() override;
    wxColour StripColour() const override;

private:
    void FillFields();
    void ReselectPassword();

    CVeloxCloudService& m_service;
    wxTextCtrl* m_email;
    wxTextCtrl* m_password;
    wxCheckBox* m_remember;
    std::wstring m_message;
    int m_messageMode = 0;
};
