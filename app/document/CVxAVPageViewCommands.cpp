/*
 * Turns command ids into actions on the front page view and works out each command's enabled and
 * checked state. Execute first serves the ids with a public handler of their own, then lets a
 * focused text field keep its editing keys, and passes what remains through Run to the helper for
 * the id's group. Update sorts ids into the same groups and reads the view, document, tools,
 * selection servers and preferences afresh, since nothing is remembered here. Most groups are
 * ranges of ids, so the numbering in ProgramCommandIds is part of the logic.
 */
#include "CVxAVPageViewCommands.h"

#include <optional>

#include "CVxAVDoc.h"
#include "CVxAVPageView.h"
#include "CVxAVPageViewHistory.h"
#include "CVxAVSearchCommands.h"
#include "CVxAVPageViewInput.h"
#include "CVxAVToolZoom.h"
#include "CVxZoomSteps.h"
#include "host/HostApplication.h"
#include "host/PlugInTableCells.h"
#include "ProgramStringIds.h"
#include "Utilities/QzGuard.h"
#include "VxTableCells.h"
#include "model/CommandState.h"
#include "tables/ASExtraTable.h"
#include "tables/AnnotsTable.h"
#include "tables/CoreTable.h"
#include "PageViewFocus.h"
#include "ProgramCommandIds.h"
#include "PreferenceFlag.h"
#include "Converters/CCT2ASText.h"
#include "model/ModuleState.h"
#include "tables/ZevaDoriEntries.h"

