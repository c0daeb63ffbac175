/*
 * Two callbacks keep the application's document list and front document current. Registering and
 * unregistering walk the same table.
 */
#include "CVxAVAppNotificationHandlers.h"

#include "HostApplication.h"
#include "Utilities/QzOwnerIdentity.h"
#include "VxTableCells.h"
#include "tables/AVNotifications.h"
#include "tables/ZevaDoriEntries.h"

namespace {

void CVxAVAppAVDocClosed(AVDoc doc, void*)
{
    HostApplication& app = TheHostApplication();
    app.documents.Remove(doc);
    // Closing a document in the background leaves the front one alone; the pointer is cleared only
    // when it would refer to the closed document.
    if (app.frontDocument == doc) app.frontDocument = nullptr;
}

void CVxAVAppFrontDocDidChange(AVDoc doc, void*)
{
    TheHostApplication().frontDocument = doc;
}

struct Handler {
    ASInt32 selector;
    AVNotificationProc proc;
};

// The casts hide the real signatures from the compiler, so each callback's parameters have to
// match what its notification passes.
const Handler kHandlers[] = {
    {AVDocClosed_Selector, reinterpret_cast<AVNotificationProc>(&CVxAVAppAVDocClosed)},
    {FrontDocDidChange_Selector, reinterpret_cast<AVNotificationProc>(&CVxAVAppFrontDocDidChange)},
};

}  // namespace

void RegisterHostNotificationHandlers()
{
    for (const Handler& handler : kHandlers)
        VX_ENTRY(gZevaDoriHFT, AVAppRegisterNotification_Internal)(handler.selector, QzGetOwnerIdentity(),
                                                                   handler.proc, nullptr);
}

void UnregisterHostNotificationHandlers()
{
    // Passes the same selector, owner, procedure and client data as the registration, so that the
    // entry can be matched.
    for (const Handler& handler : kHandlers)
        VX_ENTRY(gZevaDoriHFT, AVAppUnregisterNotification_Internal)(handler.selector, QzGetOwnerIdentity(),
                                                                     handler.proc, nullptr);
}
