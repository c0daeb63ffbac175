/*
 * Keeps the nesting count and thread id of a busy document: the outermost scope sets the id, its
 * end clears it.
 */
#include "DocBusy.h"

#include "errors/CoreErrors.h"

namespace vx::core {

DocBusy::Scope::Scope(DocBusy& busy) : m_busy(busy)
{
    if (m_busy.m_depth++ == 0) m_busy.m_thread = std::this_thread::get_id();
}

DocBusy::Scope::~Scope()
{
    if (--m_busy.m_depth == 0) m_busy.m_thread = std::thread::id();
}

void DocBusy::Refuse() const
{
    if (OnThisThread()) CoreErrors::Raise(kVxErrDocBusy);
}

}  // namespace vx::core
