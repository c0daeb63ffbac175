/*
 * Makes a note through the annotation plug-in and carries it through to editing. RememberPoint
 * stores the click in two file-wide values, which OnAddNote reads later, so the point must be set
 * before the command runs. OnAddNote repeats the test of CanAddNote, then creates the note,
 * repaints its area, registers the undo step and opens the editor.
 */
#include "CVxAVAddNote.h"

#include <wx/app.h>

#include "CVxAVDoc.h"
#include "CVxAVPageView.h"
#include "host/PlugInTableCells.h"
#include "ProgramStringIds.h"
#include "Undo/CQzAnnotUndo.h"
#include "Utilities/QzGuard.h"
#include "VxTableCells.h"
#include "model/ModuleState.h"
#include "tables/PDModelTable.h"
#include "tables/AnnotsTable.h"
#include "tables/ZevaDoriEntries.h"

namespace {

constexpr const char* kSource = "CVxAVToolHand";
constexpr ASInt32 kAllPermissions = -1, kMayModify = 0x08, kMayAnnotate = 0x20;

ASInt32 s_x = 0, s_y = 0;

}  // namespace

void CVxAVAddNote::RememberPoint(ASInt32 x, ASInt32 y)
{
    s_x = x;
    s_y = y;
}

bool CVxAVAddNote::CanAddNote()
{
    const CVxAVPageView* view = CVxAVPageView::Front();
    // Callers rely on these tests: OnAddNote uses the front view and its document without checking
    // them again.
    if (!gAnnotsHFT.table || !view || !view->GetAVDoc()->GetPDDoc()) return false;
    const ASInt32 permissions = VX_ENTRY(gPDModelHFT, PDModel_DocGetPermissions)(view->GetAVDoc()->GetPDDoc());
    return permissions == kAllPermissions || (permissions & (kMayModify | kMayAnnotate)) != 0;
}

void CVxAVAddNote::OnAddNote()
{
    if (!CanAddNote()) return;
    QZ_LOG_AND_GO_ON(kSource, "CVxAVToolHand::OnAddNote", ([] {
        CVxAVPageView& view = *CVxAVPageView::Front();
        CVxAVDoc& doc = *view.GetAVDoc();
        const PDAnnot note = VX_ENTRY(gAnnotsHFT, Annots_NewNote)(view.Handle(), s_x, s_y);
        // Without a valid note there is nothing to draw or undo, so the command ends here.
        if (!VX_ENTRY(gPDModelHFT, PDModel_AnnotIsValid)(note)) return;
        AVDevRect rect{};
        view.GetAnnotRect(note, &rect);
        view.InvalidateRect(&rect);
        view.FlushPendingInvalidations();
        const PDPage page = VX_ENTRY(gZevaDoriHFT, AVPageViewGetPage_Internal)(view.Handle());
        auto* placement = new QzAnnotUndoPlacement{note, VX_ENTRY(gPDModelHFT, PDModel_PageGetCosObj)(page)};
        const std::wstring title = vx::fw::ModuleState::String(ProgramStringIds::kAddNote);
        // The step is registered before the note is opened for editing, so that adding the note is
        // already undoable by then.
        RegisterAnnotUndo(new CQzAnnotUndo(doc.Handle(), kQzAnnotAdded, placement), title.c_str());
        if (wxTheApp) wxTheApp->ProcessPendingEvents();
        VX_ENTRY(gPDModelHFT, PDModel_AnnotSetOpen)(note, 1);
        VX_ENTRY(gAnnotsHFT, Annots_EditNote)(doc.Handle(), note);
    }));
}
