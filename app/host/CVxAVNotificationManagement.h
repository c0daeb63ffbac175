// The program's notification table: selectors 0 to 1122, each with its handlers, newest first.
#pragma once

#include <array>
#include <cstdarg>
#include <vector>

#include "Utilities/CQzArray.h"
#include "tables/AVExtraTable.h"

struct NotificationRegistration {
    void* owner = nullptr;
    AVNotificationProc proc = nullptr;
    void* clientData = nullptr;
};

class CVxNotificationManagement {
public:
    CVxNotificationManagement() = default;
    CVxNotificationManagement(const CVxNotificationManagement&) = delete;
    CVxNotificationManagement& operator=(const CVxNotificationManagement&) = delete;
    ~CVxNotificationManagement() { Destroy(); }

    // Each raises a core error on a bad selector, a duplicate or a missing registration.
    ASInt32 CreateNotification(ASInt32 selector, void* owner, AVNotificationProc proc, void* clientData);
    ASInt32 DestroyNotification(ASInt32 selector, void* owner, AVNotificationProc proc, void* clientData);
    // Calls the selector's handlers, oldest first, with the arguments of its shape.
    ASInt32 BroadcastNotification(ASInt32 selector, ...);
    ASInt32 BroadcastNotificationV(ASInt32 selector, va_list arguments);
    static int FindNotification(const CQzArray* list, void* owner, AVNotificationProc proc, void* clientData);
    ASInt32 Destroy();

private:
    static constexpr int kSelectorCount = 1123;

    CQzArray* ListOf(ASInt32 selector) const;
    void CallHandlers(ASInt32 selector, const std::vector<NotificationRegistration*>& handlers, va_list arguments);
    bool IsRegistered(ASInt32 selector, NotificationRegistration* registration) const;
    void Retire(NotificationRegistration* registration);

    std::array<CQzArray*, kSelectorCount> m_lists{};
    int m_broadcastDepth = 0;
    // Registrations removed during a broadcast, freed when the outermost broadcast ends so
    // that the walk never meets a reused address.
    std::vector<NotificationRegistration*> m_retired;
};
