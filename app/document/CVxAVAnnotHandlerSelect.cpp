/*
 * Connects mouse, focus and key events on comments to the document's annotation selection.
 * Register fills one handler record per subtype, all sharing the same procedures. Taking the focus
 * or clicking leads to Select, a click then goes on to DragSelection, and a key goes to DoKeyDown.
 * The state they share is the selection, fetched anew from the document in each step.
 */
#include "CVxAVAnnotHandlerSelect.h"

#include <cstdlib>

#include "CVxAVDoc.h"
#include "CVxAVDocSelectionServerAnnot.h"
#include "CVxAVPageView.h"
#include "RectangleDrag.h"
#include "Undo/CQzAnnotSelection.h"
#include "Utilities/QzGuard.h"
#include "VxTableCells.h"
#include "tables/CoreTable.h"
#include "tables/PDModelTable.h"
#include "tables/ZevaDoriEntries.h"

namespace {

constexpr const char* kSource = "CVxAVAnnotHandlerSelect";
constexpr ASInt16 kShift = 1;
constexpr ASUns16 kDelete = 127;
constexpr ASInt32 kTakeFocus = 0;
// A press that wanders less than this is a click, not a move.
constexpr ASInt32 kMoveThreshold = 2;

constexpr const char* kSubtypes[] = {"Text",     "FreeText",  "Line",      "Square",   "Circle",    "Polygon",
                                     "PolyLine", "Highlight", "Underline", "Squiggly", "StrikeOut", "Stamp",
                                     "Caret",    "Ink",       "FileAttachment"};
constexpr size_t kSubtypeCount = sizeof(kSubtypes) / sizeof(kSubtypes[0]);

// The record must stay the first member: GetType casts the handler it is given back to
// TypedHandler to reach the type beside it.
struct TypedHandler {
    AVAnnotHandlerRecord record;
    Atom type = kNoAtom;
};
// Static, because the program is given the address of each record at registration and uses it
// afterwards.
TypedHandler s_handlers[kSubtypeCount];

bool ShiftHeld()
{
    return (VX_ENTRY(gZevaDoriHFT, AVSysGetModifiers_Internal)() & kShift) != 0;
}

}  // namespace

void CVxAVAnnotHandlerSelect::Register()
{
    for (size_t i = 0; i < kSubtypeCount; ++i) {
        TypedHandler& handler = s_handlers[i];
        handler.record = AVAnnotHandlerRecord{};
        handler.type = VX_ENTRY(gCoreHFT, Core_AtomFromString)(kSubtypes[i]);
        handler.record.GetType = &GetType;
        handler.record.procs2[kAnnotOperationQueryProc] = reinterpret_cast<void*>(&Query);
        handler.record.procs2[kAnnotOperationProc] = reinterpret_cast<void*>(&Perform);
        handler.record.procs2[kAnnotClickProc] = reinterpret_cast<void*>(&DoClick);
        handler.record.procs2[kAnnotKeyDownProc] = reinterpret_cast<void*>(&DoKeyDown);
        VX_ENTRY(gZevaDoriHFT, AVAppRegisterAnnotHandler_Internal)(&handler.record);
    }
}

Atom CVxAVAnnotHandlerSelect::GetType(AVAnnotHandler handler)
{
    return reinterpret_cast<TypedHandler*>(handler)->type;
}

ASBool CVxAVAnnotHandlerSelect::Query(AVAnnotHandler, PDAnnot, AVPageView, ASInt32, intptr_t)
{
    return 1;
}

ASBool CVxAVAnnotHandlerSelect::Perform(AVAnnotHandler, PDAnnot annot, AVPageView pageView, ASInt32 operation, intptr_t)
{
    // Other operations are answered with 1 and have no effect here.
    if (operation != kTakeFocus) return 1;
    QZ_LOG_AND_GO_ON(kSource, "CVxAVAnnotHandlerSelect::Perform", [&] {
        if (CVxAVPageView* view = CVxAVPageView::FromHandle(pageView)) Select(*view, annot, ShiftHeld());
    });
    return 1;
}

