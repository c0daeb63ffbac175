// A nested event loop for drag tracking: runs while a mouse button stays down, dropping other
// input, and hands each new pointer position (in the window's coordinates) to a step.
#pragma once

#include <functional>

#include <wx/mousestate.h>
#include <wx/window.h>

namespace vx::fw {

class TrackingLoop {
public:
    // Returns false to end the tracking early.
    using Step = std::function<bool(const wxPoint& pointer)>;

    explicit TrackingLoop(wxWindow* window, wxMouseButton button = wxMOUSE_BTN_LEFT)
        : m_window(window), m_button(button)
    {
    }

    // Runs until the button is released; returns the pointer's last position.
    wxPoint Run(const Step& step);

    static bool IsTracking() { return Depth() > 0; }

private:
    static int& Depth();

    wxWindow* m_window;
    wxMouseButton m_button;
};

}  // namespace vx::fw
