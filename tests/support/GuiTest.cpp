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
    wxTheApp->Yield(true);
    wxMilliSleep(2);
}

}  // namespace

void GuiTest::SetUpTestSuite()
{
    static bool started = false;
    if (started) return;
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
    wxIdleEvent::SetMode(wxIDLE_PROCESS_SPECIFIED);
    int paints = 0;
    const auto count = [&paints](wxPaintEvent& event) {
        ++paints;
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
    // Inside a yield the toolkit's events wait for the loop that yields.
    if (const wxEventLoopBase* loop = wxEventLoopBase::GetActive(); loop && loop->IsYielding()) return;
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
    EXPECT_TRUE(PumpUntil([&] {
        const wxPoint screen = window->ClientToScreen(client);
        input.MouseMove(screen);
        Settle();
        return inside ? vxtest::ToolkitDisplay::PointerOver(*window, screen) : vxtest::ToolkitDisplay::PointerAt(screen);
    })) << "the pointer did not come over the window: " << name;
}

void GuiTest::PressInNewestWindow(int key)
{
    wxTheApp->CallAfter([key] {
        wxWindow* newest = nullptr;
        for (wxWindow* window : wxTopLevelWindows)
            if (window->IsShown()) newest = window;
        if (newest) PointAt(newest);
        wxUIActionSimulator().Char(key);
    });
}
