/*
 * Plugs annotation selections into the viewer through a record of static callbacks, and deletes
 * the selected annotations as one undo step. The untyped data pointer the callbacks receive is a
 * CQzAnnotSelection: gaining it registers a paint callback for the document, and losing it
 * unregisters that callback and deletes the object. Deletion first notes where the annotations and
 * their pop-ups sit, then builds the undo records, and only then changes the pages. Register has
 * to run before the rest, because the paint callback compares the document's selection type with
 * the atom stored there.
 */
#include "CVxAVDocSelectionServerAnnot.h"

#include <vector>

#include "CVxAVDoc.h"
#include "CVxAVPageView.h"
#include "ProgramStringIds.h"
#include "Undo/CQzAnnotSelection.h"
#include "Undo/CQzAnnotUndo.h"
#include "Utilities/QzGuard.h"
#include "host/HostApplication.h"
#include "VxTableCells.h"
#include "model/ModuleState.h"
#include "tables/COSTable.h"
#include "tables/CoreTable.h"
#include "tables/PDModelTable.h"
#include "tables/ZevaDoriEntries.h"

namespace {

constexpr const char* kSource = "CVxAVDocSelectionServerAnnot";

// Static storage keeps the address handed over in Register valid for the life of the program.
AVSelectionServerRecord s_record;
Atom s_type = kNoAtom;

CQzAnnotSelection* SelectionOf(void* data)
{
    return static_cast<CQzAnnotSelection*>(data);
}

// The annotation and, for a comment, its pop-up, each with the page dictionary that holds it.
void AddPlacements(PDDoc pdDoc, PDAnnot annot, std::vector<QzAnnotUndoPlacement>& placements)
{
    // An annotation found on no page gets no placement, so it is neither removed nor recorded for
    // undo.
    const ASInt32 number = VX_ENTRY(gPDModelHFT, PDModel_DocFindAnnotPageNumber)(pdDoc, annot);
    if (number < 0) return;
    const PDPage page = VX_ENTRY(gPDModelHFT, PDModel_DocAcquirePage)(pdDoc, number);
    const CosObj pageDict = VX_ENTRY(gPDModelHFT, PDModel_PageGetCosObj)(page);
    placements.push_back({annot, pageDict});
    const CosObj popup = VX_ENTRY(gCOSHFT, COS_DictGet)(VX_ENTRY(gPDModelHFT, PDModel_AnnotGetCosObj)(annot),
                                                      VX_ENTRY(gCoreHFT, Core_AtomFromString)("Popup"));
    const PDAnnot popupAnnot = VX_ENTRY(gPDModelHFT, PDModel_AnnotFromCosObj)(popup);
    // The pop-up gets a placement of its own only when this same page lists it; a negative index
    // leaves it out.
    if (VX_ENTRY(gCOSHFT, COS_ObjGetType)(popup) == 6 && VX_ENTRY(gPDModelHFT, PDModel_PageGetAnnotIndex)(page, popupAnnot) >= 0)
        placements.push_back({popupAnnot, pageDict});
    // The placements keep the page's dictionary, not the acquired page, so the page can be
    // released here.
    VX_ENTRY(gPDModelHFT, PDModel_PageRelease)(page);
}

void TakeOff(PDDoc pdDoc, const QzAnnotUndoPlacement& placement)
{
    const PDPage page = VX_ENTRY(gPDModelHFT, PDModel_DocAcquirePage)(
        pdDoc, VX_ENTRY(gPDModelHFT, PDModel_AnnotGetPageNumber)(placement.page));
    // The index is looked up at the moment of removal, because an earlier removal on the same page
    // shifts those behind it: with annotations at 2 and 3, taking off the first leaves the second
    // at 2. A negative index means the annotation is no longer listed, and nothing is removed.
    const ASInt32 index = VX_ENTRY(gPDModelHFT, PDModel_PageGetAnnotIndex)(page, placement.annot);
    if (index >= 0) VX_ENTRY(gPDModelHFT, PDModel_PageRemoveAnnot)(page, index);
    VX_ENTRY(gPDModelHFT, PDModel_PageRelease)(page);
}

}  // namespace

void CVxAVDocSelectionServerAnnot::Register()
{
    s_type = VX_ENTRY(gCoreHFT, Core_AtomFromString)("Annotation");
    s_record = AVSelectionServerRecord{};
    s_record.GetType = &GetType;
    s_record.GettingSelection = &GettingSelection;
    s_record.LosingSelection = &LosingSelection;
    s_record.CanDelete = &CanDelete;
    s_record.Delete = &Delete;
    // Only until a plug-in brings a server of this type.
    TheHostApplication().selectionServers.RegisterStandIn(&s_record);
}

