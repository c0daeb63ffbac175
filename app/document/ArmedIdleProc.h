// An idle procedure that is registered only while its owner has work for it, so that an owner at
// rest does not wake the program at the procedure's period.
#pragma once

#include "tables/ViewerRecords.h"

class ArmedIdleProc {
public:
    ArmedIdleProc(AVIdleProc proc, void* clientData, ASInt32 periodMs);
    ~ArmedIdleProc();
    ArmedIdleProc(const ArmedIdleProc&) = delete;
    ArmedIdleProc& operator=(const ArmedIdleProc&) = delete;

    // Registers the procedure unless it is registered already.
    void Arm();
    // Unregisters it, the procedure itself included while it runs.
    void Disarm();
    bool IsArmed() const { return m_armed; }

private:
    AVIdleProc m_proc;
    void* m_clientData;
    ASInt32 m_periodMs;
    bool m_armed = false;
};
