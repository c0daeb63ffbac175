// A nested event loop for drag tracking: runs while a mouse button stays down, dropping other
// input, and hands each new pointer position (in the window's coordinates) to a step, or with
// SetEveryPass the position of every pass (a pointer held outside a window scrolls it).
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

    void SetEveryPass(bool everyPass) { m_everyPass = everyPass; }

    // Runs until the button is released; returns the pointer's last position. An error of the
    // step ends the loop and is thrown again once the loop has let the pointer go.
    wxPoint Run(const Step& step);

    static bool IsTracking() { return Depth() > 0; }

private:
    static int& Depth();

    wxWindow* m_window;
    wxMouseButton m_button;
    bool m_everyPass = false;
};

}  // namespace vx::fw
