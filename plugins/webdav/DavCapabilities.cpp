/*
 * Asks the client for each offer only once the one before it was found, and turns the first
 * missing bit into a document state.
 */
#include "DavCapabilities.h"

#include "CWebDav.h"

ASInt32 DavCheckCapabilities(CWebDav& client, ASInt32& capabilities)
{
    if (client.IsDavCompliant()) {
        capabilities |= kDavCapCompliant;
        if (client.SupportsLocking()) {
            capabilities |= kDavCapLocking;
            if (client.SupportExclusiveWriteLock()) capabilities |= kDavCapExclusiveLock;
        }
    }
    // Bits the caller passed in are never cleared, so they count here too.
    return DavReadOnlyState(capabilities);
}

ASInt32 DavReadOnlyState(ASInt32 capabilities)
{
    if (!(capabilities & kDavCapCompliant)) return kDavStateNotCompliant;
    if (!(capabilities & kDavCapLocking)) return kDavStateNoLocking;
    if (!(capabilities & kDavCapExclusiveLock)) return kDavStateNoExclusiveLock;
    return kDavStateNone;
}
