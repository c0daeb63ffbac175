// Asks for the user name and password a WebDAV server wants: which server and realm asks, a line
// saying the last ones were refused, the name proposed, the password hidden.
#pragma once

#include <optional>
#include <string>

#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "DavSignIn.h"
#include "GUI/CQzDialog.h"

class DavSignInDialog : public CQzDialog {
public:
    enum ControlId { kMessageId = 1030, kRefusedId = 1031, kUserId = 1032, kPasswordId = 1033 };

    DavSignInDialog(const DavSignIn::Challenge& challenge, const std::string& user, bool rejected, wxWindow* parent);

    // Shows the dialog over the active window; nothing when the user cancels or there is no
    // user interface.
    static std::optional<DavSignIn::Credentials> Ask(const DavSignIn::Challenge& challenge, const std::string& user,
                                                     bool rejected);

    void OnOK() override;

protected:
    void OnDialogShown() override;

private:
    wxTextCtrl* m_user;
    wxTextCtrl* m_password;
    DavSignIn::Credentials m_credentials;
};
