/*
 * Offers functions to add and remove notification handlers and to hand over the viewer's start-up
 * record. All three pass their arguments to the running CoreRuntime.
 */
#include "AVExtraTableEntries.h"

#include "errors/CoreErrors.h"
#include "runtime/CoreRuntime.h"
#include "errors/EntryGuard.h"
#include "runtime/TableFill.h"
#include "tables/AVExtraTable.h"

namespace vx::core {

namespace {
void AVExtra_RegisterNotification(ASInt32 selector, void* owner, AVNotificationProc proc, void* clientData)
{
    EntryGuard::Run([&] { CoreRuntime::Get().Notifications().Register(selector, owner, proc, clientData); });
}

// Passes the same four values as registration, so a caller should keep the selector, owner,
// procedure and client data it registered with.
void AVExtra_UnregisterNotification(ASInt32 selector, void* owner, AVNotificationProc proc, void* clientData)
{
    EntryGuard::Run([&] { CoreRuntime::Get().Notifications().Unregister(selector, owner, proc, clientData); });
}

void AVExtra_Initialize(void* record)
{
    auto* viewer = static_cast<const AVExtraInitRecord*>(record);
    // The size must match exactly; a shorter or longer record is refused before any other field is
    // used.
    if (!viewer || viewer->size != sizeof(AVExtraInitRecord)) CoreErrors::Raise(kVxErrBadRecord);
    CoreRuntime::Get().SetViewerRecord(*viewer);
}
}  // namespace

void AVExtraTableEntries::Fill(HFT table)
{
    VX_PUT_ENTRY(table, AVExtra_RegisterNotification);
    VX_PUT_ENTRY(table, AVExtra_UnregisterNotification);
    VX_PUT_ENTRY(table, AVExtra_Initialize);
}

}  // namespace vx::core
