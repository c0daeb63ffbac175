#include "GuiTest.h"

#include <wx/app.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/stopwatch.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include "Pump.h"
#include "ToolkitAssertions.h"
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
    do PumpOnce();
    while (elapsed.Time() < milliseconds);
}

void GuiTest::PointAt(wxWindow* window)
{
    wxUIActionSimulator().MouseMove(window->GetScreenRect().GetPosition() + wxPoint(5, 5));
    Pump();
}

void GuiTest::ClickAt(wxWindow* window, const wxPoint& client)
{
    wxUIActionSimulator input;
    input.MouseMove(window->ClientToScreen(client));
    Pump();
    input.MouseClick();
    Pump();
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
