// The sign-up dialog: name and e-mail address, checked, then sent to the service; an address
// that already has an account switches to the log-in dialog, any other refusal keeps the dialog
// open with the service's message.
#pragma once

#include <wx/textctrl.h>

#include "CAccountDialog.h"

class CVeloxCloudService;

class CSignupDlg : public CAccountDialog {
public:
    static constexpr int kNameId = 1003;
    static constexpr int kEmailId = 1004;
    static constexpr int kLogInLinkId = 1055;
    static constexpr int kStripId = 1132;

    CSignupDlg(wxWindow* parent, CVeloxCloudService& service);

    void OnOK() override;

protected:
    void OnInitDialog() override;

private:
    void AddFeature(int id, const wchar_t* heading, const wchar_t* text);

    CVeloxCloudService& m_service;
    wxTextCtrl* m_name;
    wxTextCtrl* m_email;
};
