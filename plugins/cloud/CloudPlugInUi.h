// The plug-in's side of what the cloud service asks of the user interface: the account button on
// the ribbon's tab row, the log-in and sign-up dialogs while they are shown, the error dialog,
// the log-in loop and the activation dialog.
#pragma once

#include <string>

#include "cloud/Common/CloudServiceUi.h"
#include "tables/RibbonRecords.h"

class CVeloxCloudService;
class CAccountDialog;

class CloudPlugInUi : public CloudServiceUi {
public:
    void SetService(CVeloxCloudService* service) { m_service = service; }

    std::wstring String(int id) override;
    void SetAccountButton(const std::wstring& name, CloudAccountIcon icon) override;
    bool ShowInAccountDialog(const std::wstring& text) override;
    void ShowErrorDialog(const std::wstring& text, CloudWorkflowKind workflow) override;
    bool LogIn(CloudLogInStart start, const std::wstring& message, bool passwordMode) override;
    int RunActivateAccountDialog(bool showContinue, bool& resent) override;

    // The tab-row button the service names the account on; null when the ribbon has none.
    void SetAccountButtonElement(AVRibbonElement button) { m_accountButton = button; }
    AVRibbonElement AccountButtonElement() const { return m_accountButton; }
    // The account button's highlight follows a mouse position the host compares with the button.
    void HighlightAccountButton(int x, int y);
    // What the account button shows now.
    const std::wstring& AccountButtonText() const { return m_accountText; }
    CloudAccountIcon AccountButtonIcon() const { return m_accountIcon; }

    // The log-in or sign-up dialog while the log-in loop shows it (null otherwise).
    void SetLoginDialog(CAccountDialog* dialog) { m_loginDialog = dialog; }
    void SetSignupDialog(CAccountDialog* dialog) { m_signupDialog = dialog; }

private:
    CVeloxCloudService* m_service = nullptr;
    AVRibbonElement m_accountButton = nullptr;
    std::wstring m_accountText;
    CloudAccountIcon m_accountIcon = kCloudIconAccount;
    CAccountDialog* m_loginDialog = nullptr;
    CAccountDialog* m_signupDialog = nullptr;
};
