// What moves an animation on: one call of `due` after the delay, unless stopped or started
// again first. The program runs on timers; a test steps the frames itself.
#pragma once

#include <functional>

namespace vx::fw {

class FrameClock {
public:
    virtual ~FrameClock() = default;

    virtual void Start(int milliseconds, std::function<void()> due) = 0;
    virtual void Stop() = 0;
};

}  // namespace vx::fw