namespace {

namespace Ids = ProgramCommandIds;

constexpr const char* kSource = "CVxAVPageViewCommands";
constexpr const char* kPreferences = "kPreferences";
constexpr const char* kGridShow = "kPrefGridShow";
constexpr const char* kGridSnap = "kPrefGridSnapTo";
constexpr const char* kTypeTextAlignment = "kPrefGeneralUseTypeTextAlignmentTool";

// Zoom presets from ProgramCommandIds::kZoom6400 to ProgramCommandIds::kZoom25.
constexpr double kPresets[] = {64, 32, 24, 16, 8, 4, 2, 1.5, 1.25, 1, 0.75, 0.5, 0.25};

// Both ends belong to the range. The group tests below hold only while no foreign id is numbered
// between first and last.
bool Within(int id, int first, int last)
{
    return id >= first && id <= last;
}

bool IsLayout(int id)
{
    return Within(id, Ids::kSinglePage, Ids::kTwoPages);
}

bool IsGoTo(int id)
{
    return id == Ids::kFirstPage || id == Ids::kPreviousPage || id == Ids::kNextPage ||
           id == Ids::kLastPage;
}

// No view counts as 0 pages, so a test such as "more than one page" fails without a null check of
// its own.
ASInt32 PageCount(const CVxAVPageView* view)
{
    return view ? view->PageRecordCount() : 0;
}

// The page commands act as the keys Home, Left, Right and End in page mode.
void GoTo(int id, CVxAVPageView& view)
{
    // End is the starting value, so kLastPage needs no branch.
    ASInt32 key = CVxAVPageViewInput::kVkEnd;
    if (id == Ids::kFirstPage) key = CVxAVPageViewInput::kVkHome;
    else if (id == Ids::kPreviousPage) key = CVxAVPageViewInput::kVkLeft;
    else if (id == Ids::kNextPage) key = CVxAVPageViewInput::kVkRight;
    // Going through the key handler keeps the commands and the keys on one path, so a change to
    // the keys' page mode behaviour changes these commands too.
    view.Input().OnKeyDown(key, 1, CVxAVPageViewInput::kPageModeFlag);
}

// Steps from the present zoom, whatever command set it. When CVxZoomSteps gives no step, the zoom
// stays as it is. Zoom type 0 marks the value as an explicit factor rather than a fit.
void ZoomStep(int id, CVxAVPageView& view)
{
    const double zoom = view.GetZoom();
    const std::optional<double> step = id == Ids::kZoomStepIn ? CVxZoomSteps::StepIn(zoom) : CVxZoomSteps::StepOut(zoom);
    if (step) view.ZoomTo(0, *step, CVxAVPageView::kRedrawLater);
}

// The Hand id lies outside the range and is tested by itself. ToolTypeOf maps the ids of the range
// other than kSnapshotTool to the Select tool.
bool IsTool(int id)
{
    return id == Ids::kHandTool || Within(id, Ids::kSelectLast, Ids::kSnapshotTool);
}

// These ids pick the Zoom tool for later use on the page; the step and preset ids change the zoom
// at once.
bool IsZoomTool(int id)
{
    return Within(id, Ids::kZoomIn, Ids::kZoomTool);
}

bool IsSearch(int id)
{
    return Within(id, ProgramCommandIds::kFindBox, ProgramCommandIds::kFocusFindBox);
}

// kDeleteSelection is numbered apart from the other edit ids, so it needs its own test.
bool IsEdit(int id)
{
    return Within(id, Ids::kClear, Ids::kSelectAll) || id == Ids::kDeleteSelection;
}

// Tools and selection servers are looked up by atom, so a type name has to pass through the core
// table first.
Atom TypeAtom(const char* type)
{
    return VX_ENTRY(gCoreHFT, Core_AtomFromString)(type);
}

AVTool ToolOfType(const char* type)
{
    return TheHostApplication().tools.GetToolByType(TypeAtom(type));
}

AVTool ToolOf(int id)
{
    return TheHostApplication().tools.GetToolByType(CVxAVPageViewCommands::ToolTypeOf(id));
}

// When no tool is registered under the type, the active tool stays.
void ChooseTool(int id, CVxAVDoc& doc)
{
    if (const AVTool tool = ToolOf(id)) doc.SetActiveTool(tool, 1);
}

void ChooseZoomTool(int id, CVxAVDoc& doc)
{
    const AVTool zoom = ToolOfType("Zoom");
    if (!zoom) return;
    // The mode is set before the tool becomes active, so the tool starts out in the right
    // direction. Ids other than kZoomOut, kZoomTool among them, start it zooming in.
    CVxAVToolZoom::SetZoomToolMode(id == Ids::kZoomOut ? CVxAVToolZoom::kZoomOut : CVxAVToolZoom::kZoomIn);
    doc.SetActiveTool(zoom, 1);
}

// The server the edit commands use: the selection's, else the active tool's, else for paste the
// "Annotation" server when it can paste, else "Text".
AVSelectionServer EditServer(const CVxAVDoc& doc, int id)
{
    const CVxAVSelectionServerRegistry& servers = TheHostApplication().selectionServers;
    // The first server found wins: the tool is asked only when no server is registered for the
    // selection's type.
    if (const AVSelectionServer server = servers.GetSelectionServerByType(doc.GetSelectionType())) return server;
    const AVTool tool = doc.GetActiveTool();
    if (tool && tool->GetSelectionServer)
        if (const AVSelectionServer server = tool->GetSelectionServer(tool, doc.Handle())) return server;
    if (id == Ids::kPaste) {
        // The annotation server is taken only if it agrees to paste now; otherwise paste falls
        // through to the text server like the other commands.
        const AVSelectionServer annotation = servers.GetSelectionServerByType(TypeAtom("Annotation"));
        if (annotation && annotation->CanPaste && annotation->CanPaste(doc.Handle())) return annotation;
    }
    // This can still be null when no text server is registered, so callers test the result.
    return servers.GetSelectionServerByType(TypeAtom("Text"));
}

// A server may leave a query out, and a missing query counts as "no". The selection is passed on
// as it is, even when it is null.
bool Asks(AVSelectionProc query, const CVxAVDoc& doc)
{
    return query && query(doc.Handle(), doc.GetSelection()) != 0;
}

// True only if the server exists, agrees, has a Delete procedure and that procedure reports
// success. Any other outcome lets Edit hand the key to the page view.
bool Deleted(AVSelectionServer server, CVxAVDoc& doc)
{
    return server && Asks(server->CanDelete, doc) && server->Delete && server->Delete(doc.Handle(), doc.GetSelection());
}

// The view must have a document, as its pointer is dereferenced at once. The server is chosen anew
// for each command, because the selection or the active tool may have changed since the last one.
void Edit(int id, CVxAVPageView& view)
{
    CVxAVDoc& doc = *view.GetAVDoc();
    const AVSelectionServer server = EditServer(doc, id);
    // A Delete the selection does not take is the page view's key, for its procedures and tool.
    if (id == Ids::kDeleteSelection) {
        if (!Deleted(server, doc)) view.Input().OnKeyDown(CVxAVPageViewInput::kVkDelete, 1, 0);
        return;
    }
    // This test comes after the Delete branch because Delete still has work to do without a
    // server.
    if (!server) return;
    void* selection = doc.GetSelection();
    // Copy and the default case go through the document's own methods; cut, paste and select all
    // call the server's procedures after asking the matching query.
    switch (id) {
    case Ids::kCopy: doc.CopySelection(); break;
    case Ids::kCut:
        if (Asks(server->CanCut, doc) && server->Cut) server->Cut(doc.Handle(), selection);
        break;
    case Ids::kPaste:
        // Paste asks with the document alone, since it needs no existing selection.
        if (server->CanPaste && server->CanPaste(doc.Handle()) && server->Paste) server->Paste(doc.Handle());
        break;
    case Ids::kSelectAll:
        if (Asks(server->CanSelectAll, doc) && server->SelectAll) server->SelectAll(doc.Handle(), selection);
        break;
    default: doc.ClearSelection(1); break;
    }
}

// Finds the server the same way as Edit and with the same id, so the answer comes from the server
// that would do the work. Copy needs both a selection and the server's consent; ids without a case
// need only a selection.
bool EditEnabled(const CVxAVDoc& doc, int id)
{
    const AVSelectionServer server = EditServer(doc, id);
    if (!server) return false;
    const bool selected = doc.GetSelection() != nullptr;
    switch (id) {
    case Ids::kCopy: return selected && Asks(server->CanCopy, doc);
    case Ids::kCut: return Asks(server->CanCut, doc);
    case Ids::kPaste: return server->CanPaste && server->CanPaste(doc.Handle());
    case Ids::kSelectAll: return Asks(server->CanSelectAll, doc);
    case Ids::kDeleteSelection: return Asks(server->CanDelete, doc);
    default: return selected;
    }
}

void UpdateEdit(const CVxAVDoc* doc, vx::fw::CommandState& state)
{
    // Outside the page views the command belongs to whatever holds the focus.
    if (PageViewFocus::InTextField() || !PageViewFocus::InPageView()) {
        state.Enable(true);
        return;
    }
    // A server whose query fails offers nothing, and the other commands are still brought up to date.
    bool enabled = false;
    QZ_LOG_AND_GO_ON(kSource, "CVxAVPageViewCommands::OnUpdateEditID",
                     [&] { enabled = doc && EditEnabled(*doc, state.Id()); });
    // This stands outside the guarded call, so a state is set even when the query fails; enabled
    // is then still false.
    state.Enable(enabled);
}

// Each group is tried in turn, and an id that fits none does nothing. Presets are indexed by their
// distance from kZoom6400: kZoom6400 gives index 0 and factor 64, and kZoom25 has to be kZoom6400
// + 12 to reach the last of the 13 entries, 0.25. Layout and preset changes have a guard of their
// own inside Execute's, so the log names the step that failed.
void Run(int id, CVxAVPageView& view)
{
    CVxAVDoc& doc = *view.GetAVDoc();
    if (IsTool(id)) return ChooseTool(id, doc);
    if (IsZoomTool(id)) return ChooseZoomTool(id, doc);
    if (IsEdit(id)) return Edit(id, view);
    if (IsLayout(id))
        QZ_LOG_AND_GO_ON(kSource, "CVxAVPageViewCommands::SetPageLayout",
                         [&] { view.SetLayoutMode(CVxAVPageViewCommands::LayoutModeOf(id)); });
    else if (IsGoTo(id)) GoTo(id, view);
    else if (id == Ids::kZoomStepIn || id == Ids::kZoomStepOut) ZoomStep(id, view);
    else if (Within(id, Ids::kZoom6400, Ids::kZoom25))
        QZ_LOG_AND_GO_ON(kSource, "CVxAVPageViewCommands::SetZoom",
                         [&] { view.ZoomTo(0, kPresets[id - Ids::kZoom6400], CVxAVPageView::kRedrawLater); });
}

void UpdateFit(const CVxAVPageView* view, vx::fw::CommandState& state)
{
    const int id = state.Id();
    state.Enable(view != nullptr);
    // Update also sends ids here that no other group took; they are enabled with the view and get
    // no check mark.
    if (!view || !Within(id, Ids::kActualSize, Ids::kFitWidth)) return;
    const ASInt32 type = id - Ids::kActualSize;
    // Type 0 is also what the presets and zoom steps pass to ZoomTo, so Actual Size needs the
    // factor as well: at type 0 and zoom 1.5 it stays unmarked, at 1.0 it is marked.
    const bool marked = view->GetZoomType() == type && (type != 0 || view->GetZoom() == 1.0);
    state.SetCheck(marked ? vx::fw::CommandState::Checked : vx::fw::CommandState::Unchecked);
}

// The facing layouts are marked only in their cover-page-alone modes, whatever the preference.
ASInt16 MarkedLayoutModeOf(int id)
{
    // These are the numbers LayoutModeOf gives when the cover page stands alone. Modes 3 and 5
    // match no command, so in them no layout is marked.
    if (id == Ids::kOneColumn) return 2;
    if (id == Ids::kTwoColumns) return 4;
    if (id == Ids::kTwoPages) return 6;
    return 1;
}

void UpdateLayout(const CVxAVPageView* view, vx::fw::CommandState& state)
{
    const int id = state.Id();
    // Single Page is offered for any view; the other layouts need at least two pages.
    state.Enable(view && (id == Ids::kSinglePage || PageCount(view) > 1));
    const bool marked = view && view->GetLayoutMode() == MarkedLayoutModeOf(id);
    state.SetCheck(marked ? vx::fw::CommandState::Checked : vx::fw::CommandState::Unchecked);
}

void UpdateTool(const CVxAVPageView* view, vx::fw::CommandState& state)
{
    const int id = state.Id();
    // The zoom tool ids share one tool, so the tool alone cannot tell them apart.
    const AVTool tool = IsZoomTool(id) ? ToolOfType("Zoom") : ToolOf(id);
    state.Enable(view && tool);
    bool marked = view && tool && view->GetAVDoc()->GetActiveTool() == tool;
    // kZoomTool is marked in either mode while the Zoom tool is active. kZoomIn and kZoomOut are
    // marked only when the tool's mode is theirs as well.
    if (marked && id != Ids::kZoomTool && IsZoomTool(id))
        marked = CVxAVToolZoom::GetZoomToolMode() == (id == Ids::kZoomIn ? CVxAVToolZoom::kZoomIn : CVxAVToolZoom::kZoomOut);
    state.SetCheck(marked ? vx::fw::CommandState::Checked : vx::fw::CommandState::Unchecked);
}

void UpdateGoTo(const CVxAVPageView* view, vx::fw::CommandState& state)
{
    const int id = state.Id();
    const ASInt32 page = view ? view->GetCurrentPageByPosition() : -1;
    const bool backwards = id == Ids::kFirstPage || id == Ids::kPreviousPage;
    // Pages count from 0. With 5 pages, page 0 turns off First and Previous, and page 4 turns off
    // Next and Last because 4 < 4 is false.
    state.Enable(view && (backwards ? page >= 1 : page < PageCount(view) - 1));
}

}  // namespace

