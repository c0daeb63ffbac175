// What a WebDAV location offers, as the bits a document's record keeps, and the read-only
// state that a missing offer stands for.
#pragma once

#include "VxTypes.h"

class CWebDav;

enum DavCapability : ASInt32 {
    kDavCapCompliant = 1,      // the folder's OPTIONS reply names DAV class 1
    kDavCapLocking = 2,        // its Allow header names LOCK and UNLOCK
    kDavCapExclusiveLock = 4,  // the resource offers an exclusive write lock
};
inline constexpr ASInt32 kDavCapAll = kDavCapCompliant | kDavCapLocking | kDavCapExclusiveLock;

// Document states (the string ids of their messages); 0: nothing to report.
enum DavDocumentState : ASInt32 {
    kDavStateNone = 0,
    kDavStateNotCompliant = 1001,
    kDavStateNoLocking = 1002,
    kDavStateNoExclusiveLock = 1003,
};

// On a client initialised with OPTIONS: adds what the location offers to capabilities, asking
// for exclusive write locks only where locking is offered; returns the read-only state of the
// first offer missing, or kDavStateNone when all are there.
ASInt32 DavCheckCapabilities(CWebDav& client, ASInt32& capabilities);
// The read-only state of the first capability missing from the set; kDavStateNone when complete.
ASInt32 DavReadOnlyState(ASInt32 capabilities);
