#include "ui/TrackingLoop.h"

#include <wx/evtloop.h>

#include <exception>

#include "ui/InputEventFilter.h"
#include "ui/MouseState.h"

namespace vx::fw {

namespace {

constexpr int PassMilliseconds = 15;

}  // namespace

int& TrackingLoop::Depth()
{
    static int depth = 0;
    return depth;
}

wxPoint TrackingLoop::Run(const Step& step)
{
    wxGUIEventLoop loop;
    wxEventLoopActivator activate(&loop);
    InputEventFilter filter(m_button);
    const bool capture = !m_window->HasCapture();
    if (capture) m_window->CaptureMouse();
    ++Depth();

    // A step that throws ends the tracking; its error reaches the caller once the loop is left.
    std::exception_ptr error;
    auto call = [&step, &error](const wxPoint& pointer) {
        try {
            return step(pointer);
        } catch (...) {
            error = std::current_exception();
            return false;
        }
    };
    wxPoint last = MouseState::PositionIn(m_window);
    bool going = call(last);
    while (going && !filter.ButtonReleased() && MouseState::IsButtonDown(m_button)) {
        loop.DispatchTimeout(PassMilliseconds);
        while (loop.Pending() && !filter.ButtonReleased()) loop.Dispatch();
        const wxPoint pointer = MouseState::PositionIn(m_window);
        if (pointer == last && !m_everyPass) continue;
        last = pointer;
        going = call(pointer);
    }
    // The release may come before the last motion was seen: the final position counts.
    const wxPoint final = MouseState::PositionIn(m_window);
    if (going && final != last) {
        last = final;
        call(final);
    }

    --Depth();
    if (capture && m_window->HasCapture()) m_window->ReleaseMouse();
    if (error) std::rethrow_exception(error);
    return last;
}

}  // namespace vx::fw
