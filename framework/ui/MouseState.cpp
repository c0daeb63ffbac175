/*
 * Polls the current state of one mouse button; buttons other than left, middle and right read as
 * not pressed.
 */
#include "ui/MouseState.h"

#include <wx/utils.h>

namespace vx::fw {

bool MouseState::IsButtonDown(wxMouseButton button)
{
    const wxMouseState state = wxGetMouseState();
    switch (button) {
    case wxMOUSE_BTN_LEFT: return state.LeftIsDown();
    case wxMOUSE_BTN_MIDDLE: return state.MiddleIsDown();
    case wxMOUSE_BTN_RIGHT: return state.RightIsDown();
    default: return false;
    }
}

}  // namespace vx::fw
