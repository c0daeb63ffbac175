#include "ui/MessagePump.h"

#include <wx/app.h>
#include <wx/eventfilter.h>
#include <wx/evtloop.h>
#include <wx/window.h>

namespace vx::fw {

namespace {

bool IsInput(const wxEvent& event)
{
    return event.IsKindOf(wxCLASSINFO(wxKeyEvent)) || event.IsKindOf(wxCLASSINFO(wxMouseEvent));
}

// Drops keyboard and mouse input, noting whether Escape went down.
class EscapeWatch : public wxEventFilter {
public:
    EscapeWatch() { wxEvtHandler::AddFilter(this); }
    ~EscapeWatch() override { wxEvtHandler::RemoveFilter(this); }

    int FilterEvent(wxEvent& event) override
    {
        if (event.GetEventType() == wxEVT_KEY_DOWN || event.GetEventType() == wxEVT_CHAR_HOOK)
            escape = escape || static_cast<wxKeyEvent&>(event).GetKeyCode() == WXK_ESCAPE;
        return IsInput(event) ? Event_Processed : Event_Skip;
    }
    bool escape = false;
};

// Lets through the input of one window and its children; keys only without Ctrl or Alt.
class WindowInputFilter : public wxEventFilter {
public:
    explicit WindowInputFilter(wxWindow* window) : m_window(window) { wxEvtHandler::AddFilter(this); }
    ~WindowInputFilter() override { wxEvtHandler::RemoveFilter(this); }

    int FilterEvent(wxEvent& event) override
    {
        if (!IsInput(event)) return Event_Skip;
        auto* target = dynamic_cast<wxWindow*>(event.GetEventObject());
        bool ours = target && (target == m_window || target->GetParent() == m_window);
        if (ours && event.IsKindOf(wxCLASSINFO(wxKeyEvent))) {
            const auto& key = static_cast<const wxKeyEvent&>(event);
            ours = !key.ControlDown() && !key.AltDown() && !key.RawControlDown();
        }
        return ours ? Event_Skip : Event_Processed;
    }

private:
    wxWindow* m_window;
};

// Clears the running flag on every way out.
class RunningScope {
public:
    explicit RunningScope(bool& flag) : m_flag(flag) { m_flag = true; }
    ~RunningScope() { m_flag = false; }

private:
    bool& m_flag;
};

bool HasFocusWithin(wxWindow* window)
{
    for (wxWindow* focus = wxWindow::FindFocus(); focus; focus = focus->GetParent())
        if (focus == window) return true;
    return false;
}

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

void MessagePump::PumpWindow(wxWindow* window)
{
    if (Running() || !wxTheApp) return;
    RunningScope scope(Running());
    // The keys typed into another window (the next presses of a find next among them) wait for it
    // instead of being dropped.
    if (!HasFocusWithin(window)) {
        YieldFor(wxEVT_CATEGORY_UI);
        return;
    }
    WindowInputFilter filter(window);
    YieldFor(wxEVT_CATEGORY_UI | wxEVT_CATEGORY_USER_INPUT);
}

}  // namespace vx::fw
