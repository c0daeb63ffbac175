// Runs one blocking job (a WebDAV transfer) on a worker thread while the user-interface thread
// keeps handling events under a small progress dialog; the window it belongs to is disabled for
// as long as the dialog exists. While a job runs the dialog is modal, above the window it was
// opened over (an Open dialog included), and its Cancel, Escape or close asks the job to stop:
// the job sees JobCancelled() and returns early. The main window's close box meanwhile asks
// whether to stop the transfer and quit (QuitAfterTransfer). Use on the stack: Create, SetJob, Run (again
// with another job if needed), then let it go. The job must not touch windows: what it needs of
// the user interface (a question to the user) it asks through CallOnUiThread, while it waits.
#pragma once

#include <atomic>
#include <functional>
#include <string>

#include <wx/bitmap.h>
#include <wx/window.h>

#include "ProgressJobDialog.h"

class CQzProgressBarCtrl {
public:
    using JobProc = void (*)(void* data);

    CQzProgressBarCtrl() = default;
    ~CQzProgressBarCtrl();
    CQzProgressBarCtrl(const CQzProgressBarCtrl&) = delete;
    CQzProgressBarCtrl& operator=(const CQzProgressBarCtrl&) = delete;

    // Shows the dialog; the header band appears when any of its three parts is given. Without a
    // parent it goes over the frontmost window of the program.
    bool Create(const std::wstring& title, ProgressMode mode, const std::wstring& message, wxWindow* parent,
                const std::wstring& headerTitle = {}, const std::wstring& headerDescription = {},
                const wxBitmap& headerIcon = wxNullBitmap);
    void SetJob(JobProc job, void* data);
    // Returns once the job has returned; its result is in its data. Without a dialog, or when no
    // thread can be started, the job runs on the calling thread.
    void Run();

    // Its title may change between two runs.
    ProgressJobDialog* Dialog() const { return m_dialog; }

    // From a job: runs the call on the user-interface thread and waits for it (an exception it
    // throws comes back to the job). On the user-interface thread: runs it at once.
    // The progress dialog steps back while the call runs, so that a question comes above it.
    static void CallOnUiThread(const std::function<void()>& call);
    // In a job: whether the user asked it to stop. Always false outside a job's thread.
    static bool JobCancelled();
    // The newest modal dialog the program shows, else its main window: where a window opened
    // for the user belongs.
    static wxWindow* FrontWindow();
    // On the user-interface thread: whether a job runs, and asking the innermost one to stop as
    // its Cancel does.
    static bool AnyJobRuns() { return s_running != nullptr; }
    static void CancelRunningJob();

private:
    static void ProgressJobThreadProc(CQzProgressBarCtrl* runner);
    void RunJobGuarded();
    void WaitForJob();
    void EnableOwner();
    void OnJobDone();

    // The innermost runner whose job runs.
    static CQzProgressBarCtrl* s_running;

    ProgressJobDialog* m_dialog = nullptr;
    wxWindow* m_owner = nullptr;
    bool m_ownerDisabled = false;
    bool m_running = false;
    std::atomic<bool> m_cancelled = false;
    JobProc m_job = nullptr;
    void* m_data = nullptr;
};