Atom CVxAVDocSelectionServerAnnot::GetType()
{
    return s_type;
}

void CVxAVDocSelectionServerAnnot::GettingSelection(AVDoc doc, void* data, ASBool highlight)
{
    QZ_LOG_AND_GO_ON(kSource, "AVSelectionServerAnnot_GettingSelection", [&] {
        // The document travels as client data; LosingSelection must pass the same callback and
        // document to undo this registration.
        VX_ENTRY(gZevaDoriHFT, CVxAVApp_RegisterForPageViewDrawing)(&UpdateViewProc, doc);
        if (highlight && data) SelectionOf(data)->HighlightSelection(1);
    });
}

// The selection goes with the server's hold on it; its items take their frames away.
void CVxAVDocSelectionServerAnnot::LosingSelection(AVDoc doc, void* data, ASBool)
{
    QZ_LOG_AND_GO_ON(kSource, "AVSelectionServerAnnot_LosingSelection",
               [&] { VX_ENTRY(gZevaDoriHFT, AVAppUnregisterForPageViewDrawingEx_Internal)(&UpdateViewProc, doc); });
    // Outside the guarded block, so a failure while unregistering does not keep the selection from
    // being freed. Deleting a null pointer does nothing.
    delete SelectionOf(data);
}

ASBool CVxAVDocSelectionServerAnnot::CanDelete(AVDoc, void* data)
{
    CQzAnnotSelection* selection = SelectionOf(data);
    // One locked annotation is enough to refuse the whole selection; there is no partial delete.
    return selection && selection->GetSize() > 0 && !selection->IsLockedAnnotIncluded() ? 1 : 0;
}

ASBool CVxAVDocSelectionServerAnnot::Delete(AVDoc, void* data)
{
    CQzAnnotSelection* selection = SelectionOf(data);
    return selection && DeleteSelected(*selection) ? 1 : 0;
}

bool CVxAVDocSelectionServerAnnot::DeleteSelected(CQzAnnotSelection& selection)
{
    // Tested here as well as in CanDelete, since this method is public and can be called without
    // that check.
    if (selection.GetSize() == 0 || selection.IsLockedAnnotIncluded()) return false;
    bool deleted = false;
    QZ_LOG_AND_GO_ON(kSource, "CVxAVDocSelectionServerAnnot::DeleteSelected", [&] {
        const AVDoc doc = selection.GetDoc();
        const PDDoc pdDoc = CVxAVDoc::FromHandle(doc)->GetPDDoc();
        std::vector<QzAnnotUndoPlacement> placements;
        // Everything is collected before the first removal: the selection shrinks as annotations
        // leave their pages, so looping over it while removing would skip items.
        for (int i = 0; i < selection.GetSize(); ++i) AddPlacements(pdDoc, selection.GetItem(i)->annot, placements);
        auto* undo = new CQzAnnotUndo(doc, kQzAnnotRemoved);
        // The undo object gets its own heap copy of each placement, because the local vector ends
        // with this block.
        for (const QzAnnotUndoPlacement& placement : placements) undo->AddRecord(new QzAnnotUndoPlacement(placement));
        // Each removal drops the annotation from the selection (the core's annotation event).
        for (const QzAnnotUndoPlacement& placement : placements) TakeOff(pdDoc, placement);
        const std::wstring title = vx::fw::ModuleState::String(ProgramStringIds::kDeleteAnnotation);
        RegisterAnnotUndo(undo, title.c_str());
        // Set last, so a failure in any earlier step is reported as false.
        deleted = true;
    });
    return deleted;
}

void CVxAVDocSelectionServerAnnot::UpdateViewProc(AVPageView pageView, AVDevRect*, void* clientData)
{
    QZ_LOG_AND_GO_ON(kSource, "AVSelectionServerAnnot_UpdateViewProc", [&] {
        CVxAVPageView* view = CVxAVPageView::FromHandle(pageView);
        auto* doc = CVxAVDoc::FromHandle(static_cast<AVDoc>(clientData));
        // The callback can be run for a view of another document, or after the selection has
        // changed type; the type test must come before the cast below, which relies on it.
        if (!view || !doc || view->GetAVDoc() != doc || doc->GetSelectionType() != s_type) return;
        CQzAnnotSelection* selection = SelectionOf(doc->GetSelection());
        for (int i = 0; selection && i < selection->GetSize(); ++i) {
            const QzAnnotSelItem& item = *selection->GetItem(i);
            if (item.pageNum == view->GetPageNum()) selection->HighlightAnnot(pageView, item.annot, 1);
        }
    });
}
