/*
 * Passes entries on to the registries held by the application: tools, annotation handlers, action
 * handlers and page-view hooks. Most are single forwarding calls. The active tool belongs to a
 * document instead, so reading and setting it goes through document entries of the gZevaDoriHFT
 * table. The action-handler getters read the handler record directly after a null check. Page-view
 * callbacks of several types are reduced to one pointer type, with a hook kind telling the
 * registry which event they serve.
 */
#include "AVAppRegistryEntries.h"

#include "HostApplication.h"
#include "HostErrors.h"
#include "TypedHostEntry.h"
#include "VxErrors.h"
#include "VxTableCells.h"
#include "tables/ZevaDoriEntries.h"

namespace {

HostApplication& App()
{
    return TheHostApplication();
}

// Takes a callback of any function type. Registering and unregistering both convert through here,
// so the same function yields the same pointer value in both calls.
void* Proc(auto proc)
{
    return reinterpret_cast<void*>(proc);
}

// Tools.

AVTool AVAppGetActiveTool_Internal()
{
    // With no document in front there is no active tool, and the result is null.
    AVDoc front = App().frontDocument;
    return front ? VX_ENTRY(gZevaDoriHFT, AVDocGetActiveTool_Internal)(front) : nullptr;
}

AVTool AVAppGetDefaultTool_Internal()
{
    return App().tools.GetDefaultTool();
}

// Does nothing at all without a front document: the tool for new documents stays unchanged too.
// Otherwise the choice applies both to later documents and to the front one, while persistent
// reaches only the front one.
void AVAppSetActiveTool_Internal(AVTool tool, ASBool persistent)
{
    // A null tool means the default tool, resolved before either use below so that both get the
    // same one.
    if (!tool) tool = AVAppGetDefaultTool_Internal();
    AVDoc front = App().frontDocument;
    if (!front) return;
    App().tools.SetToolForNewDocuments(tool);
    VX_ENTRY(gZevaDoriHFT, AVDocSetActiveTool_Internal)(front, tool, persistent);
}

AVTool AVAppGetToolByType_Internal(Atom type)
{
    return App().tools.GetToolByType(type);
}

void AVAppRegisterTool_Internal(AVTool tool)
{
    App().tools.RegisterTool(tool);
}

// Annotation and action handlers.

AVAnnotHandler AVAppGetAnnotHandlerByType_Internal(Atom type)
{
    return App().annotHandlers.GetAnnotHandlerByType(type);
}

void AVAppRegisterAnnotHandler_Internal(AVAnnotHandler handler)
{
    App().annotHandlers.RegisterAnnotHandler(handler);
}

// The default argument is evaluated where the call is written, so callerLine is the line of the
// getter, not of this helper. The function name has to be passed in, because __func__ here would
// name RequireHandler. The getters dereference the result at once, so they depend on HostRaise not
// returning.
AVActionHandler RequireHandler(AVActionHandler handler, const char* function, int callerLine = __builtin_LINE())
{
    if (!handler) HostRaise(kVxErrBadRecord, "CVxAVApp", callerLine, function);
    return handler;
}

Atom AVActionHandlerGetType_Internal(AVActionHandler handler)
{
    return RequireHandler(handler, __func__)->type;
}

const unsigned char* AVActionHandlerGetUIName_Internal(AVActionHandler handler)
{
    // Hands out the name held by the record without making a copy, so the caller must not free it.
    return RequireHandler(handler, __func__)->uiName;
}

AVActionHandlerProcs* AVActionHandlerGetProcs_Internal(AVActionHandler handler)
{
    // The table is shared with the handler record: a change made through this pointer affects the
    // handler itself.
    return RequireHandler(handler, __func__)->procs;
}

AVActionHandler AVAppGetActionHandlerByType_Internal(Atom type)
{
    return App().actionHandlers.GetActionHandlerByType(type);
}

void AVAppEnumActionHandlers_Internal(AVActionEnumProc proc, void* clientData)
{
    // Checked here, under this entry's name, before the registry starts to call it for its
    // handlers.
    RequireArgument(reinterpret_cast<void*>(proc), "CVxAVApp", __func__);
    App().actionHandlers.EnumActionHandlers(proc, clientData);
}

void AVAppRegisterActionHandler_Internal(AVActionHandlerProcs* procs, void* clientData, const char* type,
                                         const char* uiName)
{
    App().actionHandlers.RegisterActionHandler(procs, clientData, type, uiName);
}

// Page-view hooks.

void CVxAVApp_RegisterForPageViewDrawing(AVPageViewDrawProc proc, void* clientData)
{
    // The quoted name is written out because __func__ would give
    // CVxAVApp_RegisterForPageViewDrawing, without the class form used in these messages.
    App().pageViewHooks.Register(kHookDrawing, Proc(proc), clientData, "CVxAVApp::RegisterForPageViewDrawing");
}

void CVxAVApp_RegisterForPageViewClicks(AVPageViewClickProc proc, void* clientData)
{
    App().pageViewHooks.Register(kHookClick, Proc(proc), clientData, "CVxAVApp::RegisterForPageViewClicks");
}

// Shares its callback type with RegisterForPageViewClicks. Only the hook kind keeps left and right
// clicks apart, and the compiler would not notice if the two constants were exchanged.
void CVxAVApp_RegisterForPageViewRightClicks(AVPageViewClickProc proc, void* clientData)
{
    App().pageViewHooks.Register(kHookRightClick, Proc(proc), clientData,
                                 "CVxAVApp::RegisterForPageViewRightClicks");
}

void CVxAVApp_RegisterForPageViewKeyDown(AVPageViewKeyDownProc proc, void* clientData)
{
    App().pageViewHooks.Register(kHookKeyDown, Proc(proc), clientData, "CVxAVApp::RegisterForPageViewKeyDown");
}

void CVxAVApp_RegisterForPageViewAdjustCursor(AVPageViewCursorProc proc, void* clientData)
{
    App().pageViewHooks.Register(kHookCursor, Proc(proc), clientData, "CVxAVApp::RegisterForPageViewAdjustCursor");
}

void AVAppUnregisterForPageViewDrawing_Internal(AVPageViewDrawProc proc)
{
    // The false flag says that no client data was given, so the nullptr after it is only a filler
    // and not a value to compare.
    App().pageViewHooks.Unregister(kHookDrawing, Proc(proc), false, nullptr, "CVxAVApp::UnregisterForPageViewDrawing");
}

// The true flag makes clientData count. A null passed here is thus a real value, unlike the filler
// in the plain form, and lets one registration be told from another that uses the same function.
void AVAppUnregisterForPageViewDrawingEx_Internal(AVPageViewDrawProc proc, void* clientData)
{
    App().pageViewHooks.Unregister(kHookDrawing, Proc(proc), true, clientData,
                                   "CVxAVApp::UnregisterForPageViewDrawingEx");
}

void AVAppUnregisterForPageViewClicks_Internal(AVPageViewClickProc proc)
{
    App().pageViewHooks.Unregister(kHookClick, Proc(proc), false, nullptr, "CVxAVApp::UnregisterForPageViewClicks");
}

void AVAppUnregisterForPageViewRightClicks_Internal(AVPageViewClickProc proc)
{
    // Must name the same hook kind as the matching registration; the callback type alone would
    // also fit kHookClick.
    App().pageViewHooks.Unregister(kHookRightClick, Proc(proc), false, nullptr,
                                   "CVxAVApp::UnregisterForPageViewRightClicks");
}

void AVAppUnregisterForPageViewKeyDown_Internal(AVPageViewKeyDownProc proc)
{
    App().pageViewHooks.Unregister(kHookKeyDown, Proc(proc), false, nullptr, "CVxAVApp::UnregisterForPageViewKeyDown");
}

void AVAppUnregisterForPageViewAdjustCursor_Internal(AVPageViewCursorProc proc)
{
    App().pageViewHooks.Unregister(kHookCursor, Proc(proc), false, nullptr, "CVxAVApp::UnregisterForPageViewCursor");
}

}  // namespace

