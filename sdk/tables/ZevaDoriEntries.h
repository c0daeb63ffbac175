// Typed "ZevaDori" and "WIN" entries: X(name, return type, (parameters)); the slot comes from
// the slot lists, so VX_ENTRY(gZevaDoriHFT, AVAppGetDefaultTool_Internal)() calls slot 20.
// Entries are added here as they are built.
#pragma once

#include "ASTable.h"
#include "AVExtraTable.h"
#include "AVNotifications.h"
#include "PDContentTypes.h"
#include "RibbonRecords.h"
#include "SlotIndex.h"
#include "ViewerRecords.h"
#include "WinSlots.h"
#include "ZevaDoriSlots.h"

// Turns lists of host entry names and signatures into compile-time declarations, two per entry: a
// function pointer type ending in _Proc and an integer constant ending in _Slot. The slot lists
// supply name and number pairs, the two indexes here are built from them, and the entry lists add
// return and parameter types. The entry name is the only link between the two sides, so it must be
// spelled the same in both. The indexes are constexpr because the _Slot constants are computed
// from them during compilation, and they must be defined above the lines that expand the entry
// lists.
inline constexpr vx::SlotIndex kZevaDoriSlotIndex(kZevaDoriSlotNames);
// Kept apart from the ZevaDori index because a slot number has meaning only within its own table.
// The array behind it holds just the filled slots, so a position in it is not a slot number:
// element 0 carries slot 1 and element 1 carries slot 2, while the table itself has 9 slots. Code
// that needs a slot must therefore read the slot field and never use the array position.
inline constexpr vx::SlotIndex kWinSlotIndex(kWinSlotNames);

// The Object Properties dialog as its entries hand it out.
typedef struct _t_AVObjProps* AVObjProps;

// Results of the special-folder and special-file entries.
enum AVSpecialFolderResult : ASInt32 {
    // Success is zero here, so a plain `if (result)` is true for the four other values, the
    // reverse of testing an ASBool entry. Compare with kAVFolderOK instead. The entries are
    // declared as returning ASInt32, not this enum: comparing with an enumerator works through the
    // implicit conversion, but storing the result in an AVSpecialFolderResult needs a cast. The
    // numbers are written out because they are matched against plain integers coming from the
    // host, where the compiler can't notice a changed value.
    kAVFolderOK = 0,
    kAVFolderUnknown = 1,
    kAVFolderMissing = 2,
    // Of the three entries that acquire a special path, only
    // AVAcquireSpecialFolderPathName_Internal takes a `create` flag. The two file entries take a
    // file name in that place, one as a C string and the other as an ASText.
    kAVFolderNotCreated = 3,
    kAVFolderFailed = 4,
};