void CVxAVPageViewCommands::Execute(int id)
{
    // The handlers up to the rotation look up the front view themselves. The grid commands have to
    // come before the view test below, because their preferences can change without an open
    // document.
    if (Within(id, Ids::kActualSize, Ids::kFitWidth)) return SetFit(id - Ids::kActualSize);
    if (id == Ids::kShowGrid) return ToggleGrid();
    if (id == Ids::kSnapToGrid) return ToggleSnapToGrid();
    if (id == Ids::kRotateView) return SetRotation(90);
    // Text fields keep their own editing keys.
    if (IsEdit(id) && PageViewFocus::EditFocused(id)) return;
    CVxAVPageView* view = CVxAVPageView::Front();
    if (!view) return;
    // Search and history commands have handlers of their own but still need a front view, so they
    // follow the test.
    if (IsSearch(id)) return CVxAVSearchCommands::OnSearchID(id);
    if (id == Ids::kPreviousView || id == Ids::kNextView) return GoBackForward(id);
    QZ_LOG_AND_GO_ON(kSource, "CVxAVPageViewCommands::Execute", [&] { Run(id, *view); });
}

void CVxAVPageViewCommands::Update(vx::fw::CommandState& state)
{
    const CVxAVPageView* view = CVxAVPageView::Front();
    const int id = state.Id();
    // Edit ids come first and without a view test, because UpdateEdit must enable them for a
    // focused text field even when no document is open.
    if (IsEdit(id)) return UpdateEdit(view ? view->GetAVDoc() : nullptr, state);
    if (id == Ids::kPreviousView || id == Ids::kNextView) {
        if (!view) return state.Enable(false);
        const CVxAVPageViewHistory& history = view->GetAVDoc()->ViewHistory();
        return state.Enable(id == Ids::kPreviousView ? history.CanMovePrev() : history.CanMoveNext());
    }
    if (IsSearch(id)) {
        bool enabled = false;
        CVxAVSearchCommands::UpdateSearchID(id, enabled);
        return state.Enable(enabled);
    }
    if (IsTool(id) || IsZoomTool(id)) return UpdateTool(view, state);
    if (id == Ids::kShowGrid || id == Ids::kSnapToGrid) {
        // The grid commands switch preferences, so they are available without a view. The default
        // of false matches the one the toggles use; if the two differed, the mark and the first
        // toggle would disagree.
        state.Enable(true);
        return state.SetCheck(PreferenceFlag(kPreferences, id == Ids::kShowGrid ? kGridShow : kGridSnap, false)
                                  ? vx::fw::CommandState::Checked
                                  : vx::fw::CommandState::Unchecked);
    }
    if (IsLayout(id)) UpdateLayout(view, state);
    else if (IsGoTo(id)) UpdateGoTo(view, state);
    else if (id == Ids::kZoomStepIn || id == Ids::kZoomStepOut) state.Enable(true);
    else if (id == Ids::kRotateView || Within(id, Ids::kZoom6400, Ids::kZoom25)) state.Enable(view != nullptr);
    else UpdateFit(view, state);
}

