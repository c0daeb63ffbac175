#include "HostApplication.h"

#include "VxGuard.h"

ASInt32 HostApplication::BroadcastNotification(ASInt32 selector, ...)
{
    va_list arguments;
    va_start(arguments, selector);
    ASInt32 result = 0;
    try {
        result = notifications.BroadcastNotificationV(selector, arguments);
    } catch (...) {
        vx::LogHandledException("CVxAVApp", "CVxAVApp::BroadcastNotification", __LINE__);
    }
    va_end(arguments);
    return result;
}

HostApplication& TheHostApplication()
{
    // Never destroyed: its registries outlive every static that a plug-in or the core may hold.
    static HostApplication* application = new HostApplication;
    return *application;
}