ASBool CVxAVAnnotHandlerSelect::DoClick(AVAnnotHandler, PDAnnot annot, AVPageView pageView, AVAnnotEventRecord* event)
{
    QZ_LOG_AND_GO_ON(kSource, "CVxAVAnnotHandlerSelect::DoClick", [&] {
        CVxAVPageView* view = CVxAVPageView::FromHandle(pageView);
        if (!view || !event) return;
        const CQzAnnotSelection* selection = CQzAnnotSelection::FromDocSelection(view->GetAVDoc()->Handle(), false);
        // A click on an annotation that is already selected leaves the selection alone, so that
        // the drag below moves all of it and not just the one under the pointer.
        if (!selection || selection->FindAnnot(annot) < 0) Select(*view, annot, (event->modifiers & kShift) != 0);
        DragSelection(*view, annot, event->x, event->y);
    });
    return 1;
}

ASBool CVxAVAnnotHandlerSelect::DoKeyDown(AVAnnotHandler, PDAnnot, AVPageView pageView, ASUns16 key, ASInt16)
{
    // An answer of 0 means the key was not used. Delete also answers 0 when there is no selection
    // or nothing was deleted.
    if (key != kDelete) return 0;
    bool deleted = false;
    QZ_LOG_AND_GO_ON(kSource, "CVxAVAnnotHandlerSelect::DoKeyDown", [&] {
        CVxAVPageView* view = CVxAVPageView::FromHandle(pageView);
        CQzAnnotSelection* selection = view ? CQzAnnotSelection::FromDocSelection(view->GetAVDoc()->Handle(), false) : nullptr;
        deleted = selection && CVxAVDocSelectionServerAnnot::DeleteSelected(*selection);
    });
    return deleted ? 1 : 0;
}

void CVxAVAnnotHandlerSelect::Select(CVxAVPageView& view, PDAnnot annot, bool add)
{
    CVxAVDoc& doc = *view.GetAVDoc();
    CQzAnnotSelection* selection = CQzAnnotSelection::FromDocSelection(doc.Handle(), true);
    // Nothing to do if the annotation is the whole selection already, or if it is to be added and
    // is there. Shift therefore does not take an annotation out. Without Shift, an annotation that
    // is one of three selected becomes the only one.
    if (selection->FindAnnot(annot) >= 0 && (add || selection->GetSize() == 1)) return;
    if (!add) selection->RemoveAll();
    selection->AddItem(annot, VX_ENTRY(gPDModelHFT, PDModel_DocFindAnnotPageNumber)(doc.GetPDDoc(), annot));
    selection->HighlightSelection(1);
}

void CVxAVAnnotHandlerSelect::DragSelection(CVxAVPageView& view, PDAnnot annot, ASInt32 x, ASInt32 y)
{
    CQzAnnotSelection* selection = CQzAnnotSelection::FromDocSelection(view.GetAVDoc()->Handle(), false);
    // The drag starts only while the button is still down; a quick click ends here with just the
    // selection made.
    if (!selection || !selection->CanMove() || !VX_ENTRY(gZevaDoriHFT, AVSysMouseIsStillDown_Internal)()) return;
    AVDevRect start{};
    view.GetAnnotRect(annot, &start);
    ASDoubleRect crop{};
    VX_ENTRY(gPDModelHFT, PDModel_PageGetCropBox)(VX_ENTRY(gZevaDoriHFT, AVPageViewGetPage_Internal)(view.Handle()), &crop);
    AVDevRect bounds{};
    // The crop box in device space limits the drag to the visible page.
    view.RectToDevice(&crop, &bounds);
    AVDevRect moved = start;
    view.DragRect(x, y, &start, &moved, RectangleDrag::kMove, &bounds, nullptr, nullptr);
    // Only the rectangle of the pressed annotation is dragged. Its distance is then applied to the
    // whole selection: from left 100 to 130 gives dx = 30 for every selected annotation.
    const ASInt32 dx = moved.left - start.left, dy = moved.top - start.top;
    // A distance of 2 in both directions is still a click; 3 in either one moves.
    if (std::abs(dx) > kMoveThreshold || std::abs(dy) > kMoveThreshold) selection->Move(dx, dy, nullptr);
}
