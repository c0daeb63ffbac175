// "PDModel": documents, pages, annotations, rendering, navigation, text.
// Slot numbers are this project's own; new entries are appended with the next free slot.
#pragma once

#include <cstddef>

#include "../VxHFT.h"
#include "PDContentTypes.h"
#include "PDModelObjects.h"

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

// Document flags (PDModel_DocGetFlags).
constexpr ASInt32 kPDDocNeedsSave = 0x01;
constexpr ASInt32 kPDDocRequiresFullSave = 0x02;
constexpr ASInt32 kPDDocIsTemporary = 0x08;
// Changed since the automatic recovery last copied it; its copy clears it.
constexpr ASInt32 kPDDocChangedSinceRecoveryCopy = static_cast<ASInt32>(0x80000000u);

// Save flags (PDModel_DocSave).
constexpr ASInt32 kPDSaveFull = 0x01;
constexpr ASInt32 kPDSaveCopy = 0x02;

// Insert flags (PDModel_DocInsertPages): the navigation leading to the pages comes too.
constexpr ASInt32 kPDInsertAll = 0x1000;

// Granted bits of PDModel_DocAuthorize.
constexpr ASInt32 kPDPermOpen = 0x1;
constexpr ASInt32 kPDPermSecure = 0x2;

// The "Standard" security handler's data: the fields others read, at fixed places.
struct PDStdSecurityData {
    ASUns32 size = sizeof(PDStdSecurityData);
    ASInt32 reserved0 = 0;
    ASInt32 hasUserPassword = 0;       // byte 8
    char userPassword[260] = {};
    ASInt32 hasOwnerPassword = 0;      // byte 272
    char ownerPassword[256] = {};
    ASInt32 permissions = 0;           // byte 532: the P word
    ASInt32 keyLength = 0;             // byte 536: bits
    ASInt32 revision = 0;              // byte 540
    ASInt32 encryptMetadata = 1;       // byte 544
    ASInt32 cryptMethod = 0;           // byte 548: 1 RC4, 2 AES-128, 3 AES-256
};
static_assert(offsetof(PDStdSecurityData, hasOwnerPassword) == 272 && offsetof(PDStdSecurityData, revision) == 540 &&
              offsetof(PDStdSecurityData, cryptMethod) == 548);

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
    X(PDModel_DocSetXMPMetadata, 29, void, (PDDoc doc, ASText metadata)) \
    X(PDModel_DocCreate, 30, PDDoc, ()) \
    X(PDModel_DocFromCosDoc, 31, PDDoc, (CosDoc doc)) \
    X(PDModel_DocAuthorize, 32, ASInt32, (PDDoc doc, ASInt32 permission, const char* password)) \
    X(PDModel_DocGetPermissions, 33, ASInt32, (PDDoc doc)) \
    X(PDModel_DocPermRequest, 34, ASInt32, (PDDoc doc, ASInt32 object, ASInt32 operation, void* data)) \
    X(PDModel_DocGetSecurityHandlerName, 35, Atom, (PDDoc doc)) \
    X(PDModel_DocGetSecurityMethodName, 36, Atom, (PDDoc doc)) \
    X(PDModel_DocGetSecurityData, 37, const PDStdSecurityData*, (PDDoc doc)) \
    X(PDModel_DocGetNewSecurityData, 38, const PDStdSecurityData*, (PDDoc doc)) \
    X(PDModel_DocGetFlags, 39, ASInt32, (PDDoc doc)) \
    X(PDModel_DocSetFlags, 40, void, (PDDoc doc, ASInt32 flags)) \
    X(PDModel_DocClearFlags, 41, void, (PDDoc doc, ASInt32 flags)) \
    X(PDModel_DocGetVersion, 42, void, (PDDoc doc, ASInt16 * major, ASInt16 * minor)) \
    X(PDModel_DocGetInfoText, 43, ASInt32, (PDDoc doc, const char* key, char* buffer, ASInt32 size)) \
    X(PDModel_DocSetInfoText, 44, void, (PDDoc doc, const char* key, const char* bytes, ASInt32 length)) \
    X(PDModel_DocCreatePage, 45, PDPage, (PDDoc doc, ASInt32 afterIndex, const ASDoubleRect* mediaBox)) \
    X(PDModel_DocDeletePages, 46, void, \
      (PDDoc doc, ASInt32 first, ASInt32 last, ProgressMonitorProcs* monitor, void* monitorData)) \
    X(PDModel_DocInsertPages, 47, void, \
      (PDDoc target, ASInt32 position, PDDoc source, ASInt32 first, ASInt32 count, ASInt32 flags, \
       ProgressMonitorProcs* monitor, PDCancelProc cancel)) \
    X(PDModel_DocReinsertPages, 48, void, (PDDoc doc, ASInt32 afterIndex, CosObj page)) \
    X(PDModel_PageAcquireFromCosObj, 49, PDPage, (CosObj page)) \
    X(PDModel_PageGetDefaultMatrix, 50, void, (PDPage page, ASDoubleMatrix * matrix)) \
    X(PDModel_PageRemoveResource, 51, void, (PDPage page, const char* category, const char* name)) \
    X(PDModel_PageRefreshContent, 52, void, (PDPage page, ASInt32 reserved)) \
    X(PDModel_PageGetAnnotIndex, 53, ASInt32, (PDPage page, PDAnnot annot)) \
    X(PDModel_PageAddAnnot, 54, void, (PDPage page, ASInt32 index, PDAnnot annot)) \
    X(PDModel_PageCreateAnnot, 55, PDAnnot, (PDPage page, Atom subtype, const ASDoubleRect* rect)) \
    X(PDModel_AnnotIsValid, 56, ASBool, (PDAnnot annot)) \
    X(PDModel_AnnotEqual, 57, ASBool, (PDAnnot a, PDAnnot b)) \
    X(PDModel_AnnotFromCosObj, 58, PDAnnot, (CosObj dict)) \
    X(PDModel_AnnotSetFlags, 59, void, (PDAnnot annot, ASInt32 flags)) \
    X(PDModel_AnnotSetRect, 60, void, (PDAnnot annot, const ASDoubleRect* rect)) \
    X(PDModel_AnnotSetOpen, 61, void, (PDAnnot annot, ASBool open)) \
    X(PDModel_DocSave, 62, void, \
      (PDDoc doc, ASInt32 flags, ASPathName path, ASFileSys fileSys, ProgressMonitorProcs* monitor, void* monitorData)) \
    /* window, reserved: unused; updateRect null: the DC's clip */ \
    X(PDModel_PageDrawToWindow, 63, void, \
      (PDPage page, void* window, VxDC dc, void* reserved, const ASDoubleMatrix* matrix, const ASDoubleRect* updateRect, \
       PDCancelProc cancelProc, void* cancelProcClientData)) \
    /* Page content run for printing ("Print" optional-content usage); updateRect null: all of it */ \
    X(PDModel_PageRenderBegin, 64, PDRenderContext, \
      (PDPage page, const ASDoubleMatrix* matrix, const ASDoubleRect* updateRect, void* reserved)) \
    X(PDModel_PageRenderCosObj, 65, void, \
      (PDPage page, PDRenderContext context, CosObj form, const ASDoubleMatrix* matrix)) \
    X(PDModel_PageRenderToDC, 66, void, (PDPage page, PDRenderContext context, VxDC dc)) \
    X(PDModel_PageRenderEnd, 67, void, (PDRenderContext context)) \
    /* matrix: form space (before the form's own Matrix) to device pixels */ \
    X(PDModel_DrawCosObjToWindow, 68, void, \
      (void* window, VxDC dc, CosObj form, const ASDoubleMatrix* matrix, const ASDoubleRect* updateRect, void* reserved)) \
    X(PDModel_SetRenderingPrefs, 69, void, (const PDRenderingPrefs* prefs)) \
    X(PDModel_GetRenderingPrefs, 70, void, (PDRenderingPrefs * prefs)) \
    X(PDModel_DocGetOCContext, 71, PDOCContext, (PDDoc doc)) \
    X(PDModel_OCContextGetDoc, 72, PDDoc, (PDOCContext context)) \
    X(PDModel_AnnotIsVisibleInContext, 73, ASBool, (PDAnnot annot, PDOCContext context)) \
    X(PDModel_DocGetOpenAction, 74, PDAction, (PDDoc doc)) \
    X(PDModel_DocGetNameTree, 75, PDNameTree, (PDDoc doc, Atom name)) \
    X(PDModel_NameTreeIsValid, 76, ASBool, (PDNameTree tree)) \
    X(PDModel_NameTreeEnum, 77, void, (PDNameTree tree, PDNameTreeEnumProc proc, void* clientData)) \
    X(PDModel_NameTreeGet, 78, CosObj, (PDNameTree tree, const char* key, ASInt32 length)) \
    X(PDModel_NumTreeEnum, 79, void, (PDNumTree tree, PDNumTreeEnumProc proc, void* clientData)) \
    X(PDModel_NumTreeRemove, 80, void, (PDNumTree tree, ASInt32 key)) \
    /* The label dictionary of the range holding the page (its St clamped), or the null object */ \
    X(PDModel_DocGetPageLabel, 81, CosObj, (PDDoc doc, ASInt32 page, ASInt32* firstPage, ASInt32* lastPage)) \
    /* name: a name or string object */ \
    X(PDModel_DocFindNamedDest, 82, PDViewDestination, (PDDoc doc, CosObj name)) \
    X(PDModel_DocFindAnnotPageNumber, 83, ASInt32, (PDDoc doc, PDAnnot annot)) \
    X(PDModel_DocGetBookmarkRoot, 84, PDBookmark, (PDDoc doc)) \
    X(PDModel_ActionIsValid, 85, ASBool, (PDAction action)) \
    X(PDModel_ActionFromCosObj, 86, PDAction, (CosObj dict)) \
    X(PDModel_ActionGetCosObj, 87, CosObj, (PDAction action)) \
    X(PDModel_ActionGetSubtype, 88, Atom, (PDAction action)) \
    X(PDModel_ActionGetDest, 89, PDViewDestination, (PDAction action)) \
    X(PDModel_ActionNewFromDest, 90, PDAction, (PDDoc doc, PDViewDestination dest, PDDoc destDoc)) \
    X(PDModel_ActionDestroy, 91, void, (PDAction action)) \
    X(PDModel_BookmarkIsValid, 92, ASBool, (PDBookmark bookmark)) \
    X(PDModel_BookmarkEqual, 93, ASBool, (PDBookmark a, PDBookmark b)) \
    X(PDModel_BookmarkHasChildren, 94, ASBool, (PDBookmark bookmark)) \
    X(PDModel_BookmarkGetFirstChild, 95, PDBookmark, (PDBookmark bookmark)) \
    X(PDModel_BookmarkGetNext, 96, PDBookmark, (PDBookmark bookmark)) \
    X(PDModel_BookmarkGetAction, 97, PDAction, (PDBookmark bookmark)) \
    X(PDModel_BookmarkSetAction, 98, void, (PDBookmark bookmark, PDAction action)) \
    X(PDModel_BookmarkUnlink, 99, void, (PDBookmark bookmark)) \
    X(PDModel_BookmarkDestroy, 100, void, (PDBookmark bookmark)) \
    /* page: null takes pageNumber; coordinates the fit type leaves open are kPDViewDestNull */ \
    X(PDModel_ViewDestCreate, 101, PDViewDestination, \
      (PDDoc doc, PDPage page, Atom fitType, const ASDoubleRect* rect, double zoom, ASInt32 pageNumber)) \
    /* page: index, -1 when not in the document; zoom 0 when not given */ \
    X(PDModel_ViewDestGetAttrs, 102, void, \
      (PDViewDestination dest, ASInt32* page, Atom* fitType, ASDoubleRect* rect, double* zoom)) \
    /* One-based; 0 when the destination leads to no page of the document */ \
    X(PDModel_ViewDestGetPageNumber, 103, ASInt32, (PDViewDestination dest, PDDoc doc)) \
    /* Fonts of the pages first to last and of their form XObjects, each once */ \
    X(PDModel_DocEnumFonts, 104, void, \
      (PDDoc doc, ASInt32 firstPage, ASInt32 lastPage, PDFontEnumProc proc, void* clientData, void* reserved1, \
       void* reserved2)) \
    /* Returns the name's length; the buffer gets as much as fits, terminated */ \
    X(PDModel_FontGetBaseName, 105, ASInt32, (PDFont font, char* buffer, ASInt32 size)) \
    X(PDModel_FontGetSubtype, 106, Atom, (PDFont font)) \
    X(PDModel_FontIsEmbedded, 107, ASBool, (PDFont font)) \
    X(PDModel_FontGetCosObj, 108, CosObj, (PDFont font)) \
    X(PDModel_AnnotGetPageNumber, 109, ASInt32, (CosObj page)) \
    X(PDModel_AnnotNotifyWillChange, 110, void, (PDAnnot annot, Atom key)) \
    X(PDModel_AnnotNotifyDidChange, 111, void, (PDAnnot annot, Atom key, ASErrorCode error)) \
    X(PDModel_DocSaveToFile, 112, void, \
      (PDDoc doc, ASInt32 flags, ASFile file, ProgressMonitorProcs* monitor, void* monitorData)) \
    X(PDModel_ImageSelectionNew, 113, PDImageSelection, (PDPage page)) \
    X(PDModel_ImageSelectionSelectInRect, 114, ASBool, (PDImageSelection selection, const ASDoublePoint* point, ASInt32 flags)) \
    X(PDModel_ImageSelectionHitTest, 115, ASBool, (PDImageSelection selection, const ASDoublePoint* point)) \
    X(PDModel_ImageSelectionGetImage, 116, PDEImage, (PDImageSelection selection)) \
    X(PDModel_ImageSelectionGetPageNumber, 117, ASInt32, (PDImageSelection selection)) \
    X(PDModel_ImageSelectionDraw, 118, void, (PDImageSelection selection, ASDoubleRect * rect)) \
    X(PDModel_ImageSelectionDestroy, 119, void, (PDImageSelection selection)) \
    X(PDModel_TextSearchCreate, 120, PDTextSearch, \
      (PDDoc doc, ASInt32 firstPage, ASInt32 lastPage, const wchar_t* text, ASInt32 options)) \
    X(PDModel_TextSearchFindNext, 121, ASBool, \
      (PDDoc doc, PDTextSearch search, PDText * found, ProgressMonitorProcs * monitor, void* monitorData, \
       PDCancelProc cancel, void* cancelData)) \
    X(PDModel_TextSearchFindPrevious, 122, ASBool, \
      (PDDoc doc, PDTextSearch search, PDText * found, ProgressMonitorProcs * monitor, void* monitorData, \
       PDCancelProc cancel, void* cancelData)) \
    X(PDModel_TextSearchDestroy, 123, void, (PDDoc doc, PDTextSearch search)) \
    X(PDModel_PDTextNew, 124, PDText, (PDPage page)) \
    X(PDModel_PDTextSetMode, 125, void, (PDText text, ASInt32 mode)) \
    X(PDModel_PDTextSelectInRect, 126, ASInt32, (PDText text, const ASDoublePoint* point, ASInt32 mode)) \
    X(PDModel_PDTextAddRect, 127, ASBool, (PDText text, const ASDoubleRect* rect)) \
    X(PDModel_PDTextSelectRects, 128, void, (PDText text, const PDTextRange* ranges, ASInt32 count)) \
    X(PDModel_PDTextGetRegion, 129, ASBool, \
      (PDText text, ASInt32 startPage, ASInt32 currentPage, const ASDoublePoint* start, const ASDoublePoint* end, \
       ASInt32 reserved1, ASInt32 reserved2)) \
    X(PDModel_PDTextGetNumRanges, 130, ASInt32, (PDText text)) \
    X(PDModel_PDTextGetRange, 131, void, (PDText text, ASInt32 index, PDTextRange * range)) \
    X(PDModel_PDTextGetPageNumber, 132, ASInt32, (PDText text)) \
    X(PDModel_PDTextGetBoundingRect, 133, void, (PDText text, ASDoubleRect * rect)) \
    X(PDModel_PDTextIsPointInside, 134, ASBool, (PDText text, PDPage page, const ASDoublePoint* point)) \
    X(PDModel_PDTextEnumRangeQuads, 135, void, (PDText text, PDPage page, PDTextQuadProc proc, void* clientData)) \
    X(PDModel_PDTextEnumText, 136, void, (PDText text, PDTextChunkProc proc, void* clientData)) \
    X(PDModel_PDTextDestroy, 137, void, (PDText text)) \
    /* result = formMatrix (form space to user space), then user space to points of the page turned */ \
    /* by its rotation plus `rotation` degrees, origin top-left, y down; returns that turn (0-270) */ \
    X(PDModel_PageGetFormMatrix, 138, ASInt32, \
      (PDPage page, const ASDoubleMatrix* formMatrix, ASDoubleMatrix* result, ASUns16 rotation)) \
    /* reads the document again from a file holding a copy of it (as a copy save wrote it), */ \
    /* keeping its handles; the document then belongs to that file */ \
    X(PDModel_DocReadFrom, 139, void, (PDDoc doc, ASPathName path, ASFileSys fileSys))

VX_PDMODEL_TABLE(VX_DECLARE_ENTRY)
inline constexpr int kPDModelTableSlots[] = {VX_PDMODEL_TABLE(VX_SLOT_OF)};
