// What the idle procedures need of the main window: its timers and the mouse buttons' state.
#pragma once

#include <cstdint>

class IdleTimerSource {
public:
    virtual ~IdleTimerSource() = default;

    // Starting an id again restarts it with the new period.
    virtual void StartTimer(std::uintptr_t id, int milliseconds) = 0;
    virtual void KillTimer(std::uintptr_t id) = 0;
    virtual bool IsMouseButtonDown() = 0;
};
