// Viewer handles and the records plug-ins hand to the host's registries through "ZevaDori".
// Sizes are sizeof on this target; registration refuses any other size word.
#pragma once

#include "../VxTypes.h"
#include "PDModelTable.h"

// The program's document and page-view objects, opaque to plug-ins.
typedef struct _t_AVDoc* AVDoc;
typedef struct _t_AVPageView* AVPageView;
// A window: the program's wxWindow*, opaque across the tables.
typedef struct _t_VxWindow* HWND;
typedef struct _t_VxCursor* AVCursor;

struct AVToolRecord;
typedef AVToolRecord* AVTool;
struct AVSelectionServerRecord;
typedef AVSelectionServerRecord* AVSelectionServer;

struct AVToolRecord {
    ASUns32 size = sizeof(AVToolRecord);
    ASInt32 cursor = 0;  // standard cursor id shown when AdjustCursor is null or returns 0
    Atom (*GetType)(AVTool tool) = nullptr;  // required
    void (*Activate)(AVTool tool, ASBool persistent) = nullptr;
    void (*Deactivate)(AVTool tool) = nullptr;
    ASBool (*DoClick)(AVTool tool, AVPageView pageView, ASInt32 x, ASInt32 y, ASInt16 flags, ASInt16 clickCount) = nullptr;
    ASBool (*DoRightClick)(AVTool tool, AVPageView pageView, ASInt32 x, ASInt32 y, ASInt16 flags,
                           ASInt16 clickCount) = nullptr;
    ASBool (*AdjustCursor)(AVTool tool, AVPageView pageView, ASInt32 x, ASInt32 y) = nullptr;
    ASBool (*DoKeyDown)(AVTool tool, ASUns16 key, ASInt16 flags) = nullptr;
    void (*MouseLeave)(AVTool tool, AVPageView pageView) = nullptr;
    void* reserved1 = nullptr;
    void* reserved2 = nullptr;
    void* extraProcs = nullptr;  // second word: draws an annotation's selection, non-zero when it did
    AVSelectionServer (*GetSelectionServer)(AVTool tool, AVDoc doc) = nullptr;
    void (*Exit)(AVTool tool) = nullptr;  // once, when the application exits
    ASBool (*HandleMouseWheelScroll)(AVTool tool, AVPageView pageView, ASInt32 direction, ASInt32 distance,
                                     ASInt16 flags) = nullptr;
};

// Selection procedures take the document and the selection's data.
typedef ASBool (*AVSelectionProc)(AVDoc doc, void* data);
typedef void (*AVSelectionHighlightProc)(AVDoc doc, void* data, ASBool highlight);

struct AVSelectionServerRecord {
    ASUns32 size = sizeof(AVSelectionServerRecord);
    Atom (*GetType)() = nullptr;  // required
    AVSelectionHighlightProc GettingSelection = nullptr;
    void* reserved1 = nullptr;
    AVSelectionHighlightProc LosingSelection = nullptr;
    void* reserved2 = nullptr;
    AVSelectionProc CanSelectAll = nullptr;
    AVSelectionProc SelectAll = nullptr;
    void* pageViewProc1 = nullptr;  // called by the page view
    void* pageViewProc2 = nullptr;
    AVSelectionProc CanDelete = nullptr;
    AVSelectionProc Delete = nullptr;
    AVSelectionProc CanCopy = nullptr;
    AVSelectionProc Copy = nullptr;
    void* reserved3 = nullptr;
    AVSelectionProc ShowSelection = nullptr;
    AVSelectionProc CanCut = nullptr;
    AVSelectionProc Cut = nullptr;
    ASBool (*CanPaste)(AVDoc doc) = nullptr;
    ASBool (*Paste)(AVDoc doc) = nullptr;
    void* further[8] = {};
};

struct AVAnnotHandlerRecord;
typedef AVAnnotHandlerRecord* AVAnnotHandler;

// The registry reads size and GetType; the page view and the annotation code call the others.
struct AVAnnotHandlerRecord {
    ASUns32 size = sizeof(AVAnnotHandlerRecord);
    void* procs1[4] = {};
    Atom (*GetType)(AVAnnotHandler handler) = nullptr;  // required; never 0
    void* procs2[27] = {};
};

// Places of an annotation handler's procedures in procs2 (called with the handler and the
// annotation first); procs1[1] hears that the annotation left the selection.
enum AVAnnotHandlerProcIndex : size_t {
    kAnnotDrawProc = 0,
    kAnnotHitTestProc = 1,
    kAnnotMouseEnterProc = 3,
    kAnnotMouseLeaveProc = 4,
    kAnnotOperationQueryProc = 8,
    kAnnotOperationProc = 9,
    kAnnotKeyDownProc = 10,
    kAnnotAdjustCursorProc = 12,
    kAnnotClickProc = 22,
    kAnnotRightClickProc = 23,
    kAnnotWheelProc = 26,
};

