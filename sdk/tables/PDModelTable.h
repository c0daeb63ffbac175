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

// An annotation of a page: its dictionary, passed by value like a CosObj.
struct PDAnnot {
    uint64_t id = 0;
};

// Annotation flag bits.
constexpr ASInt32 kPDAnnotHidden = 0x2;
constexpr ASInt32 kPDAnnotPrint = 0x4;

struct PDAnnotHandlerRec;
typedef PDAnnotHandlerRec* PDAnnotHandler;
// 0 means the annotation is not to be drawn.
typedef ASBool (*PDAnnotIsDrawnProc)(PDAnnotHandler handler, PDAnnot annot);
// The appearance stream of the annotation and, in rect, where it goes; forPrint is 1 when printing.
typedef CosObj (*PDAnnotGetAppearanceProc)(PDAnnotHandler handler, PDAnnot annot, ASDoubleRect* rect,
                                           ASBool forPrint);

// A core annotation handler: the fields in their order; callers use the two named procedures.
struct PDAnnotHandlerRec {
    ASUns32 size = sizeof(PDAnnotHandlerRec);
    void* reserved1[6] = {};
    PDAnnotIsDrawnProc isDrawn = nullptr;
    void* reserved2[8] = {};
    PDAnnotGetAppearanceProc getAppearance = nullptr;
};

// Progress of a long operation; every procedure gets the monitor's client data last.
struct ProgressMonitorProcs {
    ASUns32 size = sizeof(ProgressMonitorProcs);
    void (*beginOperation)(void* clientData) = nullptr;
    void (*endOperation)(void* clientData) = nullptr;
    void (*setDuration)(ASInt32 duration, void* clientData) = nullptr;
    void (*setCurrValue)(ASInt32 value, void* clientData) = nullptr;
    ASInt32 (*getDuration)(void* clientData) = nullptr;
    ASInt32 (*getCurrValue)(void* clientData) = nullptr;
    void (*setText)(ASText text, void* clientData) = nullptr;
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
    X(PDModel_DocGetFile, 11, ASFile, (PDDoc doc)) \
    X(PDModel_DocGetCosDoc, 12, CosDoc, (PDDoc doc)) \
    X(PDModel_PageGetCosObj, 13, CosObj, (PDPage page)) \
    X(PDModel_PageGetDoc, 14, PDDoc, (PDPage page)) \
    X(PDModel_PageGetNumber, 15, ASInt32, (PDPage page)) \
    X(PDModel_PageSetMediaBox, 16, void, (PDPage page, const ASDoubleRect* box)) \
    X(PDModel_PageSetCropBox, 17, void, (PDPage page, const ASDoubleRect* box)) \
    X(PDModel_PageAddResource, 18, void, (PDPage page, const char* category, const char* name, CosObj resource)) \
    X(PDModel_PageNotifyContentsChanged, 19, void, (PDPage page)) \
    X(PDModel_PageGetNumAnnots, 20, ASInt32, (PDPage page)) \
    X(PDModel_PageGetAnnot, 21, PDAnnot, (PDPage page, ASInt32 index)) \
    X(PDModel_PageRemoveAnnot, 22, void, (PDPage page, ASInt32 index)) \
    X(PDModel_AnnotGetCosObj, 23, CosObj, (PDAnnot annot)) \
    X(PDModel_AnnotGetSubtype, 24, Atom, (PDAnnot annot)) \
    X(PDModel_AnnotGetFlags, 25, ASInt32, (PDAnnot annot)) \
    X(PDModel_AnnotGetRect, 26, void, (PDAnnot annot, ASDoubleRect * rect)) \
    X(PDModel_AnnotGetHandler, 27, PDAnnotHandler, (Atom subtype)) \
    X(PDModel_DocGetXMPMetadata, 28, ASText, (PDDoc doc)) \
    X(PDModel_DocSetXMPMetadata, 29, void, (PDDoc doc, ASText metadata))

VX_PDMODEL_TABLE(VX_DECLARE_ENTRY)
inline constexpr int kPDModelTableSlots[] = {VX_PDMODEL_TABLE(VX_SLOT_OF)};