// The signature in a row is all the compiler knows about the host function, so a wrong type or a
// missing parameter still compiles and goes wrong only at the call. Parameters stay in their own
// parentheses so that their commas don't split the macro argument; an entry without any is written
// `()`. Row order is free, since slots are found by name. Each line except the last must end in a
// backslash with nothing after it. Notes between rows need the block form: lines are joined before
// comments are removed, so a `//` would swallow all the rows after it.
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
    X(AVAppGetRibbonBar_Internal, AVRibbonBar, ())                                                                \
    X(AVAppBeginFullScreen_Internal, ASBool, (const AVColorValue* color))                                 \
    X(AVAppEndFullScreen_Internal, void, ())                                                                \
    X(AVAppIsFullScreen_Internal, ASBool, ())                                                               \
    X(AVAppNewVerticalTabGroup_Internal, void, ())                                                          \
    X(AVAppPostFrameCommand32843_Internal, void, ())                                                        \
    X(AVAlertWithParams_Internal, ASInt32, (AVAlertParams * params))                                        \
    X(AVPageViewToViewDest_Internal, PDViewDestination, (AVPageView pageView, Atom fitType, PDDoc doc))     \
    X(AVRibbonBarGetCategory_Internal, AVRibbonCategory, (AVRibbonBar bar, Atom category))                  \
    X(AVRibbonBarAddCategory_Internal, AVRibbonCategory, (AVRibbonBar bar, Atom category, const char* title)) \
    X(AVRibbonBarAddCategoryWithASText_Internal, AVRibbonCategory, (AVRibbonBar bar, Atom category, ASText title)) \
    X(AVRibbonBarGetPanel_Internal, AVRibbonPanel, (AVRibbonBar bar, Atom category, Atom panel))            \
    X(AVRibbonBarAddPanelName_Internal, AVRibbonPanel,                                                      \
      (AVRibbonBar bar, Atom category, Atom panel, const char* name, AVRibbonIcon icon))                    \
    X(AVRibbonBarAddPanelNameWithASText_Internal, AVRibbonPanel,                                            \
      (AVRibbonBar bar, Atom category, Atom panel, ASText name, AVRibbonIcon icon))                         \
    X(AVRibbonBarInsertPanelName_Internal, AVRibbonPanel,                                                   \
      (ASInt32 index, AVRibbonBar bar, Atom category, Atom panel, const char* name, AVRibbonIcon icon))     \
    X(AVRibbonBarInsertPanelNameWithASText_Internal, AVRibbonPanel,                                         \
      (ASInt32 index, AVRibbonBar bar, Atom category, Atom panel, ASText name, AVRibbonIcon icon))          \
    X(AVRibbonPanelGetIndex_Internal, ASInt32, (AVRibbonPanel panel))                                       \
    X(AVRibbonBarGetElementResource_Internal, AVElementResource,                                            \
      (AVRibbonBar bar, Atom category, Atom panel, Atom element))                                           \
    X(AVRibbonBarFindElementResourceByID_Internal, AVElementResource,                                       \
      (AVRibbonBar bar, ASInt32 id, ASBool activeCategoryOnly))                                             \
    X(AVRibbonBarAddElement_Internal, AVElementResource,                                                    \
      (AVRibbonBar bar, Atom category, Atom panel, Atom element, AVRibbonElement object))                   \
    X(AVRibbonBarReplaceElement_Internal, AVElementResource,                                                \
      (AVRibbonBar bar, Atom category, Atom panel, Atom element, AVRibbonElement object))                   \
    X(AVRibbonBarInsertElement_Internal, AVElementResource,                                                 \
      (ASInt32 index, AVRibbonBar bar, Atom category, Atom panel, Atom element, AVRibbonElement object))    \
    X(AVRibbonBarGetBackstageElement_Internal, AVElementResource, (AVRibbonBar bar, Atom element))          \
    X(AVRibbonBarFindBackstageElementByID_Internal, AVElementResource, (AVRibbonBar bar, ASInt32 id, ASInt32 unused)) \
    X(AVRibbonBarAddBackstageButton_Internal, AVElementResource, (AVRibbonBar bar, Atom element, AVRibbonElement button)) \
    X(AVRibbonBarInsertBackstageButton_Internal, AVElementResource,                                         \
      (AVRibbonBar bar, Atom element, AVRibbonElement button, ASInt32 index))                               \
    X(AVRibbonBarGetBackstageElementIndex_Internal, ASInt32, (AVRibbonBar bar, Atom element))               \
    X(AVRibbonBarGetBackstageElementID_Internal, ASInt32, (AVRibbonBar bar, Atom element))                  \
    X(AVElementResourceSetExecuteProc_Internal, void, (AVElementResource record, AVRibbonProc proc, void* clientData)) \
    X(AVElementResourceSetPopupProc_Internal, void, (AVElementResource record, AVRibbonProc proc, void* clientData)) \
    X(AVElementResourceSetComputeEnabledProc_Internal, void,                                                \
      (AVElementResource record, AVRibbonComputeProc proc, void* clientData))                               \
    X(AVElementResourceSetComputeMarkedProc_Internal, void,                                                 \
      (AVElementResource record, AVRibbonComputeProc proc, void* clientData))                               \
    X(AVElementResourceSetComputePermittedProc_Internal, void,                                              \
      (AVElementResource record, AVRibbonComputeProc proc, void* clientData))                               \
    X(AVElementResourceSetInitPopupProc_Internal, void, (AVElementResource record, AVRibbonProc proc, void* clientData)) \
    X(AVElementResourceAddSubItem_Internal, AVElementResource,                                              \
      (AVElementResource record, Atom element, AVRibbonElement object))                                     \
    X(AVElementResourceInsertSubItem_Internal, AVElementResource,                                           \
      (ASInt32 index, AVElementResource record, Atom element, AVRibbonElement object))                      \
    X(AVElementResourceReplaceSubItem_Internal, AVElementResource,                                          \
      (AVElementResource record, Atom element, AVRibbonElement object))                                     \
    X(AVElementResourceRemoveAllSubItems_Internal, void, (AVElementResource record))                        \
    X(AVElementResourceSetShortcut_Internal, ASBool, (AVElementResource record, ASInt32 key, ASInt32 flags)) \
    X(AVElementResourceGetIndex_Internal, ASInt32, (AVElementResource record))                              \
    X(AVElementResourceSetKeys_Internal, void, (AVElementResource record, const char* keys))                \
    X(AVRibbonBarRemoveElement_Internal, void, (AVRibbonBar bar, Atom category, Atom panel, Atom element))  \
    X(AVRibbonBarRemovePanel_Internal, void, (AVRibbonBar bar, Atom category, Atom panel))                  \
    X(AVRibbonBarAddToTabs_Internal, AVElementResource, (AVRibbonBar bar, Atom element, AVRibbonElement object)) \
    X(AVRibbonBarShowCategory_Internal, void, (AVRibbonBar bar, Atom category, ASBool show))                \
    X(AVRibbonBarGetCategoryIndex_Internal, ASInt32, (AVRibbonBar bar, Atom category))                      \
    X(AVRibbonBarSetActiveCategory_Internal, ASInt32, (AVRibbonBar bar, Atom category))                     \
    X(AVRibbonBarIsCategoryActive_Internal, ASBool, (AVRibbonBar bar, Atom category))                       \
    X(AVRibbonBarSetCategoryText_Internal, void, (AVRibbonBar bar, Atom category, const char* text))        \
    X(AVRibbonBarAddCategoryActivateOnceProc_Internal, ASInt32,                                             \
      (AVRibbonBar bar, Atom category, AVRibbonCategoryActivateProc proc, void* clientData))                \
    X(AVRibbonBarSetCategoryActivateProc_Internal, ASInt32,                                                 \
      (AVRibbonBar bar, Atom category, AVRibbonCategoryActivateProc proc, void* clientData))                \
    X(AVRibbonBarCallCategoryActivateProc_Internal, ASInt32, (AVRibbonBar bar, Atom context))               \
    X(AVRibbonBarAddContextCategory_Internal, AVRibbonCategory,                                             \
      (AVRibbonBar bar, Atom category, const char* name, Atom context, const char* caption))                \
    X(AVRibbonBarAddContextCategoryWithASText_Internal, AVRibbonCategory,                                   \
      (AVRibbonBar bar, Atom category, ASText name, Atom context, ASText caption))                          \
    X(AVRibbonBarActivateContextCategory_Internal, ASBool, (AVRibbonBar bar, Atom category))                \
    X(AVRibbonBarShowContextCategory_Internal, ASBool, (AVRibbonBar bar, Atom category, ASBool show))       \
    X(AVRibbonBarHideAllContextCategories_Internal, ASBool, (AVRibbonBar bar))                              \
    X(AVRibbonBarSetContextCategoryCaption_Internal, void, (AVRibbonBar bar, Atom context, const char* text)) \
    X(AVRibbonBarSetContextCategoryCaptionWithASText_Internal, void, (AVRibbonBar bar, Atom context, ASText text)) \
    X(AVRibbonBarSetPanelCenterColumnVert_Internal, void, (AVRibbonBar bar, Atom category, Atom panel))     \
    X(AVRibbonBarSetPanelJustifyColumns_Internal, void, (AVRibbonBar bar, Atom category, Atom panel, ASBool on)) \
    X(AVRibbonBarInvokePanel_Internal, void, (AVRibbonBar bar, Atom category, Atom panel))                  \
    X(AVRibbonPanelSetLaunchProc_Internal, void, (AVRibbonPanel panel, AVRibbonProc proc, void* clientData)) \
    X(AVRibbonPanelSetComputeLaunchEnabledProc_Internal, void,                                              \
      (AVRibbonPanel panel, AVRibbonComputeProc proc, void* clientData))                                    \
    X(AVRibbonPanelEnableLaunchButton_Internal, void, (AVRibbonPanel panel))                                \
    X(AVRibbonPanelSetLaunchButtonToolTip_Internal, void, (AVRibbonPanel panel, const char* text))          \
    X(AVRibbonPanelSetLaunchButtonDescription_Internal, void, (AVRibbonPanel panel, const char* text))      \
    X(AVRibbonPanelSetImage_Internal, void, (AVRibbonPanel panel, ASInt32 resourceId, AVResourceModule module)) \
    X(AVRibbonBarSendMessage_Internal, intptr_t, (AVRibbonBar bar, ASUns32 message, uintptr_t wParam, intptr_t lParam)) \
    X(AVRibbonBarRecalcLayout_Internal, void, (AVRibbonBar bar))                                            \
    X(AVRibbonImageListLoad_Internal, AVRibbonImageList, (ASInt32 resourceId, ASBool large, AVResourceModule module)) \
    X(AVRibbonImageListNew_Internal, AVRibbonImageList,                                                     \
      (ASInt32 resourceId, ASInt32 width, ASInt32 height, AVResourceModule module))                         \
    X(AVRibbonImageListExtractIcon_Internal, AVRibbonIcon, (AVRibbonImageList list, ASInt32 index))         \
    X(AVRibbonImageListDestroy_Internal, void, (AVRibbonImageList list))                                    \
    X(AVRibbonPngImageNew_Internal, AVRibbonPngImage, (ASInt32 resourceId, AVResourceModule module))        \
    X(AVRibbonBarAddBackstagePageWithASText_Internal, AVBackstagePage,                                      \
      (AVRibbonBar bar, Atom button, AVRibbonPngImage image, ASText title, ASInt32 index))                  \
    X(AVBackstagePageSetData_Internal, void, (AVBackstagePage page, intptr_t a, intptr_t b))                \
    X(AVBackstagePageSetWindow_Internal, void, (AVBackstagePage page, HWND window))                         \
    X(AVRibbonBarCloseBackstageView_Internal, void, (AVRibbonBar bar))                                      \
    X(AVRibbonButtonNew_Internal, AVRibbonElement, (const char* caption, ASInt32 alwaysShowDescription, ASInt32 commandId)) \
    X(AVRibbonElementDestroy_Internal, void, (AVRibbonElement element))                                      \
    X(AVRibbonButtonSetMenu_Internal, void, (AVRibbonElement button, AVMenu menu, ASInt32 defaultCommand))   \
    X(AVRibbonButtonSetSmallImage_Internal, void, (AVRibbonElement element, AVRibbonImageList images, ASInt32 index)) \
    X(AVRibbonButtonSetLargeImage_Internal, void, (AVRibbonElement element, AVRibbonImageList images, ASInt32 index)) \
    X(AVRibbonButtonSetToolTipText_Internal, void, (AVRibbonElement button, const char* text))               \
    X(AVRibbonButtonSetDescription_Internal, void, (AVRibbonElement button, const char* text))               \
    X(AVRibbonButtonsGroupNew_Internal, AVRibbonElement, ())                                                 \
    X(AVRibbonButtonsGroupGetButton_Internal, AVElementResource, (AVRibbonElement group, Atom element))      \
    X(AVRibbonButtonsGroupAddButton_Internal, AVElementResource, (AVRibbonElement group, Atom element, AVRibbonElement button)) \
    X(AVRibbonComboBoxNew_Internal, AVRibbonElement, (ASInt32 hasEdit, ASInt32 width, ASInt32 commandId, const char* label)) \
    X(AVRibbonFontComboBoxNew_Internal, AVRibbonElement, (ASInt32 fontTypes, unsigned char charSet, unsigned char pitchAndFamily, ASInt32 width)) \
    X(AVRibbonCheckBoxNew_Internal, AVRibbonElement, (const char* caption, ASInt32 commandId))               \
    X(AVRibbonCheckBoxSetToolTipText_Internal, void, (AVRibbonElement checkBox, const char* text))           \
    X(AVRibbonCheckBoxSetDescription_Internal, void, (AVRibbonElement checkBox, const char* text))           \
    X(AVRibbonPaletteButtonNew_Internal, AVRibbonElement, (const char* caption, ASInt32 commandId))          \
    X(AVRibbonPaletteButtonSetSmallImage_Internal, void, (AVRibbonElement element, AVRibbonImageList images, ASInt32 index)) \
    X(AVRibbonPaletteButtonSetLargeImage_Internal, void, (AVRibbonElement element, AVRibbonImageList images, ASInt32 index)) \
    X(AVRibbonPaletteButtonGetImages_Internal, AVRibbonImageList, (AVRibbonElement button))                  \
    X(AVRibbonPaletteButtonReplacePalette_Internal, ASInt32, (AVRibbonElement button, AVRibbonImageList images, const wchar_t* const* names, const ASInt32* data)) \
    X(AVRibbonColorButtonNew_Internal, AVRibbonElement, (const char* caption, ASUns32 colour, ASInt32 commandId, ASInt32 type)) \
    X(AVRibbonLabelNew_Internal, AVRibbonElement, (const char* text, ASInt32 multiLine))                     \
    X(AVRibbonButtonGetImageIndex_Internal, ASInt32, (AVRibbonElement button, ASInt32 large))                \
    X(AVRibbonButtonSetImageIndex_Internal, void, (AVRibbonElement button, ASInt32 index, ASInt32 large))    \
    X(AVRibbonButtonSetText_Internal, void, (AVRibbonElement button, const char* text))                      \
    X(AVRibbonElementSetKeys_Internal, void, (AVRibbonElement element, const char* keys))                    \
    X(AVRibbonButtonSetDefaultCommand_Internal, void, (AVRibbonElement button, ASInt32 on))                  \
    X(AVRibbonEditNew_Internal, AVRibbonElement, (ASInt32 commandId, ASInt32 width, const char* label))      \
    X(AVRibbonEditSetRange_Internal, void, (AVRibbonElement edit, double minimum, double maximum, double step)) \
    X(AVRibbonEditSetImage_Internal, ASInt32, (AVRibbonElement element, AVRibbonImageList images, ASInt32 index)) \
    X(AVRibbonEditSetValue_Internal, void, (AVRibbonElement edit, double value))                             \
    X(AVRibbonEditGetValue_Internal, double, (AVRibbonElement edit))                                         \
    X(AVRibbonElementSetToolTipText_Internal, void, (AVRibbonElement element, const char* text))             \
    X(AVRibbonElementSetDescription_Internal, void, (AVRibbonElement element, const char* text))             \
    X(AVRibbonElementSetText_Internal, void, (AVRibbonElement element, const char* text))                    \
    X(AVRibbonEditSetDecimalPlaces_Internal, void, (AVRibbonElement edit, ASInt32 count))                    \
    X(AVRibbonEditSetStep_Internal, void, (AVRibbonElement edit, double step))                               \
    X(AVRibbonPaletteButtonAddGroup_Internal, void, (AVRibbonElement button, const char* title, ASUns32 resourceId, ASInt32 imageWidth, AVResourceModule module)) \
    X(AVRibbonHyperlinkNew_Internal, AVRibbonElement, (ASInt32 commandId, const char* text, const char* link)) \
    X(AVRibbonHyperlinkOpenLink_Internal, ASInt32, (AVRibbonElement hyperlink))                              \
    X(AVRibbonPaletteButtonNewMenu_Internal, AVMenu, (AVRibbonElement button, const char* title, const char* name, ASInt32 flags)) \
    X(AVRibbonPaletteButtonSetMenu_Internal, void, (AVRibbonElement button, AVMenu menu))                    \
    X(AVRibbonPaletteButtonSetPopupMode_Internal, void, (AVRibbonElement button, ASInt32 mode))              \
    X(AVRibbonCheckBoxSetSmallImage_Internal, void, (AVRibbonElement element, AVRibbonImageList images, ASInt32 index)) \
    X(AVRibbonCheckBoxSetLargeImage_Internal, void, (AVRibbonElement element, AVRibbonImageList images, ASInt32 index)) \
    X(AVRibbonComboBoxAddItem_Internal, ASInt32, (AVRibbonElement comboBox, const char* text))               \
    X(AVRibbonComboBoxSelectItem_Internal, ASInt32, (AVRibbonElement comboBox, ASInt32 index))               \
    X(AVRibbonComboBoxRemoveAllItems_Internal, void, (AVRibbonElement comboBox))                             \
    X(AVRibbonComboBoxSelectItemByText_Internal, ASBool, (AVRibbonElement comboBox, const char* text))       \
    X(AVRibbonPaletteButtonSelectItem_Internal, void, (AVRibbonElement button, ASInt32 index))               \
    X(AVRibbonColorButtonSetColor_Internal, void, (AVRibbonElement button, ASUns32 colour))                  \
    X(AVRibbonEditSetText_Internal, ASBool, (AVRibbonElement edit, const char* text))                        \
    X(AVRibbonColorButtonGetColor_Internal, ASUns32, (AVRibbonElement button))                               \
    X(AVRibbonCheckBoxSetKeys_Internal, void, (AVRibbonElement element, const char* keys))                   \
    X(AVRibbonComboBoxAddItemWithData_Internal, ASInt32, (AVRibbonElement comboBox, const char* text, intptr_t data)) \
    X(AVRibbonComboBoxGetCurSel_Internal, ASInt32, (AVRibbonElement comboBox))                               \
    X(AVRibbonComboBoxGetItemData_Internal, intptr_t, (AVRibbonElement comboBox, ASInt32 index))             \
    X(AVRibbonRadioButtonNew_Internal, AVRibbonElement, (const char* caption, ASInt32 commandId))            \
    X(AVRibbonSeparatorNew_Internal, AVRibbonElement, (ASInt32 horizontal))                                  \
    X(AVRibbonComboBoxEnableDropDownListResize_Internal, void, (AVRibbonElement comboBox, ASInt32 on))       \
    X(AVRibbonComboBoxSelectItemByData_Internal, ASBool, (AVRibbonElement comboBox, intptr_t data))          \
    X(AVRibbonPaletteButtonSetIconsInRow_Internal, void, (AVRibbonElement button, ASInt32 count))            \
    X(AVRibbonPaletteButtonGetIconsInRow_Internal, ASInt32, (AVRibbonElement button))                        \
    X(AVRibbonComboBoxEnableAutoComplete_Internal, void, (AVRibbonElement comboBox, ASInt32 on))             \
    X(AVRibbonComboBoxInitDropdownHeight_Internal, void, (AVRibbonElement comboBox, Atom key))               \
    X(AVRibbonButtonNewWithASText_Internal, AVRibbonElement, (ASText caption, ASInt32 alwaysShowDescription, ASInt32 commandId)) \
    X(AVRibbonButtonSetToolTipTextWithASText_Internal, void, (AVRibbonElement button, ASText text))          \
    X(AVRibbonButtonSetDescriptionWithASText_Internal, void, (AVRibbonElement button, ASText text))          \
    X(AVRibbonButtonSetTextWithASText_Internal, void, (AVRibbonElement button, ASText text))                 \
    X(AVRibbonPaletteButtonNewWithASText_Internal, AVRibbonElement, (ASText caption, ASInt32 commandId))     \
    X(AVRibbonLabelNewWithASText_Internal, AVRibbonElement, (ASText text, ASInt32 multiLine))                \
    X(AVRibbonCheckBoxNewWithASText_Internal, AVRibbonElement, (ASText caption, ASInt32 commandId))          \
    X(AVRibbonCheckBoxSetToolTipTextWithASText_Internal, void, (AVRibbonElement checkBox, ASText text))      \
    X(AVRibbonCheckBoxSetDescriptionWithASText_Internal, void, (AVRibbonElement checkBox, ASText text))      \
    X(AVRibbonHyperlinkNewWithASText_Internal, AVRibbonElement, (ASInt32 commandId, ASText text, ASText link)) \
    X(AVRibbonComboBoxNewWithASText_Internal, AVRibbonElement, (ASInt32 hasEdit, ASInt32 width, ASInt32 commandId, ASText label)) \
    X(AVRibbonComboBoxAddItemWithASText_Internal, ASInt32, (AVRibbonElement comboBox, ASText text))          \
    X(AVRibbonEditSetTextWithASText_Internal, ASInt32, (AVRibbonElement edit, ASText text))                  \
    X(AVRibbonComboBoxSelectItemWithASText_Internal, ASBool, (AVRibbonElement comboBox, ASText text))        \
    X(AVRibbonElementSetToolTipTextWithASText_Internal, void, (AVRibbonElement element, ASText text))        \
    X(AVRibbonElementSetDescriptionWithASText_Internal, void, (AVRibbonElement element, ASText text))        \
    X(AVRibbonColorButtonNewWithASText_Internal, AVRibbonElement, (ASText caption, ASUns32 colour, ASInt32 commandId, ASInt32 type)) \
    X(AVRibbonEditNewWithASText_Internal, AVRibbonElement, (ASInt32 commandId, ASInt32 width, ASText label)) \
    X(AVRibbonElementSetTextWithASText_Internal, void, (AVRibbonElement element, ASText text))               \
    X(AVRibbonFloatyNew_Internal, AVRibbonFloaty, (ASInt32 oneRow))                                          \
    X(AVRibbonFloatyShow_Internal, void, (AVRibbonFloaty floaty, ASInt32 x, ASInt32 y))                      \
    X(AVRibbonFloatyAddCommand_Internal, void, (AVRibbonFloaty floaty, Atom element))                        \
    X(AVRibbonEditSetValidCharsWithASText_Internal, void, (AVRibbonElement edit, ASText chars))              \
    X(AVRibbonTabButtonNewWithASText_Internal, AVRibbonElement, (ASText caption, AVRibbonIcon icon, ASInt32 commandId)) \
    X(AVRibbonTabButtonSetTextWithASText_Internal, void, (AVRibbonElement button, ASText caption, AVRibbonIcon icon)) \
    X(AVRibbonRadioButtonNewWithASText_Internal, AVRibbonElement, (ASText caption, ASInt32 commandId))       \
    X(AVRibbonTabButtonUpdateHighlight_Internal, void, (AVRibbonElement element, ASInt32 x, ASInt32 y))      \
    X(AVRibbonButtonSetCanBeAddedToQAT_Internal, void, (AVRibbonElement button, ASInt32 on))                 \
    X(AVAppGetPreferenceCab_Internal, Cab, (const char* name))                                              \
    X(AVAppGetMainFrameWindow_Internal, HWND, ())                                                           \
    X(AVAppGetCommandIDByName_Internal, ASInt32, (Atom name))                                               \
    X(AVAppGetStatusBar_Internal, void*, ())                                                                \
    X(AVAppGetInfoBar_Internal, void*, ())                                                                  \
    X(AVAppGetOutputBar_Internal, void*, ())                                                                \
    X(AVOutputBarAddRowWithASText_Internal, void, (void* outputBar, ASText text, ASInt32 kind))             \
    X(AVPanelToolBarButtonNewWithASText_Internal, void*, (ASText text, AVRibbonIcon icon, AVMenu menu))     \
    X(AVDockingPaneNewWithASText_Internal, void*,                                                           \
      (Atom nameLow, Atom nameHigh, ASText title, ASInt32 side, AVRibbonIcon icon, ASText toolTip,           \
       ASInt32 order, ASInt32 withoutDocument, void (*activate)(void*), void* clientData))                   \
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
    X(AVPageViewGetColor_Internal, void, (AVPageView pageView, AVColorValue* color))                        \
    X(AVPageViewSetColor_Internal, void, (AVPageView pageView, const AVColorValue* color))                  \
    X(AVPageViewGoBack_Internal, void, (AVPageView pageView))                                               \
    X(AVPageViewGoForward_Internal, void, (AVPageView pageView))                                            \
    X(AVPageViewHighlightText_Internal, void, (AVPageView pageView, PDText text))                           \
    X(AVPageViewInvalidateText_Internal, void, (AVPageView pageView, PDText text))                          \
    X(AVPageViewUseThisDestination_Internal, void, (AVPageView pageView, CosObj destination, double zoom))  \
    X(AVPageViewUseDestInfo_Internal, void, (AVPageView pageView, const PageViewDestInfo* info))            \
    X(AVPageViewInvertQuad_Internal, void, (AVPageView pageView, const ASInt32* quad, ASBool flag))         \
    X(AVPageViewScrollToAnnot_Internal, void, (AVPageView pageView, PDAnnot annot))                         \
    X(AVPageViewInvertRect_Internal, void, (AVPageView pageView, const AVDevRect* rect, ASBool flag))       \
    X(AVPageViewDrawRectOutline_Internal, void,                                                             \
      (AVPageView pageView, const AVDevRect* rect, ASInt32 width, const double* dashes, ASInt32 count))     \
    X(AVPageViewDrawRect_Internal, void, (AVPageView pageView, const AVDevRect* rect))                      \
    X(AVPageViewDrawCosObj_Internal, void, (AVPageView pageView, CosObj object, const AVDevRect* rect))     \
    X(AVPageViewInsetRect_Internal, void, (AVPageView pageView, const AVDevRect* rect, ASBool down))        \
    X(AVPageViewDrawCosObjEx_Internal, void,                                                                \
      (AVPageView pageView, CosObj object, const AVDevRect* rect, const ASDoubleMatrix* matrix))            \
    X(AVPageViewGhostRectOutline_Internal, void,                                                            \
      (AVPageView pageView, const AVDevRect* rect, const AVDevRect* previous))                              \
    X(AVPageViewDrawRectOutlineWithHandles_Internal, void,                                                  \
      (AVPageView pageView, const AVDevRect* rect, ASBool middle, ASBool thin, const double* dashes,       \
       ASInt32 count))                                                                                      \
    X(AVPageViewDragOutNewRect_Internal, void, (AVPageView pageView, ASInt32 x, ASInt32 y, AVDevRect* result)) \
    X(AVPageViewDragRect_Internal, void,                                                                    \
      (AVPageView pageView, ASInt32 x, ASInt32 y, const AVDevRect* start, AVDevRect* result, ASInt16 type, \
       const AVDevRect* bounds))                                                                            \
    X(AVPageViewDragRectWithCallback_Internal, void,                                                        \
      (AVPageView pageView, ASInt32 x, ASInt32 y, const AVDevRect* start, AVDevRect* result, ASInt16 type, \
       const AVDevRect* bounds, AVPageViewDragCallback callback, void* clientData))                         \
    X(AVPageViewIsAnnotAtPoint_Internal, ASBool, (AVPageView pageView, ASInt32 x, ASInt32 y, PDAnnot* annot)) \
    X(AVPageViewDoPopupMenu_Internal, AVMenuItem,                                                           \
      (AVPageView pageView, AVMenu menu, ASInt32 x, ASInt32 y, ASInt32 unused1, ASInt32 unused2))           \
    X(AVPageViewDragRectEx_Internal, void,                                                                  \
      (AVPageView pageView, ASInt32 x, ASInt32 y, const AVDevRect* start, AVDevRect* result, ASInt16 type, \
       const AVDevRect* bounds))                                                                            \
    X(AVPageViewDragRectExWithCallback_Internal, void,                                                      \
      (AVPageView pageView, ASInt32 x, ASInt32 y, const AVDevRect* start, AVDevRect* result, ASInt16 type, \
       const AVDevRect* bounds, AVPageViewDragCallback callback))                                           \
    X(AVPageViewInvalidateRgn_Internal, void, (AVPageView pageView, const AVDevRegion* region))             \
    X(AVPageViewTrackText_Internal, PDText, (AVPageView pageView, ASInt32 x, ASInt32 y, PDText text))       \
    X(AVPageViewPointInText_Internal, ASBool, (AVPageView pageView, ASInt32 x, ASInt32 y, PDText text))     \
    X(AVPageViewSnapPoint_Internal, void, (AVPageView pageView, ASInt32* x, ASInt32* y, ASInt16 type))       \
    X(AVPageViewGetMousePositionSnapped_Internal, void,                                                     \
      (AVPageView pageView, ASInt32* x, ASInt32* y, ASInt16 type))                                          \
    X(AVPageViewSnapRect_Internal, void,                                                                    \
      (AVPageView pageView, ASInt32 x0, ASInt32 y0, ASInt32 x1, ASInt32 y1, const AVDevRect* start,        \
       AVDevRect* result, ASInt16 anchor, ASInt32 unused, const AVDevRect* bounds))                         \
    X(AVPageViewInvertRectOutline_Internal, void, (AVPageView pageView, const AVDevRect* rect))             \
    X(AVPageViewIsAnnotOfTypeAtPoint_Internal, ASBool,                                                      \
      (AVPageView pageView, ASInt32 x, ASInt32 y, Atom type, ASBool otherTypeValue, PDAnnot* annot))        \
    X(AVPageViewSnapPointEx_Internal, void, (AVPageView pageView, ASDoublePoint* point, ASInt16 type))      \
    X(AVPageViewDrawPolygon_Internal, void,                                                                 \
      (AVPageView pageView, const ASInt32* x, const ASInt32* y, ASInt32 count, ASInt32 unused))             \
    X(AVPageViewDrawPolygonOutline_Internal, void,                                                          \
      (AVPageView pageView, const ASInt32* x, const ASInt32* y, ASInt32 count, ASInt32 unused))             \
    X(AVPageViewDrawInvertedRect_Internal, void, (AVPageView pageView, const AVDevRect* rect))              \
    X(AVPageViewInvalidateRectOutline_Internal, void, (AVPageView pageView, const AVDevRect* rect, ASInt32 width)) \
    X(AVPageViewInvalidateRectOutlineWithHandles_Internal, void,                                            \
      (AVPageView pageView, const AVDevRect* rect, ASInt32 width, ASBool middle))                           \
    X(AVPageViewShowTooltip_Internal, void,                                                                 \
      (AVPageView pageView, ASInt32 x, ASInt32 y, const unsigned char* title, const unsigned char* body,   \
       ASInt32 flags))                                                                                      \
    X(AVPageViewHideTooltip_Internal, void, (AVPageView pageView))                                          \
    X(AVPageViewDragRects_Internal, ASBool,                                                                 \
      (AVPageView pageView, ASInt32 x, ASInt32 y, AVDevRect* rects, ASInt32 count, const AVDevRect* bounds)) \
    X(AVPageViewEnumAnnots_Internal, ASBool,                                                                \
      (AVPageView pageView, ASBool descending, AVPageViewAnnotEnumProc proc, void* clientData))             \
    X(AVPageViewHighlightImage_Internal, void, (AVPageView pageView, PDImageSelection image))               \
    X(AVPageViewInvalidateImage_Internal, void, (AVPageView pageView, PDImageSelection image))              \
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
    X(AVPageViewGetFocusAnnot_Internal, ASBool, (AVPageView pageView, PDAnnot * annot))                     \
    X(AVPageViewSetFocusAnnot_Internal, ASBool, (AVPageView pageView, PDAnnot annot, intptr_t value))       \
    X(AVPageViewClearFocusAnnot_Internal, ASBool, (AVPageView pageView))                                    \
    X(AVPageViewIsFocusAnnot_Internal, ASBool, (AVPageView pageView, PDAnnot annot))                        \
    X(AVPageViewFocusAnnotPerformOp_Internal, ASBool, (AVPageView pageView, ASInt32 operation))             \
    X(AVPageViewInvalidateRect_Internal, void, (AVPageView pageView, AVDevRect * rect))                     \
    X(AVPageViewGetAnnotRect_Internal, void, (AVPageView pageView, PDAnnot annot, AVDevRect * rect))        \
    X(AVInfoBarAddTextWithASText_Internal, ASInt32, (void* infoBar, AVDoc doc, ASText text, ASInt32 kind))  \
    X(AVInfoBarRemoveText_Internal, void, (void* infoBar, ASInt32 id))                                      \
    X(AVAlert_Internal, ASInt32,                                                                            \
      (ASInt32 iconType, const char* message, const char* button1, const char* button2, const char* button3, \
       ASBool beep))                                                                                        \
    X(AVAlertNote_Internal, void, (const char* message))                                                    \
    X(AVAlertConfirm_Internal, ASBool, (const char* message))                                               \
    X(AVAlertConfirmW_Internal, ASBool, (ASText message))                                                   \
    X(AVAlertAskYesNoW_Internal, ASBool, (ASText message))                                                  \
    X(AVAppGetName_Internal, Atom, ())                                                                      \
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
    X(AVMenuRemove_Internal, void, (AVMenu menu))                                                            \
    X(AVMenuGetTitle_Internal, ASInt32, (AVMenu menu, char* buffer, ASInt32 size))                           \
    X(AVMenuGetNumMenuItems_Internal, ASInt32, (AVMenu menu))                                                \
    X(AVMenuGetNthMenuItem_Internal, AVMenuItem, (AVMenu menu, ASInt32 index))                               \
    X(AVMenuGetMenuItemIndex_Internal, ASInt32, (AVMenu menu, AVMenuItem item))                              \
    X(AVMenuCopy_Internal, AVMenu, (AVMenu menu))                                                            \
    X(AVMenuShowPopup_Internal, AVMenuItem, (AVMenu menu, ASInt32 x, ASInt32 y, ASInt32 unused1, ASInt32 unused2)) \
    X(AVMenuItemNew_Internal, AVMenuItem, (const char* title, const char* name, AVMenu submenu, char key, ASInt16 modifiers, void* icon, void* owner)) \
    X(AVMenuItemNewWithASText_Internal, AVMenuItem, (ASText title, const char* name, AVMenu submenu, ASInt32 unused, char key, ASInt16 modifiers, void* icon, void* owner)) \
    X(AVMenuItemRemove_Internal, void, (AVMenuItem item))                                                    \
    X(AVMenuItemGetTitle_Internal, ASInt32, (AVMenuItem item, char* buffer, ASInt32 size))                   \
    X(AVMenuItemSetTitle_Internal, void, (AVMenuItem item, const char* title))                               \
    X(AVMenuItemGetTitleAsASText_Internal, void, (AVMenuItem item, ASText title))                            \
    X(AVMenuItemSetTitleWithASText_Internal, void, (AVMenuItem item, ASText title))                          \
    X(AVMenuItemSetExecuteProc_Internal, void, (AVMenuItem item, AVExecuteProc proc, void* clientData))      \
    X(AVMenuItemSetComputeEnabledProc_Internal, void, (AVMenuItem item, AVComputeProc proc, void* clientData)) \
    X(AVMenuItemSetComputeMarkedProc_Internal, void, (AVMenuItem item, AVComputeProc proc, void* clientData)) \
    X(AVMenuItemSetExtraProc_Internal, void, (AVMenuItem item, AVComputeProc proc, void* clientData))        \
    X(AVMenuItemAcquireSubmenu_Internal, AVMenu, (AVMenuItem item))                                          \
    X(AVMenuItemIsEnabled_Internal, ASInt32, (AVMenuItem item))                                              \
    X(AVMenuItemIsMarked_Internal, ASInt32, (AVMenuItem item))                                               \
    X(AVMenuItemExecute_Internal, void, (AVMenuItem item))                                                   \
    X(AVMenuItemCopy_Internal, AVMenuItem, (AVMenuItem item))                                                \
    X(AVMenuItemQueryExtraProc_Internal, ASInt32, (AVMenuItem item))                                         \
    X(AVMenuItemStub_Internal, void, ())                                                                     \
    X(AVMenuItemSetName_Internal, void, (AVMenuItem item, Atom name))                                        \
    X(AVToolGetType_Internal, Atom, (AVTool tool))                                                           \
    X(AVAppShowDocumentProperties_Internal, void, ())                                                       \
    X(AVObjPropsNew_Internal, AVObjProps, (const wchar_t* title, CosObj object))                            \
    X(AVObjPropsAddTab_Internal, ASBool, (AVObjProps props, HWND panel, const wchar_t* title))              \
    X(AVObjPropsShow_Internal, void, (AVObjProps props))                                                    \
    X(AVObjPropsHide_Internal, void, (AVObjProps props))                                                    \
    X(AVObjPropsClear_Internal, void, (AVObjProps props))                                                   \
    X(AVObjPropsSelectTab_Internal, void, (AVObjProps props, ASInt32 index))

