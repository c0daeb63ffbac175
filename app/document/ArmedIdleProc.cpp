/*
 * Pairs a registration with its removal: Arm and Disarm flip one flag around the viewer's calls,
 * and the destructor disarms.
 */
#include "ArmedIdleProc.h"

#include "Utilities/QzGuard.h"
#include "VxTableCells.h"
#include "tables/ZevaDoriEntries.h"

namespace {
constexpr const char* kSource = "ArmedIdleProc";
}

ArmedIdleProc::ArmedIdleProc(AVIdleProc proc, void* clientData, ASInt32 periodMs)
    : m_proc(proc), m_clientData(clientData), m_periodMs(periodMs)
{
}

ArmedIdleProc::~ArmedIdleProc() { Disarm(); }

void ArmedIdleProc::Arm()
{
    if (m_armed) return;
    QZ_LOG_AND_GO_ON(kSource, "ArmedIdleProc::Arm", [this] {
        VX_ENTRY(gZevaDoriHFT, AVAppRegisterIdleProc_Internal)(m_proc, m_clientData, m_periodMs);
        // Raised after the call, so that a registration that failed can be tried again by the next
        // Arm.
        m_armed = true;
    });
}

void ArmedIdleProc::Disarm()
{
    if (!m_armed) return;
    m_armed = false;
    QZ_LOG_AND_GO_ON(kSource, "ArmedIdleProc::Disarm",
                     [this] { VX_ENTRY(gZevaDoriHFT, AVAppUnregisterIdleProc_Internal)(m_proc, m_clientData); });
}
