/*
 * Gives the process its one application object, built on first use, and passes variable-argument
 * notifications on to its registry.
 */
#include "HostApplication.h"

#include "VxGuard.h"
#include "VxTableCells.h"
#include "tables/CoreTable.h"

ASInt32 HostApplication::BroadcastNotification(ASInt32 selector, ...)
{
    va_list arguments;
    va_start(arguments, selector);
    ASInt32 result = 0;
    // The catch lets va_end run after a failure and keeps the exception from the caller, who gets
    // the initial 0.
    try {
        result = notifications.BroadcastNotificationV(selector, arguments);
    } catch (...) {
        vx::LogHandledException("CVxAVApp", "CVxAVApp::BroadcastNotification", __LINE__);
    }
    va_end(arguments);
    return result;
}

void HostApplication::CacheRibbonCategoryAtoms()
{
    // "Help" is spelled with a lower-case "category".
    static const char* const kNames[] = {
        "AVRibbon:Home:Category",  "AVRibbon:Edit:Category",      "AVRibbon:Review:Category",
        "AVRibbon:Security:Category", "AVRibbon:Forms:Category",  "AVRibbon:Help:category",
        "AVRibbon:QuickSign:Category", "AVRibbon:Advanced:Category", "AVRibbon:Cloud:Category"};
    // Names and atoms are paired by index, so both must keep the order given in the header: index
    // 3 is Security in each. The atoms come from the core's table, so the core must be bound
    // before this runs.
    for (size_t i = 0; i < ribbonCategoryAtoms.size(); ++i)
        ribbonCategoryAtoms[i] = VX_ENTRY(gCoreHFT, Core_AtomFromString)(kNames[i]);
}

HostApplication& TheHostApplication()
{
    // Destroyed at exit, after shutdown has taken the plug-ins and the core down.
    static HostApplication application;
    return application;
}
