// "AVExtra": core notifications and the viewer start-up of the core.
#pragma once

#include "../VxHFT.h"

// A core notification handler gets the notification's arguments, then its client data.
typedef void (*AVNotificationProc)(void);

// The record AVExtra_Initialize takes: its size word, then words the core keeps for later
// (zero); 524 bytes.
struct AVExtraInitRecord {
    ASUns32 size = sizeof(AVExtraInitRecord);
    ASUns32 reserved[130] = {};
};

#define VX_AVEXTRA_TABLE(X)                                                                              \
    X(AVExtra_RegisterNotification, 1, void, (ASInt32 selector, void* owner, AVNotificationProc proc, void* clientData)) \
    X(AVExtra_UnregisterNotification, 2, void, (ASInt32 selector, void* owner, AVNotificationProc proc, void* clientData)) \
    X(AVExtra_Initialize, 3, void, (void* record))

VX_AVEXTRA_TABLE(VX_DECLARE_ENTRY)
inline constexpr int kAVExtraTableSlots[] = {VX_AVEXTRA_TABLE(VX_SLOT_OF)};