void CVxAVPageViewCommands::ToggleGrid()
{
    // The preference is written before the view is looked up, so the choice is kept even with no
    // document open.
    SetPreferenceFlag(kPreferences, kGridShow, !PreferenceFlag(kPreferences, kGridShow, false));
    CVxAVPageView* view = CVxAVPageView::Front();
    if (!view) return;
    view->InvalidateRect(nullptr);
    // Runs the queued repaint now, so the grid changes on screen with the command. Only the front
    // view is treated this way.
    view->FlushPendingInvalidations();
}

void CVxAVPageViewCommands::ToggleSnapToGrid()
{
    // Turning snapping off needs no question and leaves the alignment preference alone.
    if (PreferenceFlag(kPreferences, kGridSnap, false)) return SetPreferenceFlag(kPreferences, kGridSnap, false);
    // The default is true, so the question also comes up when this preference was never stored.
    if (PreferenceFlag(kPreferences, kTypeTextAlignment, true)) {
        const CCT2ASText question(vx::fw::ModuleState::String(ProgramStringIds::kSnapToGridQuestion).c_str());
        // A refusal returns before either preference is written, so both keep their values.
        if (!VX_ENTRY(gZevaDoriHFT, AVAlertConfirmW_Internal)(question.Get())) return;
        SetPreferenceFlag(kPreferences, kTypeTextAlignment, false);
    }
    SetPreferenceFlag(kPreferences, kGridSnap, true);
}

