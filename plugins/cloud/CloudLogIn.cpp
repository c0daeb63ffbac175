/*
 * Runs the log-in and sign-up dialogs as a loop in which each result decides the next step: OK
 * ends it with success, Cancel puts an account state back and ends it, and any other result opens
 * the other dialog. An error raised inside the loop is logged and the function answers false.
 */
#include "CloudLogIn.h"

#include "CLoginDlg.h"
#include "CSignupDlg.h"
#include "cloud/Common/CVeloxCloudService.h"
#include "CloudHost.h"
#include "CloudPlugInUi.h"
#include "Utilities/QzGuard.h"

namespace {

// The line support reports name for a failed log-in loop.
constexpr int kLogInLine = 243;

}  // namespace

bool CloudLogIn(CVeloxCloudService& service, CloudPlugInUi& ui, bool logInFirst, const std::wstring& message,
                int messageMode)
{
    bool done = false;
    QzLogAndGoOn("CloudLogIn", "LogIn", kLogInLine, [&] {
        CloudAccountState saved = service.GetAccountState();
        CSignupDlg signUp(CloudMainFrame(), service);
        CLoginDlg logIn(CloudMainFrame(), service);
        // Names the dialog to be treated as shown last, so true makes the log-in dialog open
        // first.
        bool lastWasSignUp = logInFirst;
        // Must be neither IdOk nor IdCancel, or no dialog would open.
        int result = 0;
        for (;;) {
            if (result == vx::fw::Dialog::IdOk) {
                done = true;
                return;
            }
            if (result == vx::fw::Dialog::IdCancel) {
                service.SetAccountState(saved);
                return;
            }
            if (!lastWasSignUp) {
                ui.SetSignupDialog(&signUp);
                result = signUp.DoModal();
                ui.SetSignupDialog(nullptr);
                lastWasSignUp = true;
                if (result == vx::fw::Dialog::IdOk) {
                    // The sign-up has made an account, so giving up at the activation restores the
                    // unverified state, not the state from before the loop.
                    saved = kCloudUnverified;
                    const bool ok = service.ShowActivateAccountDialog(service.GetCurrentWorkflow() != kCloudNoWorkflow);
                    result = ok ? vx::fw::Dialog::IdOk : vx::fw::Dialog::IdCancel;
                }
            } else {
                logIn.SetMessage(message.c_str(), messageMode);
                ui.SetLoginDialog(&logIn);
                result = logIn.DoModal();
                ui.SetLoginDialog(nullptr);
                lastWasSignUp = false;
            }
        }
    });
    return done;
}
