// What the cloud service asks of the plug-in's user interface. The service calls it on the
// user-interface thread only; the plug-in's windows implement it.
#pragma once

#include <string>

#include "CloudTypes.h"

class CloudServiceUi {
public:
    virtual ~CloudServiceUi() = default;

    // Message id of the plug-in's string table.
    virtual std::wstring String(int id) = 0;
    // The ribbon's account button: the name, and the picture beside it.
    virtual void SetAccountButton(const std::wstring& name, CloudAccountIcon icon) = 0;
    // Shows the text inside the log-in dialog when it is open, else inside the sign-up dialog
    // when that is open; false when neither is.
    virtual bool ShowInAccountDialog(const std::wstring& text) = 0;
    // The error dialog of the workflow.
    virtual void ShowErrorDialog(const std::wstring& text, CloudWorkflowKind workflow) = 0;
    // The log-in loop of the log-in and sign-up dialogs; true when an account is signed in.
    virtual bool LogIn(CloudLogInStart start, const std::wstring& message, bool passwordMode) = 0;
    // The account-activation dialog: OK, kCloudActivateResendFailed, kCloudActivateContinue or
    // another result; resent tells whether it sent the confirmation e-mail again.
    virtual int RunActivateAccountDialog(bool showContinue, bool& resent) = 0;
};