// For AVAppGetDefaultTool_Internal, with return type AVTool and parameters (), this yields `using
// AVAppGetDefaultTool_Internal_Proc = AVTool(*)();` and a constant
// AVAppGetDefaultTool_Internal_Slot, found by looking up the text "AVAppGetDefaultTool_Internal"
// in the given index. `ret` is pasted straight before `(*)`, so a function pointer can be returned
// only through a typedef name, as AVCancelProc is. The constant is constexpr, so the lookup has to
// finish during compilation, and it is inline so that the header can be included from many source
// files. The pointer type names no calling convention and so takes the compiler's default.
#define VX_DECLARE_HOST_ENTRY(slotIndex, name, ret, params) \
    using name##_Proc = ret(*) params;                      \
    inline constexpr int name##_Slot = vx::SlotOfEntry(slotIndex, #name);
// The entry lists hand their macro three arguments, so this adapter adds the table's index as the
// fourth. Passing through this extra level has a side effect: `name` is macro-expanded here before
// the inner macro turns it into text, whereas VX_SLOT_NAME turns its entry into text exactly as
// spelled. An entry name that is also defined as a macro would thus give different strings on the
// two sides, and the lookup would search for the wrong one.
#define VX_DECLARE_ZEVADORI_ENTRY(name, ret, params) VX_DECLARE_HOST_ENTRY(kZevaDoriSlotIndex, name, ret, params)
// The declarations come into being here, not where the list is defined, so each type named in a
// row must be known by this point; that is why AVObjProps is declared further up. No semicolon
// follows because each expanded row ends with its own. Listing the same name twice stops the
// build, since its _Slot constant would be defined twice. The same holds for a name that appears
// in both this list and the WIN list, as both expand into the same scope and the generated names
// don't mention the table.
VX_ZEVADORI_ENTRIES(VX_DECLARE_ZEVADORI_ENTRY)

#define VX_WIN_ENTRIES(X)                                                \
    X(WinAppRegisterModelessDialog_Internal, void, (HWND dialog))        \
    X(WinAppUnRegisterModelessDialog_Internal, void, (HWND dialog))

#define VX_DECLARE_WIN_ENTRY(name, ret, params) VX_DECLARE_HOST_ENTRY(kWinSlotIndex, name, ret, params)
VX_WIN_ENTRIES(VX_DECLARE_WIN_ENTRY)
