/*
 * Maps ranges of command ids to routes and connects them to the router. A constant table holds one
 * row for each range, and Install turns a row into an update handler and, unless the row only
 * updates, an execute handler. An execute event goes straight to the targets with the row's route.
 * An update first passes through ApplyRule, which settles simple cases from the number of open
 * documents, hands the others to the targets, and then lets a missing route override the result.
 * Find answers from the same table without touching the router.
 */
#include "CVxAVFrameCommandMap.h"

#include "CVxAVMenuItemIdPool.h"
#include "CVxAVRibbonBar.h"
#include "ProgramCommandIds.h"

namespace {

namespace C = ProgramCommandIds;
using R = CVxAVFrameRoute;
using Rule = CVxAVFrameCommandMap::Rule;
using Row = CVxAVFrameCommandMap::Row;

// Both ends of a range belong to it, so a row such as kHandTool to kSnapshotTool takes in whatever
// ids lie between them; renumbering a command can move it to another route. The pane rows must
// agree with kFirstPaneId and kPanesPerSide in CVxAVFrameBars: 23501 + 50 - 1 = 23550 ends the
// left side, so 23551 is the first bottom pane. A row that leaves out the last field executes as
// well as updates.
constexpr Row kRows[] = {
    {C::kColorSchemeWhite, C::kColorSchemeDarkGray, R::ColorScheme, Rule::Always},
    {C::kToggleStatusBar, C::kToggleStatusBar, R::StatusBar, Rule::Always},
    {C::kNextTabGroup, C::kNextTabGroup, R::TabGroup, Rule::Always},
    {C::kPreviousTabGroup, C::kPreviousTabGroup, R::TabGroup, Rule::Always},
    {C::kNewHorizontalTabGroup, C::kNewHorizontalTabGroup, R::TabGroup, Rule::Always},
    {C::kNewVerticalTabGroup, C::kNewVerticalTabGroup, R::TabGroup, Rule::Always},
    {C::kCollectTabGroups, C::kCollectTabGroups, R::TabGroup, Rule::Always},
    {C::kTabGroupCancel, C::kTabGroupCancel, R::Nothing, Rule::Always},
    // Run-time ribbon elements; 22000 itself is never handed out but routed all the same.
    {CVxAVRibbonBar::kFirstRuntimeId, CVxAVRibbonBar::kLastRoutedRuntimeId, R::RibbonElement, Rule::Handler},
    {C::kInfoBackstage, C::kInfoBackstage, R::BackstagePage, Rule::DocumentOpen},
    {C::kNewDocument, C::kNewDocument, R::NewDocument, Rule::Always},
    {C::kOpenBackstage, C::kOpenBackstage, R::BackstagePage, Rule::Always},
    {C::kSaveAsBackstage, C::kSaveAsBackstage, R::BackstagePage, Rule::DocumentOpen},
    {C::kPrint, C::kPrint, R::Print, Rule::Handler},
    {C::kShareBackstage, C::kShareBackstage, R::BackstagePage, Rule::DocumentOpen},
    {C::kSendToEvernote, C::kSendToEvernote, R::SendToEvernote, Rule::Handler},
    {C::kEmail, C::kEmail, R::Email, Rule::DocumentOpen},
    {C::kNoAction, C::kNoAction, R::Nothing, Rule::Always},
    {C::kDocumentProperties, C::kDocumentProperties, R::DocumentProperties, Rule::DocumentOpen},
    {C::kPreferences, C::kPreferences, R::Preferences, Rule::Always},
    {C::kCloseOtherDocuments, C::kCloseOtherDocuments, R::CloseOthers, Rule::SeveralDocuments},
    {C::kCloseAllDocuments, C::kCloseAllDocuments, R::CloseAll, Rule::SeveralDocuments},
    {CVxAVRibbonBar::kFirstLaunchId, CVxAVRibbonBar::kLastLaunchId, R::PanelLaunch, Rule::Handler},
    {C::kHandTool, C::kSnapshotTool, R::Tool, Rule::Handler},
    {C::kZoomIn, C::kZoomTool, R::ZoomInOut, Rule::Handler},
    {C::kSinglePage, C::kTwoPages, R::PageLayout, Rule::Handler},
    {C::kFullScreen, C::kFullScreenFacing, R::FullScreen, Rule::Handler},
    {C::kActualSize, C::kFitWidth, R::Fit, Rule::Handler},
    {C::kFitVisible, C::kFitVisible, R::Fit, Rule::Handler, false},
    {C::kShowGrid, C::kShowGrid, R::ShowGrid, Rule::Handler},
    {C::kSnapToGrid, C::kSnapToGrid, R::SnapToGrid, Rule::Handler},
    {C::kRotateView, C::kRotateView, R::Rotate, Rule::Handler},
    {C::kFirstPage, C::kPreviousPage, R::GoToPage, Rule::Handler},
    {C::kNextPage, C::kLastPage, R::GoToPage, Rule::Handler},
    {C::kPageBox, C::kPageBox, R::PageBox, Rule::Handler},
    {C::kPreviousView, C::kNextView, R::ViewHistory, Rule::Handler},
    {C::kZoomBox, C::kZoomBox, R::ZoomBox, Rule::Handler},
    {C::kZoom6400, C::kZoom25, R::ZoomTo, Rule::Handler},
    {C::kZoomSlider, C::kZoomSlider, R::ZoomSlider, Rule::DocumentOpen},
    {C::kZoomStepOut, C::kZoomStepOut, R::ZoomStepOut, Rule::Always},
    {C::kZoomStepIn, C::kZoomStepIn, R::ZoomStepIn, Rule::Always},
    {C::kFindBox, C::kFindOptions, R::Search, Rule::Handler},
    {C::kFocusFindBox, C::kFocusFindBox, R::Search, Rule::Always},
    {CVxAVMenuItemIdPool::kFirst, CVxAVMenuItemIdPool::kLast, R::MenuItem, Rule::Handler},
    {C::kAddNote, C::kAddNote, R::AddNote, Rule::Handler},
    {23501, 23550, R::LeftPane, Rule::Handler},
    {23551, 23600, R::BottomPane, Rule::Handler},
    {23601, 23650, R::RightPane, Rule::Handler},
    {23701, 24000, R::PanelToolBar, Rule::Handler},
    {C::kAddBookmark, C::kAddBookmark, R::AddBookmark, Rule::Handler},
    {C::kClear, C::kSelectAll, R::Edit, Rule::Handler},
    {C::kDeleteSelection, C::kDeleteSelection, R::Edit, Rule::Handler},
    {C::kUndo, C::kUndo, R::Undo, Rule::Handler},
    {C::kRedo, C::kRedo, R::Redo, Rule::Handler},
    {C::kShowDocInfo, C::kShowDocInfo, R::InfoBar, Rule::Always},
    {C::kToggleHighlight, C::kToggleHighlight, R::InfoBar, Rule::Always},
    {C::kSignatureProperties, C::kMakeSearchable, R::InfoBar, Rule::Always},
    {C::kOpenOriginal, C::kOpenOriginal, R::InfoBar, Rule::Always},
    {C::kApplyToAllPages, C::kApplyToAllPages, R::InfoBar, Rule::Always},
    {C::kAccountNote, C::kAccountNote, R::AccountNote, Rule::Always},
};

// Sets the enabled state for one id of the row.
void ApplyRule(const Row& row, CVxAVFrameCommandTargets& targets, vx::fw::CommandState& state)
{
    // With one document open, DocumentOpen enables (1 > 0) but SeveralDocuments does not (1 > 1 is
    // false), as closing the others needs a second document.
    switch (row.rule) {
    case Rule::Always: state.Enable(true); break;
    case Rule::DocumentOpen: state.Enable(targets.OpenDocumentCount() > 0); break;
    case Rule::SeveralDocuments: state.Enable(targets.OpenDocumentCount() > 1); break;
    case Rule::Handler: targets.UpdateRoute(row.route, state); break;
    }
    // Runs after the rule so that it has the last word: it can only disable, never enable what the
    // rule refused. The id goes along because one row can cover many commands, and availability
    // may differ between them.
    if (!targets.IsRouteAvailable(row.route, state.Id())) state.Enable(false);
}

}  // namespace

