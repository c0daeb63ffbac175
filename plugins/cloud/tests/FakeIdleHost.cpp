/*
 * Keeps a list of idle procedures that the code under test registers through the core's host
 * table. Install must run first and on the test's thread, because it empties the list and fixes
 * the thread that later calls are compared with.
 */
#include "FakeIdleHost.h"

#include <chrono>
#include <thread>
#include <utility>
#include <vector>

#include "LibraryCore.h"
#include "Pump.h"
#include "tables/ZevaDoriEntries.h"

namespace fake_idle {
namespace {

std::vector<std::pair<AVIdleProc, void*>> gProcs;
std::thread::id gUiThread;
bool gForeign = false;

// Once set, the flag stays set until the next Install.
void Note() { gForeign = gForeign || std::this_thread::get_id() != gUiThread; }

void Register(AVIdleProc proc, void* clientData, ASInt32)
{
    Note();
    gProcs.emplace_back(proc, clientData);
}

void Unregister(AVIdleProc proc, void* clientData)
{
    Note();
    for (auto it = gProcs.begin(); it != gProcs.end(); ++it) {
        // Both procedure and data must match, and one call removes one entry, even among
        // duplicates.
        if (it->first != proc || it->second != clientData) continue;
        gProcs.erase(it);
        return;
    }
}

}  // namespace

void Install(LibraryCore& core)
{
    gProcs.clear();
    gForeign = false;
    gUiThread = std::this_thread::get_id();
    core.SetHostEntry(AVAppRegisterIdleProc_Internal_Slot, &Register);
    core.SetHostEntry(AVAppUnregisterIdleProc_Internal_Slot, &Unregister);
}

int Registered() { return static_cast<int>(gProcs.size()); }

bool TouchedFromAnotherThread() { return gForeign; }

void RunOnce()
{
    // Iterates over a copy, because a procedure may register or unregister while it runs.
    const auto procs = gProcs;
    for (const auto& [proc, clientData] : procs) proc(clientData);
}

bool RunUntil(const std::function<bool()>& done)
{
    return vxtest::PumpUntil(done, [] {
        RunOnce();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    });
}

}  // namespace fake_idle
