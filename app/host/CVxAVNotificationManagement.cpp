/*
 * Holds one lazily created list of handlers per selector and calls them when that selector is
 * broadcast. A broadcast first copies the list's handlers, then checks before each call that the
 * handler is still listed, so handlers may register and unregister while it runs. Registrations
 * removed in that time are parked in m_retired and freed when the broadcast depth returns to zero.
 * Failures of registration raise, while an exception from a handler is logged and the next handler
 * still gets its turn.
 */
#include "CVxAVNotificationManagement.h"

#include <algorithm>
#include <new>

#include "AVNotificationArguments.h"
#include "HostErrors.h"
#include "VxErrors.h"
#include "VxGuard.h"
#include "tables/AVNotifications.h"

namespace {

constexpr const char* kSource = "CVxAVNotificationManagement";

// The unsigned comparison rejects negative selectors too: -1 becomes 4294967295, which is above
// the last selector. The selector indexes m_lists directly, so this test must come before ListOf.
bool IsValidSelector(ASInt32 selector)
{
    return static_cast<ASUns32>(selector) <= static_cast<ASUns32>(kAVLastSelector);
}

bool IsDelivered(ASInt32 selector)
{
    return selector >= kAVFirstDeliveredSelector && selector <= kAVLastDeliveredSelector;
}

NotificationRegistration* RegistrationAt(const CQzArray* list, int index)
{
    void* element = nullptr;
    return list->GetAt(index, &element) ? static_cast<NotificationRegistration*>(element) : nullptr;
}

}  // namespace

CQzArray* CVxNotificationManagement::ListOf(ASInt32 selector) const
{
    return m_lists[static_cast<size_t>(selector)];
}

// The same owner, procedure and client data may stand only once under a selector; a difference in
// one of the three makes a separate registration.
ASInt32 CVxNotificationManagement::CreateNotification(ASInt32 selector, void* owner, AVNotificationProc proc,
                                                      void* clientData)
{
    if (!IsValidSelector(selector)) VX_HOST_RAISE(kVxErrGeneral, kSource);
    CQzArray*& list = m_lists[static_cast<size_t>(selector)];
    if (!list) list = new (std::nothrow) CQzArray;
    if (!list) VX_HOST_RAISE(kVxErrNoMemory, kSource);
    if (FindNotification(list, owner, proc, clientData) >= 0) VX_HOST_RAISE(kVxErrGeneral, kSource);
    auto* registration = new (std::nothrow) NotificationRegistration{owner, proc, clientData};
    if (!registration) VX_HOST_RAISE(kVxErrNoMemory, kSource);
    // New records go in at index 0, which is why a broadcast counts down from the end to call the
    // oldest first. A record the list did not take is still owned here and is freed before the
    // raise.
    if (list->InsertAt(0, registration) < 0) {
        delete registration;
        VX_HOST_RAISE(kVxErrGeneral, kSource);
    }
    return 1;
}

ASInt32 CVxNotificationManagement::DestroyNotification(ASInt32 selector, void* owner, AVNotificationProc proc,
                                                       void* clientData)
{
    if (!IsValidSelector(selector) || !ListOf(selector)) VX_HOST_RAISE(kVxErrGeneral, kSource);
    CQzArray* list = ListOf(selector);
    const int index = FindNotification(list, owner, proc, clientData);
    if (index < 0) VX_HOST_RAISE(kVxErrGeneral, kSource);
    NotificationRegistration* registration = RegistrationAt(list, index);
    // The record leaves the list before it is retired, so a broadcast in progress no longer finds
    // it and skips it.
    list->RemoveAt(index);
    Retire(registration);
    return 1;
}

void CVxNotificationManagement::Retire(NotificationRegistration* registration)
{
    if (m_broadcastDepth > 0)
        m_retired.push_back(registration);
    else
        delete registration;
}

ASInt32 CVxNotificationManagement::BroadcastNotification(ASInt32 selector, ...)
{
    va_list arguments;
    va_start(arguments, selector);
    // The destructor runs va_end also when the broadcast leaves by an exception.
    struct End {
        va_list& list;
        ~End() { va_end(list); }
    } end{arguments};
    return BroadcastNotificationV(selector, arguments);
}

ASInt32 CVxNotificationManagement::BroadcastNotificationV(ASInt32 selector, va_list arguments)
{
    if (!IsValidSelector(selector)) VX_HOST_RAISE(kVxErrGeneral, kSource);
    const CQzArray* list = ListOf(selector);
    // A valid selector with no list, or one outside the delivered range, counts as a success with
    // nothing called.
    if (!list || !IsDelivered(selector)) return 1;
    // The walk goes over the handlers registered when it began, oldest first.
    std::vector<NotificationRegistration*> handlers;
    for (int i = list->GetSize() - 1; i >= 0; --i)
        if (NotificationRegistration* r = RegistrationAt(list, i); r && r->proc) handlers.push_back(r);
    if (handlers.empty()) return 1;
    // The depth counts nested broadcasts. If a handler broadcasts again, the depth goes 1, 2, 1,
    // and the retired records stay alive until the outer walk brings it to 0, since its copied
    // list may still point to them.
    ++m_broadcastDepth;
    CallHandlers(selector, handlers, arguments);
    if (--m_broadcastDepth == 0) {
        for (NotificationRegistration* r : m_retired) delete r;
        m_retired.clear();
    }
    return 1;
}

void CVxNotificationManagement::CallHandlers(ASInt32 selector, const std::vector<NotificationRegistration*>& handlers,
                                             va_list arguments)
{
    // The arguments are read once, before the loop, because a va_list cannot be walked again for
    // each handler.
    const AVNotificationArguments values(AVNotificationShapeOf(selector), arguments);
    for (NotificationRegistration* handler : handlers) {
        // A handler removed by an earlier one in this walk is not called.
        if (!IsRegistered(selector, handler)) continue;
        try {
            values.Deliver(handler->proc, handler->clientData);
        } catch (...) {
            vx::LogHandledException(kSource, "CVxNotificationManagement::BroadcastNotification", __LINE__);
        }
    }
}

bool CVxNotificationManagement::IsRegistered(ASInt32 selector, NotificationRegistration* registration) const
{
    // Compares the record's address, not its contents. A handler that is removed and registered
    // again during a walk has a new record, so the old one is passed over and the new one waits
    // for the next broadcast.
    return ListOf(selector)->Find(registration) >= 0;
}

int CVxNotificationManagement::FindNotification(const CQzArray* list, void* owner, AVNotificationProc proc,
                                                void* clientData)
{
    for (int i = 0; i < list->GetSize(); ++i) {
        const NotificationRegistration* r = RegistrationAt(list, i);
        if (r && r->owner == owner && r->proc == proc && r->clientData == clientData) return i;
    }
    return -1;
}

ASInt32 CVxNotificationManagement::Destroy()
{
    for (CQzArray*& list : m_lists) {
        if (!list) continue;
        for (int i = 0; i < list->GetSize(); ++i) delete RegistrationAt(list, i);
        list->RemoveAll();
        delete list;
        // The null pointer lets a second call, such as the destructor's after an explicit Destroy,
        // skip this list.
        list = nullptr;
    }
    return 1;
}
