#pragma once

#include <map>
#include <mutex>
#include <vector>

#include "VxGuard.h"
#include "tables/AVExtraTable.h"

namespace vx::core {

// Core notification handlers by selector. A broadcast calls a snapshot of the handlers in
// registration order, each guarded, so a handler that fails or (un)registers does not disturb
// the others.
class NotificationRegistry {
public:
    static constexpr ASInt32 kHighestSelector = 1000;

    // False when the same owner, procedure and client data are registered for the selector.
    bool Register(ASInt32 selector, void* owner, AVNotificationProc proc, void* clientData);
    void Unregister(ASInt32 selector, void* owner, AVNotificationProc proc, void* clientData);

    // Proc is the selector's handler type from AVExtraTable.h, so the arguments are checked.
    template <class Proc, class... Args>
    void Broadcast(ASInt32 selector, Args... args)
    {
        for (const Handler& handler : Snapshot(selector)) {
            auto proc = reinterpret_cast<Proc>(handler.proc);
            VX_GUARD_TRY
                proc(args..., handler.clientData);
            VX_GUARD_SWALLOW("NotificationRegistry", (void)0)
        }
    }

private:
    struct Handler {
        void* owner;
        AVNotificationProc proc;
        void* clientData;
        bool operator==(const Handler&) const = default;
    };

    std::vector<Handler> Snapshot(ASInt32 selector);

    std::mutex m_mutex;
    std::map<ASInt32, std::vector<Handler>> m_handlers;
};

}  // namespace vx::core
