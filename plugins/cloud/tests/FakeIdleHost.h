// The host's idle procedures for the cloud tests: registrations are recorded with their thread,
// and the test's thread, as the user-interface thread, runs them.
#pragma once

#include <functional>

class LibraryCore;

namespace fake_idle {

// Puts the register and unregister entries into the core's host table.
void Install(LibraryCore& core);
// Procedures registered now.
int Registered();
// Whether any registration or removal came from a thread other than the installing one.
bool TouchedFromAnotherThread();
// Runs every registered procedure once.
void RunOnce();
// Runs the procedures until done() holds; false when the kit's pump bound passed first.
bool RunUntil(const std::function<bool()>& done);

}  // namespace fake_idle
