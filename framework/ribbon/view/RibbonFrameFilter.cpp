#include "RibbonFrameFilter.h"

#include <wx/event.h>
#include <wx/toplevel.h>

#include "RibbonBarWindow.h"

namespace vx::ribbon {

RibbonFrameFilter::RibbonFrameFilter(RibbonBarWindow& window) : m_window(window) { wxEvtHandler::AddFilter(this); }

RibbonFrameFilter::~RibbonFrameFilter() { wxEvtHandler::RemoveFilter(this); }

bool RibbonFrameFilter::InRibbonFrame(const wxEvent& event) const
{
    auto* source = wxDynamicCast(event.GetEventObject(), wxWindow);
    return source && wxGetTopLevelParent(source) == wxGetTopLevelParent(&m_window);
}

bool RibbonFrameFilter::InRibbon(const wxEvent& event) const
{
    for (auto* w = wxDynamicCast(event.GetEventObject(), wxWindow); w; w = w->GetParent())
        if (w == &m_window) return true;
    return false;
}

int RibbonFrameFilter::FilterEvent(wxEvent& event)
{
    const wxEventType type = event.GetEventType();
    if (type == wxEVT_LEFT_DOWN || type == wxEVT_RIGHT_DOWN) {
        if (InRibbonFrame(event) && !InRibbon(event)) m_window.CloseTransientState();
        return Event_Skip;
    }
    // What the ribbon has open stays where it was put; it must not float apart from the frame.
    if (type == wxEVT_MOVE && event.GetEventObject() == wxGetTopLevelParent(&m_window)) {
        m_window.CloseTransientState();
        return Event_Skip;
    }
    // Nor may a menu opened by keys stay over the windows the user turned to. (A dropped tab
    // stays: the focus goes into its fields, which leaves the frame.)
    if (type == wxEVT_ACTIVATE && !static_cast<const wxActivateEvent&>(event).GetActive() &&
        event.GetEventObject() == wxGetTopLevelParent(&m_window) && m_window.AreKeyTipsShown()) {
        m_window.ToggleKeyTips();
        return Event_Skip;
    }
    if (type == wxEVT_CHAR_HOOK) {
        OnKeyPressed(static_cast<const wxKeyEvent&>(event));
        return Event_Skip;
    }
    if (type != wxEVT_KEY_DOWN && type != wxEVT_KEY_UP) return Event_Skip;
    // A ribbon out of sight (behind the File view, in full screen) shows no key tips to take keys.
    return InRibbonFrame(event) && m_window.IsShownOnScreen() ? FilterKey(event) : Event_Skip;
}

// Every press comes here first, also one a shortcut then takes (it reaches no window): a key
// pressed with Alt makes a chord, which neither shows key tips at Alt's release nor leaves them up.
void RibbonFrameFilter::OnKeyPressed(const wxKeyEvent& key)
{
    if (key.GetKeyCode() == WXK_ALT) return;
    m_armed = false;
    if (key.AltDown() && InRibbonFrame(key) && m_window.AreKeyTipsShown()) m_window.ToggleKeyTips();
}

int RibbonFrameFilter::FilterKey(wxEvent& event)
{
    const auto& key = static_cast<const wxKeyEvent&>(event);
    if (event.GetEventType() == wxEVT_KEY_UP) {
        if (key.GetKeyCode() != WXK_ALT || !m_armed) return Event_Skip;
        m_armed = false;
        m_window.ToggleKeyTips();
        return Event_Processed;
    }
    m_armed = key.GetKeyCode() == WXK_ALT && !key.ControlDown() && !key.ShiftDown();
    if (!m_window.AreKeyTipsShown() || m_armed) return Event_Skip;
    m_window.OnKeyTipKey(key.GetKeyCode(), key.GetUnicodeKey());
    return Event_Processed;
}

}  // namespace vx::ribbon
