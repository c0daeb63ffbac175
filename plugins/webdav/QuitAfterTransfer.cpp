/*
 * Hooks the toolkit's event handler while at least one Watch is open and looks for a close request
 * to the main window. OnEvent only queues AskToQuit and passes the event on. After a Yes,
 * AskToQuit cancels the job and starts this object as a repeating timer, whose Notify closes the
 * window once nothing is in the way. All of it shares one instance, made on first use and
 * destroyed by Forget.
 */
#include "QuitAfterTransfer.h"

#include <memory>

#include <wx/app.h>

#include "CQzProgressBarCtrl.h"
#include "Converters/CCT2ASText.h"
#include "OnDemandLibrary.h"
#include "Utilities/QzGuard.h"
#include "WebDavStringIds.h"
#include "WebDavStrings.h"
#include "tables/ZevaDoriEntries.h"

namespace {

constexpr int kLookMilliseconds = 100;

// The toolkit the program already runs on, reached by name: the plug-in builds without its headers.
using EventProc = void (*)(void* event, void* data);
using SetHandlerProc = void (*)(EventProc handler, void* data, void (*notify)(void*));
using WidgetWindowProc = void* (*)(void* widget);

struct Toolkit {
    SetHandlerProc setHandler = nullptr;
    EventProc handle = nullptr;
    WidgetWindowProc windowOf = nullptr;
    bool found = false;
};

const Toolkit& TheToolkit()
{
    // Looked up once. The libraries are static too, so they are kept along with the function
    // pointers taken from them.
    static const Toolkit toolkit = [] {
        static vx::OnDemandLibrary gdk("libgdk-3.so.0"), gtk("libgtk-3.so.0");
        Toolkit t;
        // One missing function leaves found false; Listen then does nothing and the close box
        // behaves as usual.
        t.found = gdk.Resolve("gdk_event_handler_set", t.setHandler) && gtk.Resolve("gtk_main_do_event", t.handle) &&
                  gtk.Resolve("gtk_widget_get_window", t.windowOf);
        return t;
    }();
    return toolkit;
}

// The start every event of the toolkit has: its kind and its window.
struct EventStart {
    int type;
    void* window;
};
constexpr int kDeleteEvent = 0;

std::unique_ptr<QuitAfterTransfer>& TheInstance()
{
    static std::unique_ptr<QuitAfterTransfer> instance;
    return instance;
}

}  // namespace

QuitAfterTransfer& QuitAfterTransfer::Instance()
{
    if (!TheInstance()) TheInstance() = std::make_unique<QuitAfterTransfer>();
    return *TheInstance();
}

void QuitAfterTransfer::Watch(wxWindow* mainWindow)
{
    QuitAfterTransfer& self = Instance();
    // Only the outermost Watch installs the hook. The count rises even without a main window, so
    // that each Unwatch still has its match.
    if (self.m_watches++ > 0 || !mainWindow) return;
    self.m_mainWindow = mainWindow;
    self.Listen(true);
}

void QuitAfterTransfer::Unwatch()
{
    QuitAfterTransfer& self = Instance();
    // Ends the listening only: a timer started by a Yes runs on after the job's last Unwatch, as
    // it must to close the window.
    if (self.m_watches > 0 && --self.m_watches == 0) self.Listen(false);
}

void QuitAfterTransfer::Forget()
{
    if (!TheInstance()) return;
    TheInstance()->Stop();
    // The toolkit holds a pointer to this object as the handler's data, so its own handler is put
    // back before the object is destroyed.
    TheInstance()->Listen(false);
    TheInstance().reset();
}

// Looks at the instance without creating one; true from the Yes until Notify stops the timer.
bool QuitAfterTransfer::Quitting() { return TheInstance() && TheInstance()->IsRunning(); }

void QuitAfterTransfer::Listen(bool on)
{
    const Toolkit& toolkit = TheToolkit();
    if (!toolkit.found || m_listening == on) return;
    // Off, the toolkit's own handler takes every event again, as it set itself at its start.
    if (on)
        toolkit.setHandler(&OnEvent, this, nullptr);
    else
        toolkit.setHandler(toolkit.handle, nullptr, nullptr);
    m_listening = on;
}

void QuitAfterTransfer::OnEvent(void* event, void* data)
{
    auto* self = static_cast<QuitAfterTransfer*>(data);
    const Toolkit& toolkit = TheToolkit();
    const auto& start = *static_cast<const EventStart*>(event);
    // Null once the window is destroyed, as the reference is weak. Comparing the toolkit's windows
    // lets close requests to other windows pass unasked.
    wxWindow* main = self->m_mainWindow;
    // Asked once the toolkit handled the event; it handles it as before.
    if (start.type == kDeleteEvent && main && main->GetHandle() && start.window == toolkit.windowOf(main->GetHandle()) &&
        !self->m_asking && wxTheApp)
        wxTheApp->CallAfter([self] { self->AskToQuit(); });
    toolkit.handle(event, nullptr);
}

void QuitAfterTransfer::AskToQuit()
{
    // The job may have ended between the event and this queued call; then there is nothing to ask.
    if (!CQzProgressBarCtrl::AnyJobRuns()) return;
    m_asking = true;
    // Stays false unless the alert returns 1, so a question that fails counts as a No.
    bool quit = false;
    QZ_LOG_AND_GO_ON("QuitAfterTransfer", "QuitAfterTransfer::AskToQuit", [&] {
        const CCT2ASText message(WebDavLoadString(WebDavStringIds::kCancelAndQuit).c_str());
        AVAlertParams params;
        params.iconType = kAVAlertIconQuestion;
        params.message = message.Get();
        params.buttonSet = kAVAlertButtonsYesNo;
        quit = QZ_CALL(gZevaDoriHFT, AVAlertWithParams_Internal)(&params) == 1;
    });
    m_asking = false;
    if (!quit) return;
    CQzProgressBarCtrl::CancelRunningJob();
    // The cancelled job needs time to end, so the window is not closed here but looked at every
    // 100 milliseconds.
    Start(kLookMilliseconds);
}

void QuitAfterTransfer::Notify()
{
    wxWindow* main = m_mainWindow;
    if (!main) return Stop();
    // Closed from the program's own loop: no job and no dialog is under way.
    if (CQzProgressBarCtrl::AnyJobRuns() || CQzProgressBarCtrl::FrontWindow() != main) return;
    // Stopped before closing, so that a close that is refused or opens a question is not tried
    // again at the next tick.
    Stop();
    main->Close();
}
