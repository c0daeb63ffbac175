// The main frame as the idle procedures' timer source: its timers drive them, and each tick is
// handed to them as the frame's timer handler. Detaches itself with the frame.
#pragma once

#include "host/IdleTimerSource.h"
#include "ui/MainFrame.h"

class MainFrameIdleTimers : public IdleTimerSource {
public:
    explicit MainFrameIdleTimers(vx::fw::MainFrame& frame);
    ~MainFrameIdleTimers() override;
    MainFrameIdleTimers(const MainFrameIdleTimers&) = delete;
    MainFrameIdleTimers& operator=(const MainFrameIdleTimers&) = delete;

    // A shorter period is lengthened to the system timer's shortest: a timer due at once
    // again after every tick would keep the frame from ever painting or going idle.
    static constexpr int kShortestPeriodMs = 10;

    void StartTimer(std::uintptr_t id, int milliseconds) override;
    void KillTimer(std::uintptr_t id) override { m_frame.Timers().Kill(id); }
    bool IsMouseButtonDown() override;

private:
    vx::fw::MainFrame& m_frame;
};
