/*
 * Ties the idle procedures to the main frame in both directions: each tick of the frame goes to
 * them, and their timer requests come back here while this object lives.
 */
#include "MainFrameIdleTimers.h"

#include <algorithm>

#include "host/HostApplication.h"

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
    // A request for 0 or 5 ms is set as 10.
    m_frame.Timers().Set(id, std::max(milliseconds, kShortestPeriodMs));
}

bool MainFrameIdleTimers::IsMouseButtonDown() { return m_frame.IsMouseButtonDown(); }
