#include "MainFrameIdleTimers.h"

#include <wx/utils.h>

#include <algorithm>

#include "HostApplication.h"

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

void MainFrameIdleTimers::StartTimer(std::uintptr_t id, int milliseconds)
{
    m_frame.Timers().Set(id, std::max(milliseconds, kShortestPeriodMs));
}

bool MainFrameIdleTimers::IsMouseButtonDown()
{
    // One question to the display for all three buttons: each is a round trip.
    const wxMouseState state = wxGetMouseState();
    return state.LeftIsDown() || state.MiddleIsDown() || state.RightIsDown();
}
