// The idle procedures of the program and its plug-ins: each is driven by a timer of the main
// window, but runs only from the main loop's idle handler, once per surviving tick. The last tick
// not yet served is the only one kept; ticks while a mouse button is down are dropped. A timer
// whose tick waits unserved rests until the main loop is idle again.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "IdleTimerSource.h"
#include "tables/ViewerRecords.h"

class CVxAVIdleProcs {
public:
    struct IdleProcRecord {
        std::uintptr_t timerId = 0;
        AVIdleProc proc = nullptr;
        void* clientData = nullptr;
        ASInt32 period = 0;
    };

    // Null while no main window exists: records are kept, no timer runs and none is killed.
    void SetTimerSource(IdleTimerSource* source) { m_source = source; }

    void Register(AVIdleProc proc, void* clientData, ASInt32 period);
    // Removes the first record whose procedure and client data both match.
    void Unregister(AVIdleProc proc, void* clientData);
    // Whether a record with both values is in the list.
    bool IsIdleProcRegistered(AVIdleProc proc, void* clientData);

    // The main window's timer handler.
    void OnTimer(std::uintptr_t id);
    // The main loop's idle handler.
    void OnIdle();
    void ClearPending() { m_pendingTimer = 0; }
    // Frees every record without touching timers: the main window is gone.
    void FreeAll() { m_records.clear(); }

private:
    std::vector<std::unique_ptr<IdleProcRecord>>::iterator Find(AVIdleProc proc, void* clientData);
    void RestartResting();
    bool IsMouseButtonDown() const { return m_source && m_source->IsMouseButtonDown(); }

    IdleTimerSource* m_source = nullptr;
    std::vector<std::unique_ptr<IdleProcRecord>> m_records;
    std::uintptr_t m_pendingTimer = 0;
    std::vector<std::uintptr_t> m_resting;
};

void InstallIdleProcEntries();
