/*
 * Carries out the cloud service's requests on screen: it updates the account button through the
 * host and opens the dialogs over the main window. The service and the button are borrowed
 * pointers that may be null, and the requests that need one then do nothing or report failure. The
 * log-in loop registers its open dialog here, so that a message from the service can appear inside
 * it.
 */
#include "CloudPlugInUi.h"

#include "CAccountDialog.h"
#include "CActivateAccountDlg.h"
#include "CErrorDlg.h"
#include "cloud/Common/CVeloxCloudService.h"
#include "CloudHost.h"
#include "CloudImages.h"
#include "CloudLogIn.h"
#include "CloudStrings.h"
#include "Converters/CCT2ASText.h"
#include "Utilities/QzGuard.h"
#include "tables/ZevaDoriEntries.h"

std::wstring CloudPlugInUi::String(int id) { return CloudLoadString(id); }

void CloudPlugInUi::SetAccountButton(const std::wstring& name, CloudAccountIcon icon)
{
    // Kept before the button is tested, so the accessors answer even when the ribbon has no
    // account button.
    m_accountText = name;
    m_accountIcon = icon;
    if (!m_accountButton) return;
    QZ_LOG_AND_GO_ON("CloudPlugInUi", "CVeloxCloudService::UpdateAccount", [&] {
        const CCT2ASText text(name.c_str());
        // The host has no icon made of the avatar's pixels: the account's picture stands for it.
        const int picture = icon == kCloudIconAvatar ? kCloudIconAccount : icon;
        // Icon values other than none and avatar serve directly as picture ids.
        AVRibbonIcon shown = picture == kCloudIconNone ? nullptr : CloudRibbonIcon(picture, kCloudAccountIconSize);
        QZ_CALL(gZevaDoriHFT, AVRibbonTabButtonSetTextWithASText_Internal)(m_accountButton, text.Get(), shown);
    });
}

void CloudPlugInUi::HighlightAccountButton(int x, int y)
{
    if (!m_accountButton) return;
    QZ_LOG_AND_GO_ON("CloudPlugInUi", "CloudPlugInUi::HighlightAccountButton", [&] {
        QZ_CALL(gZevaDoriHFT, AVRibbonTabButtonUpdateHighlight_Internal)(m_accountButton, x, y);
    });
}

bool CloudPlugInUi::ShowInAccountDialog(const std::wstring& text)
{
    // The log-in loop sets one of the two at a time; false tells the caller that no dialog took
    // the message.
    CAccountDialog* dialog = m_loginDialog ? m_loginDialog : m_signupDialog;
    if (!dialog) return false;
    dialog->ShowMessage(text);
    return true;
}

void CloudPlugInUi::ShowErrorDialog(const std::wstring& text, CloudWorkflowKind workflow)
{
    CErrorDlg dialog(CloudMainFrame(), workflow, text);
    dialog.RunModal();
}

bool CloudPlugInUi::LogIn(CloudLogInStart start, const std::wstring& message, bool passwordMode)
{
    return m_service && CloudLogIn(*m_service, *this, start == kCloudStartWithLogin, message, passwordMode ? 1 : 0);
}

int CloudPlugInUi::RunActivateAccountDialog(bool showContinue, bool& resent)
{
    // Without a service this counts as a cancel and resent keeps the caller's value, so the caller
    // must set it beforehand.
    if (!m_service) return vx::fw::Dialog::IdCancel;
    CActivateAccountDlg dialog(CloudMainFrame(), *m_service, showContinue);
    const int result = dialog.DoModal();
    resent = dialog.Resent();
    return result;
}