void CVxAVPageViewCommands::OnAddNoteID()
{
    CVxAVPageView* view = CVxAVPageView::Front();
    // The annotation table is empty without its plug-in, so this is tested before the entry is
    // used.
    if (!gAnnotsHFT.table || !view) return;
    // The extra parentheses around the lambda keep the comma in "x = 0, y = 0" from being read as
    // a separator of macro arguments.
    QZ_LOG_AND_GO_ON(kSource, "CVxAVPageViewCommands::OnAddNoteID", ([view] {
        ASInt32 x = 0, y = 0;
        VX_ENTRY(gZevaDoriHFT, AVPageViewGetMousePosition_Internal)(view->Handle(), &x, &y);
        VX_ENTRY(gAnnotsHFT, Annots_NewNote)(view->Handle(), x, y);
    }));
}

// Every id other than kPreviousView goes forward, so callers must pass one of the two history ids.
void CVxAVPageViewCommands::GoBackForward(int id)
{
    CVxAVPageView* view = CVxAVPageView::Front();
    if (!view) return;
    if (id == Ids::kPreviousView) view->GoBack();
    else view->GoForward();
}

// The factor 1.0 is what makes type 0 mean 100 %, and UpdateFit compares with exactly this value
// to mark Actual Size.
void CVxAVPageViewCommands::SetFit(ASInt32 zoomType)
{
    CVxAVPageView* view = CVxAVPageView::Front();
    if (!view) return;
    QZ_LOG_AND_GO_ON(kSource, "CVxAVPageViewCommands::SetFit",
               [&] { view->ZoomTo(zoomType, 1.0, CVxAVPageView::kRedrawLater); });
}

