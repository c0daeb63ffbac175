/*
 * Lets a blocking job run on a worker thread while the calling thread stays in the progress
 * dialog's modal loop. Run starts the worker, whose last step is to post kJobDone to the dialog;
 * OnJobDone then ends the loop and Run joins the thread. Cancelling only sets the atomic
 * m_cancelled, which the job reads through the thread-local tRunner. s_running is the matching
 * pointer for the user-interface thread, and Run saves and restores it so that runs can nest.
 */
#include "CQzProgressBarCtrl.h"

#include <condition_variable>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

#include <wx/app.h>
#include <wx/thread.h>
#include <wx/toplevel.h>

#include "GUI/CQzDialogHeader.h"
#include "QuitAfterTransfer.h"
#include "VxGuard.h"
#include "VxTableCells.h"
#include "tables/ZevaDoriEntries.h"
#include "ui/MessageEvent.h"

namespace {

const wxEventType kJobDone = vx::fw::MessageEvent::Register("WM_PROGRESS_JOB_DONE");

// The runner whose job the thread runs; none on other threads.
thread_local CQzProgressBarCtrl* tRunner = nullptr;

// Asks the host for its frame when the table and its slot are filled, otherwise takes the
// toolkit's top window; null when neither gives one.
wxWindow* MainWindow()
{
    const HFT host = gZevaDoriHFT.table;
    if (host && host[AVAppGetMainFrameWindow_Internal_Slot])
        if (HWND main = VX_ENTRY(gZevaDoriHFT, AVAppGetMainFrameWindow_Internal)()) return reinterpret_cast<wxWindow*>(main);
    return wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
}

}  // namespace

CQzProgressBarCtrl* CQzProgressBarCtrl::s_running = nullptr;

CQzProgressBarCtrl::~CQzProgressBarCtrl()
{
    // Enabled before the dialog goes, so that the focus has an enabled window to return to.
    EnableOwner();
    if (m_dialog) m_dialog->Destroy();
}

bool CQzProgressBarCtrl::Create(const std::wstring& title, ProgressMode mode, const std::wstring& message,
                                wxWindow* parent, const std::wstring& headerTitle,
                                const std::wstring& headerDescription, const wxBitmap& headerIcon)
{
    // Without a running user interface there is nothing to show a dialog in.
    if (!wxTheApp) return false;
    if (!parent) parent = FrontWindow();
    m_owner = parent ? wxGetTopLevelParent(parent) : nullptr;
    // An owner that is already disabled is left so and not noted, so the destructor does not
    // enable a window that something else disabled.
    if (m_owner && m_owner->IsEnabled()) {
        m_owner->Disable();
        m_ownerDisabled = true;
    }
    m_dialog = new ProgressJobDialog(parent, title, mode, message);
    m_dialog->Bind(vx::fw::MessageEvent::Tag(kJobDone), [this](vx::fw::MessageEvent&) { OnJobDone(); });
    m_dialog->SetCancelHandler([this] { m_cancelled = true; });
    if (!headerTitle.empty() || !headerDescription.empty() || headerIcon.IsOk()) {
        auto* header = new CQzDialogHeader;
        header->AttachToDialog(m_dialog);
        header->MoveDialogControls(m_dialog);
        header->SetTitle(headerTitle);
        header->SetDescription(headerDescription);
        if (headerIcon.IsOk()) header->SetIcon(headerIcon);
    }
    m_dialog->ShowModeless();
    m_dialog->StartAnimation();
    m_dialog->Update();
    return true;
}

void CQzProgressBarCtrl::SetJob(JobProc job, void* data)
{
    m_job = job;
    m_data = data;
}

void CQzProgressBarCtrl::Run()
{
    if (!m_dialog) {
        RunJobGuarded();
        return;
    }
    // Set before the worker starts: OnJobDone clears it, and WaitForJob skips the modal loop when
    // that has already happened. Otherwise the loop could begin after its only end message was
    // gone.
    m_running = true;
    m_cancelled = false;
    m_dialog->EnableCancel(true);
    std::thread worker;
    try {
        worker = std::thread(&CQzProgressBarCtrl::ProgressJobThreadProc, this);
    } catch (const std::system_error&) {
        m_running = false;
        RunJobGuarded();
        return;
    }
    // A call the job sends to this thread may start a second runner inside the modal loop; the
    // first is put back when that one ends.
    CQzProgressBarCtrl* const outer = std::exchange(s_running, this);
    QuitAfterTransfer::Watch(MainWindow());
    WaitForJob();
    QuitAfterTransfer::Unwatch();
    s_running = outer;
    // However the loop ended, Run waits here for the job to return, so the caller may read its
    // data. A std::thread destroyed unjoined would end the program.
    worker.join();
}

void CQzProgressBarCtrl::CancelRunningJob()
{
    if (s_running && s_running->m_dialog) s_running->m_dialog->OnCancel();
}

void CQzProgressBarCtrl::CallOnUiThread(const std::function<void()>& call)
{
    if (wxIsMainThread() || !wxTheApp) {
        call();
        return;
    }
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    std::exception_ptr error;
    ProgressJobDialog* const progress = tRunner ? tRunner->m_dialog : nullptr;
    wxTheApp->CallAfter([&] {
        if (progress) progress->Lower();
        try {
            call();
        } catch (...) {
            error = std::current_exception();
        }
        if (progress) progress->Raise();
        // Held until after notify_one: the waiting job cannot wake and destroy the mutex and the
        // condition variable, which are its locals, while they are still in use here.
        std::lock_guard lock(mutex);
        done = true;
        finished.notify_one();
    });
    std::unique_lock lock(mutex);
    finished.wait(lock, [&] { return done; });
    if (error) std::rethrow_exception(error);
}

bool CQzProgressBarCtrl::JobCancelled() { return tRunner && tRunner->m_cancelled; }

wxWindow* CQzProgressBarCtrl::FrontWindow()
{
    wxWindow* front = nullptr;
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* dialog = dynamic_cast<wxDialog*>(window); dialog && dialog->IsModal() && dialog->IsShown())
            front = dialog;
    return front ? front : MainWindow();
}

void CQzProgressBarCtrl::ProgressJobThreadProc(CQzProgressBarCtrl* runner)
{
    tRunner = runner;
    runner->RunJobGuarded();
    tRunner = nullptr;
    vx::fw::MessageEvent::Post(runner->m_dialog, kJobDone, 0, 0);
}

void CQzProgressBarCtrl::RunJobGuarded()
{
    if (!m_job) return;
    // A job reports its own outcome in its data; what escapes it stops here.
    VX_GUARD_TRY
        m_job(m_data);
    VX_GUARD_SWALLOW("CQzProgressBarCtrl", (void)0)
}

// Modal while the job runs, so that its Cancel answers above a modal window it was opened over;
// other windows keep painting and their timers run.
void CQzProgressBarCtrl::WaitForJob()
{
    if (m_running) m_dialog->ShowModal();
}

void CQzProgressBarCtrl::OnJobDone()
{
    m_running = false;
    if (m_dialog->IsModal()) m_dialog->EndModal(vx::fw::Dialog::IdOk);
}

void CQzProgressBarCtrl::EnableOwner()
{
    if (m_ownerDisabled && m_owner) m_owner->Enable();
    m_ownerDisabled = false;
}