// What the tools hand an annotation handler: where the focus came from (reason 1 a click, 2 the
// keyboard) and a click or right-click.
struct AVAnnotFocusRecord {
    ASInt32 size = sizeof(AVAnnotFocusRecord);
    ASInt32 x = 0, y = 0;
    ASInt32 unused = 0;
    ASInt32 reason = 0;
    ASInt32 page = 0;
};
struct AVAnnotEventRecord {
    ASInt32 size = sizeof(AVAnnotEventRecord);
    ASInt32 x = 0, y = 0;
    ASInt16 modifiers = 0;
    ASInt16 clickCount = 0;
    Atom toolType = 0;
};

// Performs an action of the handler's type: perform(client data, action object, document).
typedef void (*AVActionPerformProc)(void* clientData, CosObj action, AVDoc doc);

struct AVActionHandlerProcs {
    ASUns32 size = sizeof(AVActionHandlerProcs);
    AVActionPerformProc Perform = nullptr;
    void* others[10] = {};
};

// The host's record of a registered action handler; its address is the handle plug-ins get.
struct AVActionHandlerRecord {
    AVActionHandlerProcs* procs = nullptr;
    void* clientData = nullptr;
    Atom type = 0;
    unsigned char* uiName = nullptr;  // PDF text string, two zero bytes after it, owned by the host
    ASInt32 reserved = 0;
};
typedef AVActionHandlerRecord* AVActionHandler;

// Stops the enumeration when it returns 0.
typedef ASBool (*AVActionEnumProc)(Atom type, const unsigned char* uiName, void* clientData);

// Page-view hooks, called in registration order; an input hook returning non-zero handled it.
struct AVDevRect {
    ASInt32 left = 0, top = 0, right = 0, bottom = 0;
};
// A region of a page view in device pixels: the union of its rectangles (a region handle points
// to one).
struct AVDevRegion {
    ASInt32 count = 0;
    const AVDevRect* rects = nullptr;
};
// The update rectangle is a copy of its own for each procedure: one that writes to it changes
// nothing for the next.
typedef void (*AVPageViewDrawProc)(AVPageView pageView, AVDevRect* updateRect, void* clientData);
typedef ASBool (*AVPageViewClickProc)(AVPageView pageView, ASInt32 x, ASInt32 y, ASInt16 flags, ASInt16 clickCount,
                                      void* clientData);
typedef ASBool (*AVPageViewKeyDownProc)(AVPageView pageView, ASUns16 key, ASInt16 flags, void* clientData);
typedef ASBool (*AVPageViewCursorProc)(AVPageView pageView, ASInt32 x, ASInt32 y, void* clientData);
// A rectangle drag's step: current is where the rectangle is now; 0 ends the drag.
typedef ASInt32 (*AVPageViewDragCallback)(AVPageView pageView, ASInt16 type, const AVDevRect* start,
                                          const AVDevRect* current, ASInt32 x, ASInt32 y, void* clientData);
// One annotation of an enumeration; 0 stops it.
typedef ASBool (*AVPageViewAnnotEnumProc)(AVPageView pageView, PDAnnot annot, void* clientData);

// A page view's machine port: its window and a device context whose coordinates are the device
// space of the working page (pixels from its top-left corner).
struct AVMachinePortRecord {
    HWND window = nullptr;
    VxDC dc = nullptr;
};
typedef AVMachinePortRecord* AVMachinePort;

// Colour spaces of a colour value.
enum AVColorSpace : ASInt16 { kAVColorSpaceGray = 0, kAVColorSpaceRGB = 1 };

struct AVColorValue {
    ASInt16 space = kAVColorSpaceGray;
    double value[4] = {};  // 0 to 1; the conversions to a screen colour read at most three
};
static_assert(sizeof(AVColorValue) == 40);

// A Windows COLORREF: red in the low byte, then green, then blue.
typedef ASUns32 COLORREF;

typedef ASBool (*AVDocEnumProc)(AVDoc doc, void* clientData);

// A document's open parameters: the size word (92) and bytes that belong to the caller.
struct DocOpenParamsRecord {
    ASUns32 size = 92;
    unsigned char callerData[88] = {};
};
static_assert(sizeof(DocOpenParamsRecord) == 92);

// The procedures of a client's undo action: take back or make again (1 when done), and free.
typedef ASInt32 (*AVUndoProc)(void* clientData);
typedef void (*AVUndoFreeProc)(void* clientData);
// The id a client gives an undo action; -1 when it gave none.
typedef int64_t AVUndoActionID;
// The host's cancel procedure: non-zero when the user asked to cancel.
typedef ASBool (*AVCancelProc)(void* clientData);
// Called from the main loop when its timer ticked and the queue emptied.
typedef void (*AVIdleProc)(void* clientData);

// A page view's view as a destination: the top-left corner of its visible area on the working
// page and its zoom. 64 bytes at fixed offsets on every target.
struct PageViewDestInfo {
    ASInt32 size = sizeof(PageViewDestInfo);
    ASInt32 reserved[2] = {};
    ASInt32 pageNum = 0;
    Atom fitType = 0;
    double left = 0, top = 0;
    double right = kPageViewDestUnspecified, bottom = kPageViewDestUnspecified;
    double zoom = 0;

