/*
 * Drives a real toolkit application from tests by polling: a condition is checked between short
 * yields to the event loop. Clicks and pointer moves build on one path, which waits for the window
 * to be mapped, settles pending events, waits for a fresh frame and only then trusts screen
 * coordinates. Waits that run out are reported as test failures, except in the two helpers that
 * return the result.
 */
#include "GuiTest.h"

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/stopwatch.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include "Pump.h"
#include "ToolkitAssertions.h"
#include "ToolkitDisplay.h"
#include "ui/Application.h"

namespace {

void PumpOnce()
{
    // True makes a nested call return quietly when a yield is already running.
    wxTheApp->Yield(true);
    wxMilliSleep(2);
}

// Inside a yield the toolkit's events wait for the loop that yields.
bool Yielding()
{
    const wxEventLoopBase* loop = wxEventLoopBase::GetActive();
    return loop && loop->IsYielding();
}

}  // namespace

void GuiTest::SetUpTestSuite()
{
    static bool started = false;
    if (started) return;
    // Set before the start is tried, so a failed start is not repeated by the next suite.
    started = true;
    static int argc = 1;
    static char name[] = "vx_gui_test";
    static char* argv[] = {name, nullptr};
    vxtest::FailTestsOnToolkitAssertions();
    vxtest::FailTestsOnToolkitWarnings();
    wxApp::SetInstance(new vx::fw::Application);
    ASSERT_TRUE(wxEntryStart(argc, argv));
    ASSERT_TRUE(wxTheApp->CallOnInit());
    wxLog::SetLogLevel(wxLOG_Warning);
    wxInitAllImageHandlers();
}

bool GuiTest::PumpUntil(const std::function<bool()>& done) { return vxtest::PumpUntil(done, &PumpOnce); }

bool GuiTest::PaintBeforeIdle(wxWindow* window)
{
    // Idle events now go only to windows that ask for them by an extra style; the normal mode must
    // be restored before returning.
    wxIdleEvent::SetMode(wxIDLE_PROCESS_SPECIFIED);
    int paints = 0;
    const auto count = [&paints](wxPaintEvent& event) {
        ++paints;
        // Lets the window's own paint handler run as well.
        event.Skip();
    };
    window->Bind(wxEVT_PAINT, count);
    window->Refresh();
    const bool painted = PumpUntil([&] { return paints > 0; });
    window->Unbind(wxEVT_PAINT, count);
    wxIdleEvent::SetMode(wxIDLE_PROCESS_ALL);
    return painted;
}

void GuiTest::Pump(int milliseconds)
{
    const wxStopWatch elapsed;
    Settle();
    while (elapsed.Time() < milliseconds) PumpOnce();
}

void GuiTest::Settle()
{
    // A nested yield would handle nothing, so the wait below could not succeed.
    if (Yielding()) return;
    vxtest::ToolkitDisplay::Sync();
    EXPECT_TRUE(PumpUntil([] { return !vxtest::ToolkitDisplay::EventsWaiting(); }))
        << "the toolkit did not handle its events";
    // What the events queued in the program itself.
    PumpOnce();
}

void GuiTest::PointAt(wxWindow* window)
{
    wxUIActionSimulator pointer;
    MovePointer(pointer, window, window->ScreenToClient(window->GetScreenRect().GetPosition() + wxPoint(5, 5)));
}

void GuiTest::ClickAt(wxWindow* window, const wxPoint& client)
{
    wxUIActionSimulator input;
    MovePointer(input, window, client);
    input.MouseClick();
    Settle();
}

void GuiTest::MovePointer(wxUIActionSimulator& input, wxWindow* window, const wxPoint& client)
{
    const wxString name = window->GetClassInfo()->GetClassName();
    EXPECT_TRUE(PumpUntil([window] { return vxtest::ToolkitDisplay::Mapped(*window); }))
        << "the window was not mapped: " << name;
    const bool inside = wxRect(window->GetClientSize()).Contains(client);
    // A window still being placed may move away from under a pointer that was sent to it.
    wxPoint screen = PlacedOnScreen(*window, client);
    // Each try aims at the place found last. If the pointer went to (100, 80) and the window is
    // now at (100, 110), the next try goes there; it ends when the place no longer changes.
    EXPECT_TRUE(PumpUntil([&] {
        input.MouseMove(screen);
        const wxPoint now = PlacedOnScreen(*window, client);
        const bool there = now == screen && (inside ? vxtest::ToolkitDisplay::PointerOver(*window, screen)
                                                    : vxtest::ToolkitDisplay::PointerAt(screen));
        screen = now;
        return there;
    })) << "the pointer did not come over the window: " << name;
}

wxPoint GuiTest::PlacedOnScreen(const wxWindow& window, const wxPoint& client)
{
    Settle();
    if (!Yielding()) {
        // Read before asking for layout, so that only a later frame ends the wait.
        const unsigned long drawn = vxtest::ToolkitDisplay::FramesDrawn(window);
        vxtest::ToolkitDisplay::AskForLayout(window);
        EXPECT_TRUE(PumpUntil([&] { return vxtest::ToolkitDisplay::FramesDrawn(window) > drawn; }))
            << "the toolkit drew no frame of the window";
    }
    return window.ClientToScreen(client);
}

void GuiTest::PressInNewestWindow(std::vector<int> keys)
{
    // Queued rather than run now, so the keys can reach a dialog that the current event is about
    // to open. The last shown window in the list is the newest.
    wxTheApp->CallAfter([keys = std::move(keys)] {
        wxWindow* newest = nullptr;
        for (wxWindow* window : wxTopLevelWindows)
            if (window->IsShown()) newest = window;
        if (newest) PointAt(newest);
        wxUIActionSimulator input;
        for (int key : keys) input.Char(key);
    });
}
