/*
 * Answers a running job's question whether to stop, calling the client's procedure at most once
 * per kInterval and keeping a stop once it is given.
 */
#include "CancelPoll.h"

#include "CVxException.h"
#include "VxErrors.h"

bool CancelPoll::ShouldStop() noexcept
{
    if (m_stopped || !m_proc) return m_stopped;
    auto now = std::chrono::steady_clock::now();
    if (m_asked && now - m_lastAsked < kInterval) return false;
    m_asked = true;
    m_lastAsked = now;
    // An exception leaving this noexcept method would end the process, so it becomes a stop with a
    // pending error code.
    try {
        m_stopped = m_proc(m_clientData) == 1;
    } catch (CVxException* e) {
        m_pendingError = e ? e->GetErrorCode() : kVxErrGeneral;
        m_stopped = true;
    } catch (...) {
        m_pendingError = kVxErrGeneral;
        m_stopped = true;
    }
    return m_stopped;
}
