/*
 * Keeps each selector's handlers in registration order and hands out copies of the list, so
 * handlers can be called without holding the mutex.
 */
#include "NotificationRegistry.h"

#include <algorithm>

#include "errors/CoreErrors.h"

namespace vx::core {

bool NotificationRegistry::Register(ASInt32 selector, void* owner, AVNotificationProc proc, void* clientData)
{
    if (!proc) CoreErrors::Raise(kVxErrBadRecord);
    // Both ends are allowed: 0 and 1000 pass, -1 and 1001 raise an error.
    if (selector < 0 || selector > kHighestSelector) CoreErrors::Raise(kVxErrBadParameter);
    std::lock_guard lock(m_mutex);
    std::vector<Handler>& handlers = m_handlers[selector];
    Handler handler{owner, proc, clientData};
    // Owner, procedure and client data all count, so the same procedure with other client data is
    // a second handler.
    if (std::find(handlers.begin(), handlers.end(), handler) != handlers.end()) return false;
    handlers.push_back(handler);
    return true;
}

void NotificationRegistry::Unregister(ASInt32 selector, void* owner, AVNotificationProc proc, void* clientData)
{
    std::lock_guard lock(m_mutex);
    auto found = m_handlers.find(selector);
    if (found == m_handlers.end()) return;
    // At most one entry can match, as Register refuses duplicates.
    std::erase(found->second, Handler{owner, proc, clientData});
}

std::vector<NotificationRegistry::Handler> NotificationRegistry::Snapshot(ASInt32 selector)
{
    std::lock_guard lock(m_mutex);
    auto found = m_handlers.find(selector);
    return found == m_handlers.end() ? std::vector<Handler>() : found->second;
}

}  // namespace vx::core
