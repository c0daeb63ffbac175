#include "CVxAVIdleProcs.h"

#include <algorithm>

#include "HostApplication.h"
#include "TypedHostEntry.h"
#include "Utilities/QzGuard.h"
#include "tables/ZevaDoriEntries.h"

namespace {

void AVAppRegisterIdleProc_Internal(AVIdleProc proc, void* clientData, ASInt32 period)
{
    TheHostApplication().idleProcs.Register(proc, clientData, period);
}

void AVAppUnregisterIdleProc_Internal(AVIdleProc proc, void* clientData)
{
    TheHostApplication().idleProcs.Unregister(proc, clientData);
}

}  // namespace

void CVxAVIdleProcs::Register(AVIdleProc proc, void* clientData, ASInt32 period)
{
    auto record = std::make_unique<IdleProcRecord>();
    record->proc = proc;
    record->clientData = clientData;
    record->period = period;
    // The record's address is unique while it lives, so it names its timer.
    record->timerId = reinterpret_cast<std::uintptr_t>(record.get());
    if (m_source) m_source->StartTimer(record->timerId, period);
    m_records.push_back(std::move(record));
}

void CVxAVIdleProcs::Unregister(AVIdleProc proc, void* clientData)
{
    auto found = Find(proc, clientData);
    if (found == m_records.end()) return;
    if (m_source) m_source->KillTimer((*found)->timerId);
    m_records.erase(found);
}

bool CVxAVIdleProcs::IsIdleProcRegistered(AVIdleProc proc, void* clientData)
{
    return Find(proc, clientData) != m_records.end();
}

void CVxAVIdleProcs::OnTimer(std::uintptr_t id)
{
    if (IsMouseButtonDown()) return;
    // Its last tick still waits (a modal loop serves no idle procedure): further ticks would only
    // wake the program, so the timer rests until the main loop is idle again.
    if (id == m_pendingTimer) {
        if (m_source) m_source->KillTimer(id);
        m_resting.push_back(id);
        return;
    }
    m_pendingTimer = id;
}

void CVxAVIdleProcs::RestartResting()
{
    for (std::uintptr_t id : m_resting) {
        auto found = std::ranges::find_if(m_records, [&](const auto& r) { return r->timerId == id; });
        if (found != m_records.end() && m_source) m_source->StartTimer(id, (*found)->period);
    }
    m_resting.clear();
}

void CVxAVIdleProcs::OnIdle()
{
    if (!m_resting.empty()) RestartResting();
    const std::uintptr_t taken = m_pendingTimer;
    m_pendingTimer = 0;
    if (taken == 0 || IsMouseButtonDown()) return;
    auto found = std::ranges::find_if(m_records, [&](const auto& r) { return r->timerId == taken; });
    if (found == m_records.end()) return;
    // The procedure may unregister its own record, so nothing of it is read after the call.
    const AVIdleProc proc = (*found)->proc;
    void* clientData = (*found)->clientData;
    QZ_LOG_AND_GO_ON("CVxAVApp", "CVxAVApp::OnIdle", [&] { proc(clientData); });
}

std::vector<std::unique_ptr<CVxAVIdleProcs::IdleProcRecord>>::iterator CVxAVIdleProcs::Find(AVIdleProc proc,
                                                                                               void* clientData)
{
    return std::ranges::find_if(m_records,
                                [&](const auto& r) { return r->proc == proc && r->clientData == clientData; });
}

void InstallIdleProcEntries()
{
    HostEntryTable& t = ZevaDoriEntries();
    VX_SET_TYPED_ENTRY(t, AVAppRegisterIdleProc_Internal);
    VX_SET_TYPED_ENTRY(t, AVAppUnregisterIdleProc_Internal);
}
