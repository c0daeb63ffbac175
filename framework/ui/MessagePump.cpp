#include "ui/MessagePump.h"

#include <wx/app.h>
#include <wx/eventfilter.h>
#include <wx/evtloop.h>

namespace vx::fw {

namespace {

// Drops keyboard and mouse input, noting whether Escape went down.
class EscapeWatch : public wxEventFilter {
public:
    EscapeWatch() { wxEvtHandler::AddFilter(this); }
    ~EscapeWatch() override { wxEvtHandler::RemoveFilter(this); }

    int FilterEvent(wxEvent& event) override
    {
        if (event.GetEventType() == wxEVT_KEY_DOWN || event.GetEventType() == wxEVT_CHAR_HOOK)
            escape = escape || static_cast<wxKeyEvent&>(event).GetKeyCode() == WXK_ESCAPE;
        const bool input = event.IsKindOf(wxCLASSINFO(wxKeyEvent)) || event.IsKindOf(wxCLASSINFO(wxMouseEvent));
        return input ? Event_Processed : Event_Skip;
    }
    bool escape = false;
};

// Clears the running flag on every way out.
class RunningScope {
public:
    explicit RunningScope(bool& flag) : m_flag(flag) { m_flag = true; }
    ~RunningScope() { m_flag = false; }

private:
    bool& m_flag;
};

void YieldFor(long categories)
{
    wxEventLoopGuarantor loop;
    wxEventLoopBase::GetActive()->YieldFor(categories);
}

}  // namespace

bool& MessagePump::Running()
{
    static bool running = false;
    return running;
}

void MessagePump::PumpPaint()
{
    if (Running() || !wxTheApp) return;
    RunningScope scope(Running());
    YieldFor(wxEVT_CATEGORY_UI);
}

bool MessagePump::PumpEscape()
{
    if (Running() || !wxTheApp) return false;
    RunningScope scope(Running());
    EscapeWatch watch;
    YieldFor(wxEVT_CATEGORY_UI | wxEVT_CATEGORY_USER_INPUT);
    return watch.escape;
}

}  // namespace vx::fw
