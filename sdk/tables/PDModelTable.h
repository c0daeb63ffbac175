// "PDModel": documents, pages, annotations, rendering, navigation, text.
// Slot numbers are this project's own; new entries are appended with the next free slot.
#pragma once

#include "../VxHFT.h"

// Called with the document while it needs a password; true when it was authorised.
typedef ASBool (*PDAuthProc)(PDDoc doc);
// Returns 1 to stop a drawing in progress.
typedef ASBool (*PDCancelProc)(void* clientData);

struct PDDrawParams {
    ASUns32 size = sizeof(PDDrawParams);
    VxDC dc = nullptr;
    ASDoubleMatrix matrix;   // page space (y up) to device pixels
    ASDoubleRect updateRect; // device pixels: left, top, right, bottom
    PDCancelProc cancelProc = nullptr;
    void* cancelProcClientData = nullptr;
};

#define VX_PDMODEL_TABLE(X)                                                                         \
    X(PDModel_DocOpen, 1, PDDoc, (ASPathName path, ASFileSys fileSys, PDAuthProc authProc, ASBool doRepair)) \
    X(PDModel_DocClose, 2, void, (PDDoc doc))                                                       \
    X(PDModel_DocGetNumPages, 3, ASInt32, (PDDoc doc))                                              \
    X(PDModel_DocAcquirePage, 4, PDPage, (PDDoc doc, ASInt32 pageIndex))                            \
    X(PDModel_PageRelease, 5, void, (PDPage page))                                                  \
    X(PDModel_PageGetCropBox, 6, void, (PDPage page, ASDoubleRect * box))                           \
    X(PDModel_PageGetRotate, 7, ASInt32, (PDPage page))                                             \
    X(PDModel_PageDrawWithParams, 8, void, (PDPage page, PDDrawParams * params)) \
    X(PDModel_TextToWideString, 9, ASInt32, (const unsigned char* text, ASInt32 length, wchar_t* buffer, ASInt32 size)) \
    X(PDModel_TextFromHostString, 10, ASInt32, (ASInt32 encoding, const char* text, ASInt32 length, unsigned char* buffer, ASInt32 size)) \
    X(PDModel_DocGetFile, 11, ASFile, (PDDoc doc))

VX_PDMODEL_TABLE(VX_DECLARE_ENTRY)
inline constexpr int kPDModelTableSlots[] = {VX_PDMODEL_TABLE(VX_SLOT_OF)};
