/*
 * Answers entries about the main window, the program name and the open documents, and supplies the
 * cancel procedure. AVAppGetCancelProc_Internal hands out AVAppCancelProc together with the cancel
 * flag word as client data. The procedure itself ignores that argument and works on the flag
 * through SetCancelFlag.
 */
#include "AVAppInterfaceEntries.h"

#include "HostApplication.h"
#include "HostErrors.h"
#include "ProgramStringIds.h"
#include "VxTableCells.h"
#include "ProgramModuleScope.h"
#include "TypedHostEntry.h"
#include "Converters/CCT2ASText.h"
#include "Utilities/QzCancelFlag.h"
#include "model/ModuleState.h"
#include "tables/CoreTable.h"
#include "tables/ZevaDoriEntries.h"
#include "ui/MainFrame.h"

namespace {

constexpr const char* kSource = "CVxAVApp";

// Gives null both when there is no main window and when the window is of another class, so callers
// must test the result.
vx::fw::MainFrame* MainFrame()
{
    return dynamic_cast<vx::fw::MainFrame*>(TheHostApplication().MainWindow());
}

Atom AVAppGetName_Internal()
{
    return VX_ENTRY(gCoreHFT, Core_AtomFromString)("Velox Zenit");
}

AVCancelProc AVAppGetCancelProc_Internal(void** clientData)
{
    if (clientData) *clientData = CancelFlagWord();
    return &AVAppCancelProc;
}

ASBool AVAppIsFullScreen_Internal()
{
    vx::fw::MainFrame* frame = MainFrame();
    return frame && frame->IsFullScreen() ? 1 : 0;
}

void AVAppBeginModal_Internal(HWND window)
{
    RequireArgument(window, kSource, __func__);
}

AVDoc AVAppGetDocByIndex_Internal(ASInt32 index)
{
    const CQzArray& documents = TheHostApplication().documents;
    // With three documents open, indexes 0 to 2 are valid, while -1 and 3 give null.
    return index >= 0 && index < documents.GetSize() ? static_cast<AVDoc>(documents.ElementAt(index)) : nullptr;
}

}  // namespace

// Without an Escape press it returns 0 and asks nothing. A yes returns 1 and leaves the flag as it
// is; a no clears it, so a refused cancel is not left pending.
ASBool AVAppCancelProc(void*)
{
    SetCancelFlag(0);
    if (!PumpEscapeMessages()) return 0;
    ProgramModuleScope scope;
    // Held in a named object so that the text stays alive while the question is on screen.
    const CCT2ASText question(vx::fw::ModuleState::String(ProgramStringIds::kCancelProcessQuestion).c_str());
    if (VX_ENTRY(gZevaDoriHFT, AVAlertAskYesNoW_Internal)(question.Get())) return 1;
    SetCancelFlag(0);
    return 0;
}

void InstallAppInterfaceEntries()
{
    HostEntryTable& t = ZevaDoriEntries();
    VX_SET_TYPED_ENTRY(t, AVAppGetName_Internal);
    VX_SET_TYPED_ENTRY(t, AVAppGetCancelProc_Internal);
    VX_SET_TYPED_ENTRY(t, AVAppIsFullScreen_Internal);
    VX_SET_TYPED_ENTRY(t, AVAppBeginModal_Internal);
    VX_SET_TYPED_ENTRY(t, AVAppGetDocByIndex_Internal);
}