    static constexpr double kPageViewDestUnspecified = -32768.0;
};
static_assert(sizeof(PageViewDestInfo) == 64 && offsetof(PageViewDestInfo, fitType) == 16 &&
              offsetof(PageViewDestInfo, left) == 24 && offsetof(PageViewDestInfo, zoom) == 56);

// The viewer's menus and menu items, opaque to plug-ins.
typedef struct _t_AVMenu* AVMenu;
typedef struct _t_AVMenuItem* AVMenuItem;
// What a menu item runs when chosen, and whether it is enabled or marked (or the extra answer).
typedef void (*AVExecuteProc)(void* clientData);
typedef ASInt32 (*AVComputeProc)(void* clientData);

// One pattern of a file-dialog filter: a narrow, NUL-terminated pattern such as "*.pdf".
struct AVFilePattern {
    char pattern[32] = {};
};

// A filter of the host's open and save dialogs: its description and its patterns.
struct AVFileFilterRec {
    ASText description = nullptr;
    AVFilePattern* patterns = nullptr;
    ASUns16 numPatterns = 0;
};

// Flags of AVOpenSaveDialogParams.
enum : ASUns32 {
    kAVOpenSaveAllowAllFiles = 0x1,  // an all-files filter after the caller's
    kAVOpenSaveMultiple = 0x2,       // open only: several files may be chosen
    kAVOpenSaveWebDav = 0x4,         // set by the document manager while the "WebDav" table exists
    // save only: the caller asks before a file is replaced (naming a tab that has it open, or
    // saying first that the folder cannot be written), so the dialog does not ask as well
    kAVOpenSaveCallerAsksToReplace = 0x8,
};

// The filter index that stands for the all-files filter.
constexpr ASInt16 kAVAllFilesFilterIndex = -1;

// What the host's open and save dialogs ("ZevaDori" 490 and 491) show; filled by the caller.
struct AVOpenSaveDialogParams {
    ASUns32 size = sizeof(AVOpenSaveDialogParams);
    ASUns32 flags = 0;
    HWND parentWindow = nullptr;
    ASText windowTitle = nullptr;  // null: the system's title
    ASText actionButtonTitle = nullptr;
    ASText cancelButtonTitle = nullptr;
    ASFileSys initialFileSys = nullptr;
    ASPathName initialPathName = nullptr;
    ASText initialFileName = nullptr;  // save only
    // The address of a variable that holds the address of the filter array: filter i is
    // (*fileFilters)[i].
    AVFileFilterRec** fileFilters = nullptr;
    ASUns16 numFileFilters = 0;
    ASText defaultExtension = nullptr;  // without its dot
};

inline bool HasFileFilters(const AVOpenSaveDialogParams& params) { return params.fileFilters && *params.fileFilters; }

// The open dialog takes a filter array exactly when filters are counted, and one unless all files
// are allowed.
inline bool OpenDialogParamsValid(const AVOpenSaveDialogParams* params)
{
    return params && params->size == sizeof(AVOpenSaveDialogParams) &&
           ((params->flags & kAVOpenSaveAllowAllFiles) || HasFileFilters(*params)) &&
           (params->numFileFilters != 0) == HasFileFilters(*params);
}

// The save dialog takes at least one filter.
inline bool SaveDialogParamsValid(const AVOpenSaveDialogParams* params)
{
    return params && params->size == sizeof(AVOpenSaveDialogParams) && params->numFileFilters != 0 &&
           HasFileFilters(*params);
}

// Icons and button sets of an alert.
enum AVAlertIcon : ASInt32 {
    kAVAlertIconError = 1,
    kAVAlertIconWarning = 2,
    kAVAlertIconInformation = 3,
    kAVAlertIconQuestion = 4,
};
enum AVAlertButtonSet : ASInt16 {
    kAVAlertButtonsAsGiven = 0,
    kAVAlertButtonsOk = 1,
    kAVAlertButtonsOkCancel = 2,
    kAVAlertButtonsYesNo = 3,
    kAVAlertButtonsYesNoCancel = 4,
};

// The general alert's parameters ("ZevaDori" 370). The entry fills the buttons of a button set
// in place and writes the check box's state back.
struct AVAlertParams {
    ASUns32 size = sizeof(AVAlertParams);
    ASInt32 reserved1 = 0;
    ASText title = nullptr;  // null or empty: the product name
    ASInt32 iconType = 0;
    ASText message = nullptr;
    ASBool beep = 0;
    ASBool button1Present = 0;
    ASText button1Text = nullptr;
    ASBool button2Present = 0;
    ASText button2Text = nullptr;
    ASBool button3Present = 0;
    ASText button3Text = nullptr;
    ASBool checkBoxPresent = 0;
    ASText checkBoxText = nullptr;
    ASBool checkBoxState = 0;
    ASInt16 buttonSet = kAVAlertButtonsAsGiven;
    ASInt16 reserved2 = 0;
};
