// The main window's timers as the idle procedures see them, without a window: a test fires the
// ticks itself.
#pragma once

#include <cstdint>
#include <map>

#include "host/IdleTimerSource.h"

class FakeTimerSource : public IdleTimerSource {
public:
    void StartTimer(std::uintptr_t id, int milliseconds) override { periods[id] = milliseconds; }
    void KillTimer(std::uintptr_t id) override { periods.erase(id); }
    bool IsMouseButtonDown() override { return mouseDown; }

    // The running timer with this period; 0 when none.
    std::uintptr_t IdWithPeriod(int milliseconds) const
    {
        for (const auto& [id, period] : periods)
            if (period == milliseconds) return id;
        return 0;
    }

    std::map<std::uintptr_t, int> periods;
    bool mouseDown = false;
};
