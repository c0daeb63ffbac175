// While installed, drops mouse and keyboard input to every window except paint-related
// events and the release of the tracked button, which it records. Other events (timers,
// paint, size) pass.
#pragma once

#include <wx/event.h>
#include <wx/eventfilter.h>
#include <wx/mousestate.h>

namespace vx::fw {

class InputEventFilter : public wxEventFilter {
public:
    explicit InputEventFilter(wxMouseButton button = wxMOUSE_BTN_LEFT);
    ~InputEventFilter() override;

    int FilterEvent(wxEvent& event) override;
    bool ButtonReleased() const { return m_released; }

private:
    wxEventType m_releaseType;
    bool m_released = false;
};

}  // namespace vx::fw
