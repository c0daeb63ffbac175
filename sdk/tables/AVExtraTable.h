// "AVExtra": core notifications and the viewer start-up of the core.
#pragma once

#include "../VxHFT.h"

// A core notification handler gets the notification's arguments, then its client data.
typedef void (*AVNotificationProc)(void);

// The core's notifications and their handlers: the arguments, then the client data.
constexpr ASInt32 kPDDocPagesWillChange = 9;
constexpr ASInt32 kPDDocPagesChanged = 10;
constexpr ASInt32 kPDDocDidSave = 19;
constexpr ASInt32 kPDPageContentsDidChange = 20;
constexpr ASInt32 kPDPageDidAddAnnot = 22;
constexpr ASInt32 kPDPageWillRemoveAnnot = 23;
constexpr ASInt32 kPDAnnotWillChange = 25;
constexpr ASInt32 kPDAnnotDidChange = 26;
constexpr ASInt32 kPDPageContentsDidChangeEx = 36;
constexpr ASInt32 kPDDocWillSave = 38;
constexpr ASInt32 kPDDocWillClose = 55;
constexpr ASInt32 kPDOCContextDidChange = 75;
constexpr ASInt32 kPDAnnotEvent = 78;
constexpr ASInt32 kCosDocDidRepair = 82;

// Repair kinds of kCosDocDidRepair.
constexpr ASInt32 kCosDocRepaired = 1;
constexpr ASInt32 kCosDocFileError = 2;

struct PDAnnot;
typedef void (*PDDocPagesWillChangeProc)(PDDoc doc, ASInt32 kind, ASInt32 first, ASInt32 last, void* clientData);
typedef void (*PDDocPagesChangedProc)(PDDoc doc, ASInt32 kind, ASInt32 first, ASInt32 count, void* clientData);
typedef void (*PDDocDidSaveProc)(PDDoc doc, ASErrorCode error, void* clientData);
typedef void (*PDPageContentsDidChangeProc)(PDPage page, void* clientData);
typedef void (*PDPageDidAddAnnotProc)(PDPage page, PDAnnot annot, void* clientData);
typedef void (*PDPageWillRemoveAnnotProc)(PDPage page, ASInt32 index, void* clientData);
typedef void (*PDAnnotWillChangeProc)(PDAnnot annot, Atom key, void* clientData);
typedef void (*PDAnnotDidChangeProc)(PDAnnot annot, Atom key, ASErrorCode error, void* clientData);
typedef void (*PDPageContentsDidChangeExProc)(PDPage page, ASBool flag, void* clientData);
// What kPDDocWillSave handlers get as their save record: the save flags (kPDSaveCopy ...) in the
// second 32-bit word.
struct PDDocSaveRecord {
    ASUns32 size = sizeof(PDDocSaveRecord);
    ASInt32 flags = 0;
};
typedef void (*PDDocWillSaveProc)(PDDoc doc, void* saveRecord, void* clientData);
typedef void (*PDDocWillCloseProc)(PDDoc doc, void* clientData);
typedef void (*PDOCContextDidChangeProc)(void* ocContext, ASInt32 kind, void* clientData);
typedef void (*PDAnnotEventProc)(intptr_t word, PDAnnot annot, intptr_t other, void* clientData);
// flag set: the handler has nothing to do.
typedef void (*CosDocDidRepairProc)(CosDoc doc, ASInt32 kind, ASBool flag, void* clientData);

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
