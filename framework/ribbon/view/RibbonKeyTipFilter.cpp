/*
 * Sees key events before wxWidgets dispatches them and turns a lone Alt press and release into a
 * key tip toggle. Key-downs arm or disarm the filter, and an Alt key-up that finds it armed
 * toggles the tips. While tips are shown, other key-downs in the frame go to the window and stop
 * there.
 */
#include "RibbonKeyTipFilter.h"

#include <wx/app.h>
#include <wx/event.h>
#include <wx/toplevel.h>

#include "RibbonBarWindow.h"

namespace vx::ribbon {

RibbonKeyTipFilter::RibbonKeyTipFilter(RibbonBarWindow& window) : window_(window) { wxEvtHandler::AddFilter(this); }

RibbonKeyTipFilter::~RibbonKeyTipFilter() { wxEvtHandler::RemoveFilter(this); }

bool RibbonKeyTipFilter::InRibbonFrame(const wxEvent& event) const
{
    auto* source = wxDynamicCast(event.GetEventObject(), wxWindow);
    return source && wxGetTopLevelParent(source) == wxGetTopLevelParent(&window_);
}

int RibbonKeyTipFilter::FilterEvent(wxEvent& event)
{
    const wxEventType type = event.GetEventType();
    if ((type != wxEVT_KEY_DOWN && type != wxEVT_KEY_UP) || !InRibbonFrame(event)) return Event_Skip;
    const auto& key = static_cast<const wxKeyEvent&>(event);
    if (type == wxEVT_KEY_UP) {
        if (key.GetKeyCode() != WXK_ALT || !armed_) return Event_Skip;
        armed_ = false;
        window_.ToggleKeyTips();
        return Event_Processed;
    }
    // Rewritten on each key-down, so Alt followed by F clears it and the later Alt release toggles
    // nothing.
    armed_ = key.GetKeyCode() == WXK_ALT && !key.ControlDown() && !key.ShiftDown();
    if (!window_.AreKeyTipsShown() || armed_) return Event_Skip;
    window_.OnKeyTipKey(key.GetKeyCode(), key.GetUnicodeKey());
    return Event_Processed;
}

}  // namespace vx::ribbon
