// The pointer and keyboard as they are now, asked of the display server rather than taken
// from queued events (tracking loops poll them).
#pragma once

#include <wx/mousestate.h>
#include <wx/window.h>

namespace vx::fw {

class MouseState {
public:
    static bool IsButtonDown(wxMouseButton button);
    // Any key, the space bar included.
    static bool IsKeyDown(wxKeyCode key) { return wxGetKeyState(key); }
    static bool IsShiftDown() { return wxGetMouseState().ShiftDown(); }
    static bool IsControlDown() { return wxGetMouseState().ControlDown(); }
    static bool IsAltDown() { return wxGetMouseState().AltDown(); }
    static wxPoint ScreenPosition() { return wxGetMousePosition(); }
    static wxPoint PositionIn(const wxWindow* window) { return window->ScreenToClient(wxGetMousePosition()); }
};

}  // namespace vx::fw
