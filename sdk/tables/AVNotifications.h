// Viewer notifications: selectors above 1000 are held by the program; only 1001 to 1039 are
// delivered. Every handler gets the selector's arguments, then its client data. A word of an
// unnamed selector is pointer-sized (intptr_t); a short arrives widened to ASInt32.
#pragma once

#include "AVExtraTable.h"
#include "ViewerRecords.h"

constexpr ASInt32 kAVLastCoreSelector = 1000;
constexpr ASInt32 kAVFirstDeliveredSelector = 1001;
constexpr ASInt32 kAVLastDeliveredSelector = 1039;
constexpr ASInt32 kAVLastSelector = 1122;

// The argument shapes, before the client data.
enum AVNotificationShape {
    kAVShapeNone,            // ()
    kAVShapeWord,            // (intptr_t)
    kAVShapeWord2,           // (intptr_t, intptr_t)
    kAVShapeWord3,           // (intptr_t, intptr_t, intptr_t)
    kAVShapeWord4,           // (intptr_t, intptr_t, intptr_t, intptr_t)
    kAVShapeWord5,           // (intptr_t × 5)
    kAVShapeDoc,             // (AVDoc)
    kAVShapePageView,        // (AVPageView)
    kAVShapePageViewFlags,   // (AVPageView, ASInt32 flags)
    kAVShapeCabinetKey,      // (const char* cabinet, const char* key)
    kAVShapeShort,           // (ASInt32)
    kAVShapeAnnotOperation,  // (AVPageView, PDAnnot, ASInt32 operation)
    kAVShapeWordShortWord,   // (intptr_t, ASInt32, intptr_t)
    kAVShapeToolChange,      // (AVDoc, AVTool previous, AVTool next (null for the default))
};

#define VX_AV_NOTIFICATIONS(X)                     \
    X(AVAppInitialized, 1001, kAVShapeNone)        \
    X(AVAppShuttingDown, 1002, kAVShapeNone)       \
    X(FrontDocDidChange, 1003, kAVShapeDoc)        \
    X(AVDocDidOpen, 1005, kAVShapeDoc)             \
    X(AVDocActivated, 1006, kAVShapeDoc)           \
    X(AVDocDeactivated, 1007, kAVShapeDoc)         \
    X(AVDocClosing, 1008, kAVShapeDoc)             \
    X(AVDocClosed, 1009, kAVShapeDoc)              \
    X(AVPageViewDrawn, 1014, kAVShapePageView)     \
    X(AVPageViewChanged, 1015, kAVShapePageViewFlags) \
    X(AVAppPreferenceChanged, 1025, kAVShapeCabinetKey) \
    X(AVPageViewAboutToDraw, 1027, kAVShapePageView) \
    X(AVPageViewAnnotOperationDone, 1028, kAVShapeAnnotOperation) \
    X(AVPageViewInitialized, 1031, kAVShapePageView) \
    X(AVAppPluginsLoaded, 1037, kAVShapeNone)      \
    X(AVAppQuitStarting, 1038, kAVShapeNone)       \
    X(AVDocActiveToolChanged, 1039, kAVShapeToolChange)

#define VX_AV_SELECTOR(name, selector, shape) constexpr ASInt32 name##_Selector = selector;
VX_AV_NOTIFICATIONS(VX_AV_SELECTOR)
#undef VX_AV_SELECTOR

// The shape of a delivered selector (1001 to 1039).
constexpr AVNotificationShape AVNotificationShapeOf(ASInt32 selector)
{
    switch (selector) {
#define VX_AV_SHAPE_CASE(name, selector, shape) \
    case selector:                              \
        return shape;
        VX_AV_NOTIFICATIONS(VX_AV_SHAPE_CASE)
#undef VX_AV_SHAPE_CASE
    case 1004:
        return kAVShapeWord2;
    case 1010: case 1011: case 1013: case 1024:
        return kAVShapeWord4;
    case 1012: case 1022: case 1029: case 1030: case 1035:
        return kAVShapeWord3;
    case 1016: case 1019: case 1020: case 1021: case 1032: case 1034: case 1036:
        return kAVShapeWord;
    case 1017: case 1018:
        return kAVShapeWord5;
    case 1026:
        return kAVShapeShort;
    case 1033:
        return kAVShapeWordShortWord;
    default:
        return kAVShapeNone;
    }
}

// The handler prototype of each shape.
typedef void (*AVNotifyNoneProc)(void* clientData);
typedef void (*AVNotifyWordProc)(intptr_t a, void* clientData);
typedef void (*AVNotifyWord2Proc)(intptr_t a, intptr_t b, void* clientData);
typedef void (*AVNotifyWord3Proc)(intptr_t a, intptr_t b, intptr_t c, void* clientData);
typedef void (*AVNotifyWord4Proc)(intptr_t a, intptr_t b, intptr_t c, intptr_t d, void* clientData);
typedef void (*AVNotifyWord5Proc)(intptr_t a, intptr_t b, intptr_t c, intptr_t d, intptr_t e, void* clientData);
typedef void (*AVNotifyDocProc)(AVDoc doc, void* clientData);
typedef void (*AVNotifyPageViewProc)(AVPageView pageView, void* clientData);
typedef void (*AVNotifyPageViewFlagsProc)(AVPageView pageView, ASInt32 flags, void* clientData);
typedef void (*AVNotifyCabinetKeyProc)(const char* cabinet, const char* key, void* clientData);
typedef void (*AVNotifyShortProc)(ASInt32 value, void* clientData);
typedef void (*AVNotifyAnnotOperationProc)(AVPageView pageView, PDAnnot annot, ASInt32 operation, void* clientData);
typedef void (*AVNotifyWordShortWordProc)(intptr_t a, ASInt32 b, intptr_t c, void* clientData);
typedef void (*AVNotifyToolChangeProc)(AVDoc doc, AVTool previous, AVTool next, void* clientData);
