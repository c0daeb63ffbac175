/*
 * Calls one callback after a delay; starting again replaces both the callback and the time left.
 */
#include "ui/TimerFrameClock.h"

namespace vx::fw {

TimerFrameClock::TimerFrameClock()
{
    m_timer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
        if (m_due) m_due();
    });
}

void TimerFrameClock::Start(int milliseconds, std::function<void()> due)
{
    m_due = std::move(due);
    m_timer.StartOnce(milliseconds);
}

}  // namespace vx::fw