void CVxAVPageViewCommands::SetRotation(ASInt16 degrees)
{
    CVxAVPageView* view = CVxAVPageView::Front();
    if (!view) return;
    int rotation = view->GetViewRotation() + degrees;
    // One correction is enough for quarter turns of up to a full circle either way: 270 + 90 = 360
    // becomes 0, and 0 - 90 = -90 becomes 270. The sum is kept in an int and narrowed only once it
    // is back in range.
    if (rotation > 270) rotation -= 360;
    if (rotation < 0) rotation += 360;
    QZ_LOG_AND_GO_ON(kSource, "CVxAVPageViewCommands::SetRotation",
               [&] { view->SetViewRotation(static_cast<ASInt16>(rotation)); });
}

ASInt16 CVxAVPageViewCommands::LayoutModeOf(int id)
{
    if (id == Ids::kOneColumn) return 2;
    if (id != Ids::kTwoColumns && id != Ids::kTwoPages) return 1;
    const Cab preferences = TheHostApplication().preferences.GetCab("kPreferences");
    const bool coverAlone =
        VX_ENTRY(gASExtraHFT, ASExtra_CabGetInt)(preferences, "kPrefPageViewFacingPagesDefault", 1) == 1;
    // With the cover alone, two columns give 4 and two pages give 6; otherwise one less, 3 and 5.
    // The preference defaults to 1, so the cover stands alone until the user chooses otherwise.
    return static_cast<ASInt16>((id == Ids::kTwoColumns ? 4 : 6) - (coverAlone ? 0 : 1));
}

// Ids other than Hand and Snapshot fall to "Select", so callers should check the id first, as
// Execute does with IsTool.
Atom CVxAVPageViewCommands::ToolTypeOf(int id)
{
    const char* type = id == Ids::kHandTool ? "Hand" : id == Ids::kSnapshotTool ? "Snapshot" : "Select";
    return VX_ENTRY(gCoreHFT, Core_AtomFromString)(type);
}

// The inverse of ToolTypeOf, found by comparing type atoms. The Select type always comes back as
// kSelectTool, whichever id of the select range made it active. A null tool or one without GetType
// gives 0.
int CVxAVPageViewCommands::CommandOfTool(AVTool tool)
{
    if (!tool || !tool->GetType) return 0;
    for (const int id : {Ids::kHandTool, Ids::kSelectTool, Ids::kSnapshotTool})
        if (tool->GetType(tool) == ToolTypeOf(id)) return id;
    return 0;
}