// The result points into the constant table, so it stays valid and must not be freed.
const Row* CVxAVFrameCommandMap::Find(int id, bool update)
{
    // For an execute lookup, a row with executes false is passed over and the search goes on, so a
    // later row could still match. Id 23575 fails the left pane row (above 23550) and matches the
    // bottom one, 23551 to 23600.
    for (const Row& row : kRows)
        if (id >= row.first && id <= row.last && (update || row.executes)) return &row;
    return nullptr;
}

// The handlers keep a reference to the targets, which must therefore outlive the router's use of
// them.
void CVxAVFrameCommandMap::Install(vx::fw::CommandRouter& router, CVxAVFrameCommandTargets& targets)
{
    // Taking each row by reference matters: the handlers capture it and run long after this loop,
    // which works because kRows has static storage. A copy made in the loop would be gone by then.
    for (const Row& row : kRows) {
        if (row.executes)
            router.OnRange(row.first, row.last, [&row, &targets](const vx::fw::CommandEvent& event) {
                targets.ExecuteRoute(row.route, event);
            });
        // Registered for update-only rows too, so their commands still get their state.
        router.OnUpdateRange(row.first, row.last,
                             [&row, &targets](vx::fw::CommandState& state) { ApplyRule(row, targets, state); });
    }
}
