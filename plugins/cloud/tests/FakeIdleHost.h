// The host's idle procedures for the cloud tests: registrations are recorded with their thread,
// and the test's thread, as the user-interface thread, runs them.
#pragma once

#include <chrono>
#include <functional>

namespace fake_idle {

// Puts the register and unregister entries into the fake host table (after fake::InstallCore).
void Install();
// Procedures registered now.
int Registered();
// Whether any registration or removal came from a thread other than the installing one.
bool TouchedFromAnotherThread();
// Runs every registered procedure once.
void RunOnce();
// Runs the procedures until done() holds; false when it did not within the limit.
bool RunUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(20));

}  // namespace fake_idle
