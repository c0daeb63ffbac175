#include "MainFrameIdleTimers.h"

#include "HostApplication.h"
#include "ui/MouseState.h"

MainFrameIdleTimers::MainFrameIdleTimers(vx::fw::MainFrame& frame) : m_frame(frame)
{
    CVxAVIdleProcs& idleProcs = TheHostApplication().idleProcs;
    m_frame.SetTimerHandler([&idleProcs](std::uintptr_t id) { idleProcs.OnTimer(id); });
    idleProcs.SetTimerSource(this);
}

MainFrameIdleTimers::~MainFrameIdleTimers()
{
    TheHostApplication().idleProcs.SetTimerSource(nullptr);
}

bool MainFrameIdleTimers::IsMouseButtonDown()
{
    using vx::fw::MouseState;
    return MouseState::IsButtonDown(wxMOUSE_BTN_LEFT) || MouseState::IsButtonDown(wxMOUSE_BTN_MIDDLE) ||
           MouseState::IsButtonDown(wxMOUSE_BTN_RIGHT);
}
