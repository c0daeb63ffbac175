// Typed "ZevaDori" and "WIN" entries: X(name, return type, (parameters)); the slot comes from
// the slot lists, so VX_ENTRY(gZevaDoriHFT, AVAppGetDefaultTool_Internal)() calls slot 20.
// Entries are added here as they are built.
#pragma once

#include <string_view>

#include "ASTable.h"
#include "AVExtraTable.h"
#include "AVNotifications.h"
#include "ViewerRecords.h"
#include "WinSlots.h"
#include "ZevaDoriSlots.h"

namespace vx {
template <size_t N>
constexpr int SlotOfEntry(const VxSlotName (&slots)[N], std::string_view name)
{
    for (const VxSlotName& s : slots)
        if (name == s.entry) return s.slot;
    throw "no slot carries this entry";
}
}  // namespace vx

// Results of the special-folder and special-file entries.
enum AVSpecialFolderResult : ASInt32 {
    kAVFolderOK = 0,
    kAVFolderUnknown = 1,
    kAVFolderMissing = 2,
    kAVFolderNotCreated = 3,
    kAVFolderFailed = 4,
};

#define VX_ZEVADORI_ENTRIES(X)                                                                              \
    X(AVActionHandlerGetType_Internal, Atom, (AVActionHandler handler))                                     \
    X(AVActionHandlerGetUIName_Internal, const unsigned char*, (AVActionHandler handler))                  \
    X(AVActionHandlerGetProcs_Internal, AVActionHandlerProcs*, (AVActionHandler handler))                  \
    X(AVAppGetVersion_Internal, void, (ASInt16 * major, ASInt16 * minor))                                   \
    X(AVAppGetLanguage_Internal, void, (char* out))                                                         \
    X(AVAppGetCancelProc_Internal, AVCancelProc, (void** clientData))                                       \
    X(AVAppGetActiveDoc_Internal, AVDoc, ())                                                                \
    X(AVAppGetNumDocs_Internal, ASInt32, ())                                                                \
    X(AVAppEnumDocs_Internal, void, (AVDocEnumProc proc, void* clientData))                                 \
    X(AVAppGetActiveTool_Internal, AVTool, ())                                                              \
    X(AVAppGetLastActiveTool_Internal, AVTool, ())                                                          \
    X(AVAppGetDefaultTool_Internal, AVTool, ())                                                             \
    X(AVAppSetActiveTool_Internal, void, (AVTool tool, ASBool persistent))                                  \
    X(AVAppGetToolByType_Internal, AVTool, (Atom type))                                                     \
    X(AVAppGetAnnotHandlerByType_Internal, AVAnnotHandler, (Atom type))                                     \
    X(AVAppGetActionHandlerByType_Internal, AVActionHandler, (Atom type))                                   \
    X(AVAppEnumActionHandlers_Internal, void, (AVActionEnumProc proc, void* clientData))                    \
    X(AVAppRegisterActionHandler_Internal, void,                                                            \
      (AVActionHandlerProcs * procs, void* clientData, const char* type, const char* uiName))               \
    X(AVAppGetPreference_Internal, intptr_t, (const char* key))                                             \
    X(AVAppSetPreference_Internal, void, (const char* key, ASInt32 value))                                  \
    X(AVAppShowPreferences_Internal, void, (ASInt32 page))                                                  \
    X(AVAppGetDocProgressMonitor_Internal, ProgressMonitorProcs*, (void** clientData))                      \
    X(AVDocSetProgressStyle_Internal, void, (ASInt32 textOnly))                                             \
    X(AVDocSetProgressInfiniteMode_Internal, void, (ASInt32 infinite))                                      \
    X(AVAppLogUsageAction_Internal, void, (const char* action, ASInt32 value))                              \
    X(AVAppSkipUsageActions_Internal, void, (ASInt16 count))                                                \
    X(AVAppSetUsageActionValue_Internal, void, (ASInt32 value))                                             \
    /* Slots 608 and 706-710: the page `pageIndex` (from 0) with its annotations into the device */       \
    /* rectangle; rotation: extra degrees; reserved: ignored. Subtype lists hold atoms; annotation */      \
    /* lists draw only the listed annotations in mode 0, all but the listed ones otherwise. */             \
    X(AVAppDrawPageContentsToWindow_Internal, void,                                                         \
      (PDDoc doc, ASInt32 pageIndex, VxDC dc, ASInt32 left, ASInt32 top, ASInt32 right, ASInt32 bottom,   \
       ASInt16 rotation, ASInt32 reserved))                                                                 \
    X(AVAppDrawPageContentsToWindowWithList_Internal, void,                                                 \
      (PDDoc doc, ASInt32 pageIndex, VxDC dc, ASInt32 left, ASInt32 top, ASInt32 right, ASInt32 bottom,   \
       ASInt16 rotation, ASInt32 reserved, const Atom* subtypes, ASInt32 count))                            \
    X(AVAppDrawPageContentsToWindowWithList2_Internal, void,                                                \
      (PDDoc doc, ASInt32 pageIndex, VxDC dc, ASInt32 left, ASInt32 top, ASInt32 right, ASInt32 bottom,   \
       ASInt16 rotation, ASInt32 reserved, const PDAnnot* annots, ASInt32 count, ASInt32 mode))             \
    X(AVAppDrawPageContentsToWindowEx_Internal, void,                                                       \
      (PDDoc doc, ASInt32 pageIndex, VxDC dc, ASInt32 left, ASInt32 top, ASInt32 right, ASInt32 bottom,   \
       ASInt16 rotation, ASInt32 reserved))                                                                 \
    X(AVAppDrawPageContentsToWindowExWithList_Internal, void,                                               \
      (PDDoc doc, ASInt32 pageIndex, VxDC dc, ASInt32 left, ASInt32 top, ASInt32 right, ASInt32 bottom,   \
       ASInt16 rotation, ASInt32 reserved, const Atom* subtypes, ASInt32 count))                            \
    X(AVAppDrawPageContentsToWindowExWithList2_Internal, void,                                              \
      (PDDoc doc, ASInt32 pageIndex, VxDC dc, ASInt32 left, ASInt32 top, ASInt32 right, ASInt32 bottom,   \
       ASInt16 rotation, ASInt32 reserved, const PDAnnot* annots, ASInt32 count, ASInt32 mode))             \
    X(AVAppDrawCosObjToWindow_Internal, void,                                                               \
      (CosObj form, VxDC dc, ASInt32 left, ASInt32 top, ASInt32 right, ASInt32 bottom))                     \
    X(AVAppRegisterNotification_Internal, void,                                                             \
      (ASInt32 selector, void* owner, AVNotificationProc proc, void* clientData))                           \
    X(AVAppUnregisterNotification_Internal, void,                                                           \
      (ASInt32 selector, void* owner, AVNotificationProc proc, void* clientData))                           \
    X(AVAppRegisterIdleProc_Internal, void, (AVIdleProc proc, void* clientData, ASInt32 period))            \
    X(AVAppUnregisterIdleProc_Internal, void, (AVIdleProc proc, void* clientData))                          \
    X(AVAppUnregisterForPageViewDrawing_Internal, void, (AVPageViewDrawProc proc))                          \
    X(AVAppUnregisterForPageViewClicks_Internal, void, (AVPageViewClickProc proc))                          \
    X(AVAppUnregisterForPageViewAdjustCursor_Internal, void, (AVPageViewCursorProc proc))                   \
    X(AVSysGetModifiers_Internal, ASInt16, ())                                                              \
    X(AVSysMouseIsStillDown_Internal, ASBool, ())                                                           \
    X(AVSysBeep_Internal, void, ())                                                                         \
    X(AVSysGetStandardCursor_Internal, AVCursor, (ASInt32 cursorId))                                        \
    X(AVSysSetCursor_Internal, void, (AVCursor cursor))                                                     \
    X(AVSysGetCursor_Internal, AVCursor, ())                                                                \
    X(AVDestInfoDestroy_Internal, void, (void* destInfo))                                                   \
    X(CVxAVApp_RegisterForPageViewKeyDown, void, (AVPageViewKeyDownProc proc, void* clientData))            \
    X(AVAppUnregisterForPageViewKeyDown_Internal, void, (AVPageViewKeyDownProc proc))                       \
    X(AVAcquireSpecialFolderPathName_Internal, ASInt32,                                                     \
      (ASInt32 category, ASInt32 folder, ASBool create, ASFileSys * fileSys, ASPathName * pathName))       \
    X(AVAcquireSpecialFilePathName_Internal, ASInt32,                                                       \
      (ASInt32 category, ASInt32 folder, const char* fileName, ASFileSys* fileSys, ASPathName* pathName))  \
    X(CVxAVApp_RegisterForPageViewAdjustCursor, void, (AVPageViewCursorProc proc, void* clientData))        \
    X(CVxAVApp_RegisterForPageViewClicks, void, (AVPageViewClickProc proc, void* clientData))               \
    X(CVxAVApp_RegisterForPageViewDrawing, void, (AVPageViewDrawProc proc, void* clientData))               \
    X(AVRectHandleHitTest_Internal, ASInt32, (const AVDevRect* rect, ASBool midHandles, ASInt32 x, ASInt32 y)) \
    X(AVAppRegisterAnnotHandler_Internal, void, (AVAnnotHandler handler))                                   \
    X(AVAppRegisterTool_Internal, void, (AVTool tool))                                                      \
    X(AVAcquireSpecialFilePathNameWithASText_Internal, ASInt32,                                             \
      (ASInt32 category, ASInt32 folder, ASText fileName, ASFileSys* fileSys, ASPathName* pathName))       \
    X(CVxAVApp_RegisterForPageViewRightClicks, void, (AVPageViewClickProc proc, void* clientData))          \
    X(AVAppUnregisterForPageViewRightClicks_Internal, void, (AVPageViewClickProc proc))                     \
    X(AVAppUnregisterForPageViewDrawingEx_Internal, void, (AVPageViewDrawProc proc, void* clientData))      \
    X(AVAppGetRibbonBar_Internal, void*, ())                                                                \
    X(AVAppGetPreferenceCab_Internal, Cab, (const char* name))                                              \
    X(AVAppGetMainFrameWindow_Internal, HWND, ())                                                           \
    X(AVAppGetCommandIDByName_Internal, ASInt32, (Atom name))                                               \
    X(AVAppGetStatusBar_Internal, void*, ())                                                                \
    X(AVAppGetInfoBar_Internal, void*, ())                                                                  \
    X(AVAppGetOutputBar_Internal, void*, ())                                                                \
    X(AVOutputBarAddRowWithASText_Internal, void, (void* outputBar, ASText text, ASInt32 kind))             \
    X(AVAppCheckURLAccess_Internal, ASBool, (const char* address))                                          \
    X(AVAppIsInternetAccessAllowAll_Internal, ASBool, ())                                                   \
    X(AVAppIsInternetAccessBlocked_Internal, ASBool, ())                                                    \
    X(AVAppRecordAnalyticsEvent_Internal, void, (const char* eventName))                                    \
    X(AVDocGetActiveTool_Internal, AVTool, (AVDoc doc))                                                     \
    X(AVDocSetActiveTool_Internal, void, (AVDoc doc, AVTool tool, ASBool persistent))                       \
    X(AVDocGetPDDoc_Internal, PDDoc, (AVDoc doc))                                                           \
    X(AVDocGetPageView_Internal, AVPageView, (AVDoc doc))                                                   \
    X(AVDocFromPDDoc_Internal, AVDoc, (PDDoc doc))                                                          \
    X(AVDocGetCab_Internal, Cab, (AVDoc doc))                                                               \
    X(AVAlertNoteW_Internal, void, (ASText message))                                                        \
    X(AVPageViewGetAVDoc_Internal, AVDoc, (AVPageView pageView))                                            \
    X(AVPageViewGetPage_Internal, PDPage, (AVPageView pageView))                                            \
    X(AVPageViewGetZoom_Internal, double, (AVPageView pageView))                                            \
    X(AVPageViewGetZoomType_Internal, ASInt32, (AVPageView pageView))                                       \
    X(AVPageViewGetPageNum_Internal, ASInt32, (AVPageView pageView))                                        \
    X(AVPageViewBeginOperation_Internal, void, (AVPageView pageView))                                       \
    X(AVPageViewEndOperation_Internal, void, (AVPageView pageView))                                         \
    X(AVPageViewGetFirstVisiblePageNum_Internal, ASInt32, (AVPageView pageView))                            \
    X(AVPageViewGetLastVisiblePageNum_Internal, ASInt32, (AVPageView pageView))                             \
    X(AVPageViewPageNumIsVisible_Internal, ASBool, (AVPageView pageView, ASInt32 page))                     \
    X(AVPageViewSetPageNum_Internal, ASInt32, (AVPageView pageView, ASInt32 page))                          \
    X(AVPageViewGetLayoutMode_Internal, ASInt16, (AVPageView pageView))                                     \
    X(AVPageViewToDestInfo_Internal, PageViewDestInfo*, (AVPageView pageView, Atom fitType))                \
    X(AVPageViewAppearanceGetAVMatrix_Internal, void,                                                       \
      (AVPageView pageView, ASInt32 flags, CosObj appearance, const ASDoubleRect* rect, ASDoubleMatrix* matrix)) \
    X(AVPageViewDeviceToInfo_Internal, void, (AVPageView pageView, ASInt32 x, ASInt32 y, ASDoublePoint* info)) \
    X(AVPageViewInfoToDevice_Internal, void,                                                                \
      (AVPageView pageView, const ASDoublePoint* info, ASInt32* x, ASInt32* y))                             \
    X(AVPageViewPointToInfo_Internal, void,                                                                 \
      (AVPageView pageView, const ASDoublePoint* point, ASDoublePoint* info))                               \
    X(AVPageViewInfoToPoint_Internal, void,                                                                 \
      (AVPageView pageView, const ASDoublePoint* info, ASDoublePoint* point))                               \
    X(AVPageViewGetAperture_Internal, void, (AVPageView pageView, AVDevRect* rect))                         \
    X(AVPageViewRectToDevice_Internal, void, (AVPageView pageView, const ASDoubleRect* rect, AVDevRect* out)) \
    X(AVPageViewDeviceRectToPage_Internal, void,                                                            \
      (AVPageView pageView, const AVDevRect* rect, ASDoubleRect* out))                                      \
    X(AVPageViewGetGrayRect_Internal, void, (AVPageView pageView, AVDevRect* rect))                         \
    X(AVPageViewGetMousePosition_Internal, void, (AVPageView pageView, ASInt32* x, ASInt32* y))             \
    X(AVPageViewDevicePointToPage_Internal, void,                                                           \
      (AVPageView pageView, ASInt32 x, ASInt32 y, ASDoublePoint* point))                                    \
    X(AVPageViewPointToDevice_Internal, void,                                                               \
      (AVPageView pageView, const ASDoublePoint* point, ASInt32* x, ASInt32* y))                            \
    X(AVPageViewDeviceRectToWindow_Internal, void, (AVPageView pageView, const AVDevRect* rect, AVDevRect* out)) \
    X(AVPageViewWindowRectToDevice_Internal, void, (AVPageView pageView, const AVDevRect* rect, AVDevRect* out)) \
    X(AVPageViewGetFormDrawMatrix_Internal, ASInt32,                                                        \
      (AVPageView pageView, const ASDoubleMatrix* formMatrix, ASDoubleMatrix* result))                      \
    X(AVPageViewDevicePointToWindow_Internal, void,                                                         \
      (AVPageView pageView, ASInt32 x, ASInt32 y, ASInt32* outX, ASInt32* outY))                            \
    X(AVPageViewWindowPointToDevice_Internal, void,                                                         \
      (AVPageView pageView, ASInt32 x, ASInt32 y, ASInt32* outX, ASInt32* outY))                            \
    X(AVPageViewGoTo_Internal, void, (AVPageView pageView, ASInt32 page))                                    \
    X(AVPageViewZoomTo_Internal, void, (AVPageView pageView, ASInt32 zoomType, double zoom))                \
    X(AVPageViewDrawNow_Internal, void, (AVPageView pageView))                                              \
    X(AVPageViewAcquireMachinePort_Internal, AVMachinePort, (AVPageView pageView))                          \
    X(AVPageViewReleaseMachinePort_Internal, void, (AVPageView pageView, AVMachinePort port))               \
    X(AVPageViewSetLayoutMode_Internal, void, (AVPageView pageView, ASInt16 mode))                          \
    X(AVPageViewScrollTo_Internal, void, (AVPageView pageView, ASInt32 x, ASInt32 y))                       \
    X(AVPageViewGetViewRotation_Internal, ASInt16, (AVPageView pageView))                                   \
    X(AVPageViewSetViewRotation_Internal, void, (AVPageView pageView, ASInt16 degrees))                     \
    X(AVPageViewEnforceDraw_Internal, void, (AVPageView pageView))                                          \
    X(AVDocGetSelectionServerByType_Internal, AVSelectionServer, (Atom type))                               \
    X(AVDocRegisterSelectionServer_Internal, ASBool, (AVSelectionServer server))                            \
    X(AVDocClose_Internal, ASBool, (AVDoc doc, ASBool noSave))                                              \
    X(AVDocGetSelectionType_Internal, Atom, (AVDoc doc))                                                    \
    X(AVDocGetSelection_Internal, void*, (AVDoc doc))                                                       \
    X(AVDocSetSelection_Internal, ASBool, (AVDoc doc, Atom type, void* data, ASBool highlight))            \
    X(AVDocClearSelection_Internal, ASBool, (AVDoc doc, ASBool highlight))                                  \
    X(AVDocCopySelection_Internal, void, (AVDoc doc))                                                       \
    X(AVDocPerformAction_Internal, void, (AVDoc doc, PDAction action))                                      \
    X(AVDocDoSave_Internal, ASBool, (AVDoc doc))                                                            \
    X(AVDocDoSaveAs_Internal, ASBool, (AVDoc doc))                                                          \
    X(AVDocCopyAnnot_Internal, PDAnnot, (AVDoc from, PDAnnot annot, AVDoc to))                              \
    X(AVDocCopyAnnotCommon_Internal, PDAnnot, (AVDoc from, PDAnnot annot, AVDoc to))                        \
    X(AVDocOpenFromFileWithParams_Internal, AVDoc,                                                          \
      (ASPathName pathName, ASFileSys fileSys, ASText tempTitle, DocOpenParamsRecord * params))            \
    X(AVDocOpenFromPDDocWithParams_Internal, AVDoc, (PDDoc pdDoc, ASText tempTitle, DocOpenParamsRecord * params)) \
    X(AVDocOpenFromFile_Internal, AVDoc, (ASPathName pathName, ASFileSys fileSys, ASText tempTitle))        \
    X(AVDocOpenFromPDDoc_Internal, AVDoc, (PDDoc pdDoc, ASText tempTitle))                                  \
    X(AVDocSetModifiedFlags_Internal, ASBool, (AVDoc doc))                                                  \
    X(AVDocGetInfoBarMessageID_Internal, ASInt32, (AVDoc doc, ASInt32 kind))                                \
    X(AVDocUpdateSecurityInfoBar_Internal, void, (AVDoc doc, PDDoc pdDoc))                                  \
    X(AVDocUpdateRevisionIBString_Internal, void, (AVDoc doc, const char* signer, CosObj signature))        \
    X(AVDocUpdateRevisionIBStringWithASText_Internal, void, (AVDoc doc, ASText signer, CosObj signature))   \
    X(AVUndoBeginSection_Internal, ASInt32, (const char* name))                                             \
    X(AVUndoBeginSectionWithASText_Internal, ASInt32, (ASText name))                                        \
    X(AVUndoBeginSecondarySection_Internal, ASInt32, (const char* name))                                    \
    X(AVUndoBeginSecondarySectionWithASText_Internal, ASInt32, (ASText name))                               \
    X(AVUndoRestorePrimary_Internal, ASInt32, ())                                                           \
    X(AVUndoCancelSection_Internal, ASInt32, ())                                                            \
    X(AVUndoAddCosAdd_Internal, ASInt32, (CosObj container, ASInt32 index, CosObj value))                   \
    X(AVUndoAddCosAddEx_Internal, ASInt32, (CosObj container, Atom key, CosObj value))                      \
    X(AVUndoAddCallback_Internal, ASInt32,                                                                  \
      (AVUndoProc undo, AVUndoProc redo, AVUndoFreeProc free, void* clientData))                            \
    X(AVUndoAddCallbackWithID_Internal, ASInt32,                                                            \
      (AVUndoProc undo, AVUndoProc redo, AVUndoFreeProc free, void* clientData, AVUndoActionID id))         \
    X(AVUndoAddCosResource_Internal, ASInt32,                                                               \
      (PDPage page, const char* category, const char* name, CosObj resource))                               \
    X(AVUndoAddPageAnnot_Internal, ASInt32, (PDPage page, ASInt32 index, PDAnnot annot))                    \
    X(AVUndoAddDeletePage_Internal, ASInt32, (PDDoc pdDoc, ASInt32 pageIndex))                              \
    X(AVUndoAddSetPDEContent_Internal, ASInt32,                                                             \
      (CosObj page, CosObj previousContents, CosObj previousResources, CosObj newContents, CosObj newResources)) \
    X(AVUndoGetLastActionID_Internal, AVUndoActionID, ())                                                   \
    X(AVUndoGetSectionData_Internal, void*, ())                                                             \
    X(AVUndoClear_Internal, void, (AVDoc doc))                                                              \
    X(AVCryptGetPassword_Internal, ASBool, (PDDoc pdDoc, ASInt32 flags, char** password))                   \
    X(AVAuthOpen_Internal, ASBool, (PDDoc pdDoc))                                                           \
    X(AVPageViewClearFocusAnnot_Internal, ASBool, (AVPageView pageView))                                    \
    X(AVPageViewInvalidateRect_Internal, void, (AVPageView pageView, AVDevRect * rect))                     \
    X(AVPageViewGetAnnotRect_Internal, void, (AVPageView pageView, PDAnnot annot, AVDevRect * rect))        \
    X(AVInfoBarAddTextWithASText_Internal, ASInt32, (void* infoBar, AVDoc doc, ASText text, ASInt32 kind))  \
    X(AVInfoBarRemoveText_Internal, void, (void* infoBar, ASInt32 id))                                      \
    X(AVAlert_Internal, ASInt32,                                                                            \
      (ASInt32 iconType, const char* message, const char* button1, const char* button2, const char* button3, \
       ASBool beep))                                                                                        \
    X(AVAlertNote_Internal, void, (const char* message))                                                    \
    X(AVAlertConfirm_Internal, ASBool, (const char* message))                                               \
    X(AVAlertWithParams_Internal, ASInt32, (AVAlertParams * params))                                        \
    X(AVAlertConfirmW_Internal, ASBool, (ASText message))                                                   \
    X(AVAlertAskYesNoW_Internal, ASBool, (ASText message))                                                  \
    X(AVAppGetName_Internal, Atom, ())                                                                      \
    X(AVAppEndFullScreen_Internal, void, ())                                                                \
    X(AVAppIsFullScreen_Internal, ASBool, ())                                                               \
    X(AVAppBeginModal_Internal, void, (HWND window))                                                        \
    X(AVAppGetDocByIndex_Internal, AVDoc, (ASInt32 index))                                                  \
    X(AVAppOpenHelpFile_Internal, ASBool, (const char* fileName))                                           \
    X(AVAppOpenHelpTopic_Internal, ASBool, (const char* topic))                                             \
    X(AVAppOpenDialog_Internal, ASBool,                                                                     \
      (AVOpenSaveDialogParams * params, ASFileSys * fileSys, ASPathName * *paths, ASUns16 * count,         \
       ASInt16 * filterIndex))                                                                              \
    X(AVAppSaveDialog_Internal, ASBool,                                                                     \
      (AVOpenSaveDialogParams * params, ASFileSys * fileSys, ASPathName * path, ASInt16 * filterIndex))     \
    X(AVMenubarAcquireMenuByName_Internal, AVMenu, (const char* name))                                      \
    X(AVMenubarAcquireMenuItemByName_Internal, AVMenuItem, (const char* name))                              \
    X(AVMenubarAddMenu_Internal, void, (AVMenu menu, ASInt32 index))                                        \
    X(AVMenubarGetMenuIndex_Internal, ASInt32, (AVMenu menu))                                               \
    X(AVMenubarGetNumMenus_Internal, ASInt32, ())                                                           \
    X(AVMenubarGetMenuByIndex_Internal, AVMenu, (ASInt32 index))                                            \
    X(AVMenuNew_Internal, AVMenu, (const char* title, const char* name, ASInt32 flags))                     \
    X(AVMenuAcquire_Internal, AVMenu, (AVMenu menu))                                                        \
    X(AVMenuRelease_Internal, void, (AVMenu menu))                                                          \
    X(AVMenuGetName_Internal, Atom, (AVMenu menu))                                                          \
    X(AVMenuGetParent_Internal, void*, (void* menuOrItem))                                                  \
    X(AVMenuAddMenuItem_Internal, void, (AVMenu menu, AVMenuItem item, ASInt32 position))                   \
    X(AVMenuItemAcquire_Internal, AVMenuItem, (AVMenuItem item))                                            \
    X(AVMenuItemRelease_Internal, void, (AVMenuItem item))                                                  \
    X(AVMenuItemGetName_Internal, Atom, (AVMenuItem item))                                                  \
    X(AVMenuItemNewFromID_Internal, AVMenuItem,                                                             \
      (const char* title, const char* name, AVMenu submenu, char key, ASInt16 modifiers, void* icon,       \
       void* owner, ASInt32 commandId))                                                                     \
    X(AVMenuItemNewFromIDWithASText_Internal, AVMenuItem,                                                   \
      (ASText title, const char* name, AVMenu submenu, ASInt32 unused, char key, ASInt16 modifiers,        \
       void* icon, void* owner, ASInt32 commandId))                                                         \
    X(AVRibbonBarGetElementResource_Internal, void*,                                                        \
      (void* ribbonBar, Atom category, Atom panel, Atom element))                                           \
    X(AVElementResourceSetShortcut_Internal, ASBool, (void* element, char key, ASInt16 modifiers))         \
    X(AVRibbonBarCloseBackstageView_Internal, void, (void* ribbonBar))

#define VX_DECLARE_HOST_ENTRY(slotNames, name, ret, params) \
    using name##_Proc = ret(*) params;                      \
    inline constexpr int name##_Slot = vx::SlotOfEntry(slotNames, #name);
#define VX_DECLARE_ZEVADORI_ENTRY(name, ret, params) VX_DECLARE_HOST_ENTRY(kZevaDoriSlotNames, name, ret, params)
VX_ZEVADORI_ENTRIES(VX_DECLARE_ZEVADORI_ENTRY)

#define VX_WIN_ENTRIES(X)                                                \
    X(WinAppRegisterModelessDialog_Internal, void, (HWND dialog))        \
    X(WinAppUnRegisterModelessDialog_Internal, void, (HWND dialog))

#define VX_DECLARE_WIN_ENTRY(name, ret, params) VX_DECLARE_HOST_ENTRY(kWinSlotNames, name, ret, params)
VX_WIN_ENTRIES(VX_DECLARE_WIN_ENTRY)
