// The main window's close box while a transfer runs. The toolkit drops a close request to the
// main window while the transfer's progress window is modal, so the request is heard before the
// toolkit sees it: the user is asked whether to stop the transfer and quit; Yes asks the running
// job to stop and closes the main window once no job runs and no dialog waits for an answer any
// more.
#pragma once

#include <wx/timer.h>
#include <wx/weakref.h>
#include <wx/window.h>

class QuitAfterTransfer : public wxTimer {
public:
    // While a job runs: listens for the main window's close box (calls nest).
    static void Watch(wxWindow* mainWindow);
    static void Unwatch();
    // At unload: nothing is listened for or waited for any more.
    static void Forget();
    // The user stopped a transfer to quit: a dialog that waited for it ends too.
    static bool Quitting();

    void Notify() override;

private:
    static QuitAfterTransfer& Instance();
    // Sees each of the toolkit's events before the toolkit handles it as it always does.
    static void OnEvent(void* event, void* self);
    void Listen(bool on);
    void AskToQuit();

    wxWeakRef<wxWindow> m_mainWindow;
    int m_watches = 0;
    bool m_listening = false;
    bool m_asking = false;
};
