// The frame clock of the running program: a one-shot timer whose event goes through the
// application's guarded dispatch.
#pragma once

#include <wx/timer.h>

#include "ui/FrameClock.h"

namespace vx::fw {

class TimerFrameClock : public FrameClock {
public:
    TimerFrameClock();

    void Start(int milliseconds, std::function<void()> due) override;
    void Stop() override { m_timer.Stop(); }

private:
    wxTimer m_timer;
    std::function<void()> m_due;
};

}  // namespace vx::fw
