// The dialog of one time-stamp server: its name and address and, when the server wants a
// login, the user name and password. It edits the server's cabinet in place on OK. The stored
// password is never shown: the box holds a placeholder, and only a password typed anew is
// enciphered (TimeStampPasswordCipher) and stored.
#pragma once

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "GUI/CQzDialog.h"
#include "GUI/CQzProfileNameValidationCtrl.h"
#include "VxTypes.h"

class CVxTimeStampServerDlg : public CQzDialog {
public:
    static constexpr int kNameId = 1050;
    static constexpr int kUrlId = 1204;
    static constexpr int kLoginId = 1155;
    static constexpr int kUserLabelId = 1393;
    static constexpr int kUserId = 1205;
    static constexpr int kPasswordLabelId = 1394;
    static constexpr int kPasswordId = 1042;
    static constexpr const wchar_t* kPlaceholder = L"\u2022\u2022\u2022\u2022\u2022\u2022\u2022\u2022";

    // `server` stays the caller's.
    CVxTimeStampServerDlg(Cab server, wxWindow* parent);

    void OnOK() override;

protected:
    void OnInitDialog() override;

private:
    void LayOut();
    void ReadServer();
    void UpdateControls();
    void StoreServer();
    void OnLoginClicked();
    void OnPasswordFocus(wxFocusEvent& event);

    Cab m_server;
    CQzProfileNameValidationCtrl* m_name;
    CQzProfileNameValidationCtrl* m_url;
    wxCheckBox* m_login;
    wxStaticText* m_userLabel;
    wxTextCtrl* m_user;
    wxStaticText* m_passwordLabel;
    wxTextCtrl* m_password;
    wxButton* m_ok;
    bool m_passwordEdited = false;
};
