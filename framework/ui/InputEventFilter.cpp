/*
 * Swallows input for as long as the object lives, by registering itself with wx's global event
 * filters. The tracked button's release sets a flag that stays set, for the owner to poll.
 */
#include "ui/InputEventFilter.h"

#include <wx/event.h>

namespace vx::fw {

namespace {

wxEventType ReleaseOf(wxMouseButton button)
{
    if (button == wxMOUSE_BTN_RIGHT) return wxEVT_RIGHT_UP;
    if (button == wxMOUSE_BTN_MIDDLE) return wxEVT_MIDDLE_UP;
    return wxEVT_LEFT_UP;
}

bool IsInput(const wxEvent& event)
{
    // A context menu event belongs to neither class, so it is matched by type.
    return event.IsKindOf(wxCLASSINFO(wxMouseEvent)) || event.IsKindOf(wxCLASSINFO(wxKeyEvent)) ||
           event.GetEventType() == wxEVT_CONTEXT_MENU || event.GetEventType() == wxEVT_MOUSEWHEEL;
}

}  // namespace

InputEventFilter::InputEventFilter(wxMouseButton button) : m_releaseType(ReleaseOf(button))
{
    wxEvtHandler::AddFilter(this);
}

InputEventFilter::~InputEventFilter() { wxEvtHandler::RemoveFilter(this); }

int InputEventFilter::FilterEvent(wxEvent& event)
{
    // Tested before IsInput, which would match the release as a mouse event and swallow it.
    if (event.GetEventType() == m_releaseType) {
        m_released = true;
        return Event_Skip;
    }
    return IsInput(event) ? Event_Processed : Event_Skip;
}

}  // namespace vx::fw
