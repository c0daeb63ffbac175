/*
 * Passes an operation's begin, length, position and end to a caller's monitor. Each procedure runs
 * inside ForeignCall::Run, so nothing it throws can escape, which matters most in the destructor.
 */
#include "ProgressReport.h"

#include "errors/ForeignCall.h"

namespace vx::core {

template <class Proc, class... Args>
void ProgressReport::Call(Proc proc, Args... args)
{
    // A missing procedure is skipped, and the code Run gives back is dropped.
    if (proc) ForeignCall::Run([&] { proc(args..., m_clientData); });
}

ProgressReport::ProgressReport(Monitor monitor, ASInt32 duration)
    : m_procs(monitor.procs), m_clientData(monitor.clientData)
{
    if (!m_procs) return;
    Call(m_procs->beginOperation);
    Call(m_procs->setDuration, duration);
    Call(m_procs->setCurrValue, ASInt32{0});
}

ProgressReport::~ProgressReport()
{
    if (m_procs) Call(m_procs->endOperation);
}

void ProgressReport::Reached(ASInt32 value)
{
    if (m_procs) Call(m_procs->setCurrValue, value);
}

}  // namespace vx::core
