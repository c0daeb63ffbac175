/*
 * Limits how often the cancel procedure is called and latches the outcome: after an answer of 1 or
 * a caught error it is not asked again.
 */
#include "CancelPoll.h"

#include "errors/ForeignCall.h"

namespace vx::core {

bool CancelPoll::ShouldStop() noexcept
{
    if (m_stopped || !m_proc) return m_stopped;
    auto now = std::chrono::steady_clock::now();
    if (m_asked && now - m_lastAsked < kInterval) return false;
    m_asked = true;
    m_lastAsked = now;
    ASBool answer = 0;
    m_pendingError = ForeignCall::Run([&] { answer = m_proc(m_clientData); });
    m_stopped = m_pendingError != 0 || answer == 1;
    return m_stopped;
}

}  // namespace vx::core
