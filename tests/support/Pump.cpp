/*
 * Alternates between testing a condition and running a step, against a deadline on the monotonic
 * clock.
 */
#include "Pump.h"

#include <chrono>

namespace vxtest {

bool PumpUntil(const std::function<bool()>& done, const std::function<void()>& step, int boundMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(boundMs);
    // Tested before the deadline, so a condition that already holds succeeds without a step.
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        step();
    }
    return true;
}

}  // namespace vxtest
