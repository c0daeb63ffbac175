// Waiting in tests for what an event loop or another process brings about: `step` (pump the
// events, or sleep a little) runs until `done` holds or the one bound passes, so a fault fails
// the test instead of hanging it.
#pragma once

#include <functional>

namespace vxtest {

inline constexpr int kPumpBoundMs = 20000;

// False when the bound passed first. A longer bound only for what is timed by the program itself
// (a period the user sets).
bool PumpUntil(const std::function<bool()>& done, const std::function<void()>& step, int boundMs = kPumpBoundMs);

}  // namespace vxtest
