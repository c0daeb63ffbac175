/*
 * Drives a workflow from start to end as a chain of steps, each of which can stop it: account,
 * file, status, upload. Run marks the current kind and contains failures, Steps owns the temporary
 * copy, and Send does the part that talks to the service. Dialogs are shared with request threads
 * through slots guarded by one lock, so each is published before its request is sent and withdrawn
 * before it is destroyed.
 */
#include "CloudWorkflow.h"

#include <chrono>
#include <thread>

#include <wx/evtloop.h>

#include "CloudStringIds.h"
#include "CToXProgressDlg.h"
#include "CToXSuccessDlg.h"
#include "CToXUploadDlg.h"
#include "cloud/Common/CVeloxCloudService.h"
#include "cloud/Common/CloudForm.h"
#include "cloud/Common/CloudLogSource.h"
#include "CloudHost.h"
#include "CloudPlugInUi.h"
#include "CloudUploadFile.h"
#include "Utilities/QzGuard.h"

namespace {

// Windows paint; the user's input, and the program's own queued events, wait.
void YieldForAllButInput()
{
    constexpr long kAllButInput = wxEVT_CATEGORY_ALL & ~wxEVT_CATEGORY_USER_INPUT;
    if (wxEventLoopBase* active = wxEventLoopBase::GetActive()) {
        active->YieldFor(kAllButInput);
        return;
    }
    // Without an active loop there is nothing to yield on, so a temporary one is made active for
    // this single pass.
    wxGUIEventLoop loop;
    wxEventLoopActivator activate(&loop);
    loop.YieldFor(kAllButInput);
}

// Publishes a dialog to the request threads for as long as the object lives.
class Published {
public:
    Published(CloudWorkflowDialogs& dialogs, CloudWorkflowWindow* CloudWorkflowDialogs::*slot, CloudWorkflowWindow* dialog)
        : m_dialogs(dialogs), m_slot(slot)
    {
        std::lock_guard lock(m_dialogs.lock);
        m_dialogs.*m_slot = dialog;
    }
    ~Published()
    {
        // Waits for a thread that holds the lock while it uses the dialog; after this the slot no
        // longer leads to it.
        std::lock_guard lock(m_dialogs.lock);
        m_dialogs.*m_slot = nullptr;
    }
    Published(const Published&) = delete;
    Published& operator=(const Published&) = delete;

private:
    CloudWorkflowDialogs& m_dialogs;
    CloudWorkflowWindow* CloudWorkflowDialogs::*m_slot;
};

}  // namespace

void CloudWorkflow::Run(CloudWorkflowKind kind)
{
    QZ_LOG_AND_GO_ON(kCloudServiceLogSource, "CVeloxCloudService::StartGeneralWorkFlow", [&] {
        // Leaves only the guarded body, so the reset below still runs, as it does after a failure.
        if (kind == kCloudNoWorkflow || !CloudActiveDoc()) return;
        m_service.SetCurrentWorkflow(kind);
        Steps(kind);
    });
    m_service.SetCurrentWorkflow(kCloudNoWorkflow);
}

bool CloudWorkflow::Steps(CloudWorkflowKind kind)
{
    if (!HasAccount()) return false;
    std::wstring localPath;
    bool madeCopy = false;
    const int message = CloudUploadFile::Prepare(CloudActiveDoc(), localPath, madeCopy);
    if (message) m_service.ProcessErrorMessage(false, static_cast<CloudRequestKind>(0), message, nullptr);
    // A refused file skips Send but not the removal below, because Prepare may refuse a copy it
    // has already made.
    const bool uploaded = !message && Send(kind, localPath);
    // The transfer has let go of the file by now (a cancelled one reads what it opened).
    if (madeCopy) CloudUploadFile::RemoveCopy(localPath);
    return uploaded;
}

bool CloudWorkflow::Send(CloudWorkflowKind kind, const std::wstring& localPath)
{
    // An account state that passed HasAccount does not prove that an e-mail address is known, and
    // the status request needs one.
    if (m_service.GetEmail().empty() && !m_ui.LogIn(kCloudStartWithSignUp, L"", false)) return false;
    if (!AskStatus(kind)) return false;
    const std::wstring& type = m_service.GetAccountType();
    // An unverified account of type "None" or "UNVERIFIED" goes straight to the upload; with any
    // other type, an empty one included, the password is asked for first.
    if (m_service.GetAccountState() == kCloudUnverified && type != L"None" && type != L"UNVERIFIED" &&
        !m_ui.LogIn(kCloudStartWithLogin, m_ui.String(CloudStringIds::kEnterPassword), false))
        return false;
    Upload(kind, localPath);
    // Says that the upload was run, not that it succeeded; its outcome stays in the dialogs.
    return true;
}