void InstallAVAppRegistryEntries()
{
    // Only the table is filled here. Each entry asks App() for its registry when it is called, so
    // the functions hold no pointers to the registries.
    HostEntryTable& t = ZevaDoriEntries();
    VX_SET_TYPED_ENTRY(t, AVAppGetActiveTool_Internal);
    VX_SET_TYPED_ENTRY(t, AVAppGetDefaultTool_Internal);
    VX_SET_TYPED_ENTRY(t, AVAppSetActiveTool_Internal);
    VX_SET_TYPED_ENTRY(t, AVAppGetToolByType_Internal);
    VX_SET_TYPED_ENTRY(t, AVAppRegisterTool_Internal);
    VX_SET_TYPED_ENTRY(t, AVAppGetAnnotHandlerByType_Internal);
    VX_SET_TYPED_ENTRY(t, AVAppRegisterAnnotHandler_Internal);
    VX_SET_TYPED_ENTRY(t, AVActionHandlerGetType_Internal);
    VX_SET_TYPED_ENTRY(t, AVActionHandlerGetUIName_Internal);
    VX_SET_TYPED_ENTRY(t, AVActionHandlerGetProcs_Internal);
    VX_SET_TYPED_ENTRY(t, AVAppGetActionHandlerByType_Internal);
    VX_SET_TYPED_ENTRY(t, AVAppEnumActionHandlers_Internal);
    VX_SET_TYPED_ENTRY(t, AVAppRegisterActionHandler_Internal);
    // The five registration functions have no _Internal ending. The macro is given the function
    // name as written, so renaming a function also changes what the macro sees.
    VX_SET_TYPED_ENTRY(t, CVxAVApp_RegisterForPageViewDrawing);
    VX_SET_TYPED_ENTRY(t, CVxAVApp_RegisterForPageViewClicks);
    VX_SET_TYPED_ENTRY(t, CVxAVApp_RegisterForPageViewRightClicks);
    VX_SET_TYPED_ENTRY(t, CVxAVApp_RegisterForPageViewKeyDown);
    VX_SET_TYPED_ENTRY(t, CVxAVApp_RegisterForPageViewAdjustCursor);
    VX_SET_TYPED_ENTRY(t, AVAppUnregisterForPageViewDrawing_Internal);
    VX_SET_TYPED_ENTRY(t, AVAppUnregisterForPageViewDrawingEx_Internal);
    VX_SET_TYPED_ENTRY(t, AVAppUnregisterForPageViewClicks_Internal);
    VX_SET_TYPED_ENTRY(t, AVAppUnregisterForPageViewRightClicks_Internal);
    VX_SET_TYPED_ENTRY(t, AVAppUnregisterForPageViewKeyDown_Internal);
    VX_SET_TYPED_ENTRY(t, AVAppUnregisterForPageViewAdjustCursor_Internal);
}
