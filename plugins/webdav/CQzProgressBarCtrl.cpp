#include "CQzProgressBarCtrl.h"

#include <condition_variable>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/thread.h>
#include <wx/toplevel.h>

#include "GUI/CQzDialogHeader.h"
#include "VxGuard.h"
#include "VxTableCells.h"
#include "tables/ZevaDoriEntries.h"
#include "ui/MessageEvent.h"

namespace {

// The longest the waiting thread sleeps between two looks at its events.
constexpr int kWaitSliceMilliseconds = 50;

const wxEventType kJobDone = vx::fw::MessageEvent::Register("WM_PROGRESS_JOB_DONE");

// The parent's window, else the host's main window, else the application's.
wxWindow* OwnerOf(wxWindow* parent)
{
    if (parent) return wxGetTopLevelParent(parent);
    const HFT host = gZevaDoriHFT.table;
    if (host && host[AVAppGetMainFrameWindow_Internal_Slot])
        if (HWND main = VX_ENTRY(gZevaDoriHFT, AVAppGetMainFrameWindow_Internal)()) return reinterpret_cast<wxWindow*>(main);
    return wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
}

}  // namespace

CQzProgressBarCtrl::~CQzProgressBarCtrl()
{
    EnableOwner();
    if (m_dialog) m_dialog->Destroy();
}

bool CQzProgressBarCtrl::Create(const std::wstring& title, ProgressMode mode, const std::wstring& message,
                                wxWindow* parent, const std::wstring& headerTitle,
                                const std::wstring& headerDescription, const wxBitmap& headerIcon)
{
    // Without a running user interface there is nothing to show a dialog in.
    if (!wxTheApp) return false;
    m_owner = OwnerOf(parent);
    if (m_owner && m_owner->IsEnabled()) {
        m_owner->Disable();
        m_ownerDisabled = true;
    }
    m_dialog = new ProgressJobDialog(parent, title, mode, message);
    m_dialog->Bind(vx::fw::MessageEvent::Tag(kJobDone), [this](vx::fw::MessageEvent&) { m_running = false; });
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
    m_running = true;
    std::thread worker;
    try {
        worker = std::thread(&CQzProgressBarCtrl::ProgressJobThreadProc, this);
    } catch (const std::system_error&) {
        m_running = false;
        RunJobGuarded();
        return;
    }
    WaitForJob();
    worker.join();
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
    wxTheApp->CallAfter([&] {
        try {
            call();
        } catch (...) {
            error = std::current_exception();
        }
        std::lock_guard lock(mutex);
        done = true;
        finished.notify_one();
    });
    std::unique_lock lock(mutex);
    finished.wait(lock, [&] { return done; });
    if (error) std::rethrow_exception(error);
}

void CQzProgressBarCtrl::ProgressJobThreadProc(CQzProgressBarCtrl* runner)
{
    runner->RunJobGuarded();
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

// Handles every event of the thread (other windows keep painting and their timers run) until
// the job's completion has been handled; the thread sleeps while nothing happens.
void CQzProgressBarCtrl::WaitForJob()
{
    wxGUIEventLoop loop;
    wxEventLoopActivator activate(&loop);
    while (m_running) {
        while (m_running && loop.Pending()) loop.Dispatch();
        // What other threads queued (the job's completion, its calls) is handled here too.
        if (m_running && wxTheApp) wxTheApp->ProcessPendingEvents();
        if (m_running) loop.ProcessIdle();
        if (m_running) loop.DispatchTimeout(kWaitSliceMilliseconds);
    }
}

void CQzProgressBarCtrl::EnableOwner()
{
    if (m_ownerDisabled && m_owner) m_owner->Enable();
    m_ownerDisabled = false;
}