bool CloudWorkflow::HasAccount()
{
    switch (m_service.GetAccountState()) {
    case kCloudNoAccount: return m_ui.LogIn(kCloudStartWithSignUp, L"", false);
    case kCloudUnverified: return m_service.ShowActivateAccountDialog(true);
    default: return true;
    }
}

// Each round builds a new dialog and sends a new request, so after a renewed login the form
// carries the e-mail address known then. Every result other than IdOk and kCloudRelogin ends the
// workflow.
bool CloudWorkflow::AskStatus(CloudWorkflowKind kind)
{
    const bool shown = CloudGetPreference("kVCPShowConvertToWordDlg", true);
    for (;;) {
        CToXUploadDlg dialog(CloudMainFrame(), kind, m_service);
        if (shown) dialog.WillRun();
        // Declared after the dialog and so destroyed before it, also on each return and each new
        // round.
        const Published published(m_service.WorkflowDialogs(), &CloudWorkflowDialogs::upload, &dialog);
        // The dialog exists before the request, so an instant reply finds it.
        std::wstring form;
        AppendQueryParam(L"username", m_service.GetEmail(), form);
        m_service.SendRequest(true, kCloudUserStatus, form);
        const int result = RunUploadDialog(dialog, shown);
        if (result == vx::fw::Dialog::IdOk) return true;
        if (result != kCloudRelogin || !m_ui.LogIn(kCloudStartWithLogin, L"", false)) return false;
    }
}

int CloudWorkflow::RunUploadDialog(CToXUploadDlg& dialog, bool shown)
{
    if (shown) return dialog.RunModal();
    int workflows = kCloudStatusWaiting;
    for (;;) {
        bool known = false;
        {
            // Both values are read under one lock, so they belong to the same moment.
            std::lock_guard lock(m_service.WorkflowDialogs().lock);
            workflows = dialog.Workflows();
            known = dialog.StatusKnown();
        }
        if (known) break;
        // A request that could not start never answers.
        if (!m_service.IsBusy()) {
            // The answer may arrive between the read above and the end of the request, so look
            // again before giving up; if it is known now, the next round picks it up.
            std::lock_guard lock(m_service.WorkflowDialogs().lock);
            if (!dialog.StatusKnown()) return vx::fw::Dialog::IdCancel;
        }
        // The answer comes on the request's thread; until then nothing can close or quit under
        // the workflow.
        YieldForAllButInput();
        std::this_thread::sleep_for(std::chrono::milliseconds(kPollMs));
    }
    // With 0 the hidden dialog is shown after all to tell the user, and however it is closed the
    // upload does not follow.
    if (workflows == 0) {
        dialog.ShowStatus(0);
        dialog.RunModal();
        return vx::fw::Dialog::IdCancel;
    }
    // 3 and -1 go on to the upload, -2 cancels.
    return workflows > 0 || workflows == -1 ? vx::fw::Dialog::IdOk : vx::fw::Dialog::IdCancel;
}

void CloudWorkflow::Upload(CloudWorkflowKind kind, const std::wstring& localPath)
{
    CToXProgressDlg progress(CloudMainFrame(), kind);
    CToXSuccessDlg success(CloudMainFrame(), kind);
    progress.SetFileName(localPath);
    // Must come before the request: an end command posted before RunModal then waits in the queue
    // and closes the dialog once it runs.
    progress.WillRun();
    int result = vx::fw::Dialog::IdCancel;
    {
        const Published publishedProgress(m_service.WorkflowDialogs(), &CloudWorkflowDialogs::progress, &progress);
        const Published publishedSuccess(m_service.WorkflowDialogs(), &CloudWorkflowDialogs::success, &success);
        m_service.SendRequest(true, kCloudUpload, localPath);
        result = progress.RunModal();
    }
    // Runs only after the block has withdrawn both dialogs, so request threads can't reach this
    // one through its slot while the user looks at it.
    if (result == vx::fw::Dialog::IdOk) success.RunModal();
}
