#include "CVxAVFrameCommandMap.h"

#include "CVxAVRibbonBar.h"

namespace {

using R = CVxAVFrameRoute;
using Rule = CVxAVFrameCommandMap::Rule;
using Row = CVxAVFrameCommandMap::Row;

constexpr Row kRows[] = {
    {32882, 32884, R::ColorScheme, Rule::Always},
    {59393, 59393, R::StatusBar, Rule::Always},
    {32842, 32842, R::TabGroup, Rule::Always},
    {32840, 32840, R::TabGroup, Rule::Always},
    {32839, 32839, R::TabGroup, Rule::Always},
    {32838, 32838, R::TabGroup, Rule::Always},
    {32843, 32843, R::TabGroup, Rule::Always},
    {32841, 32841, R::Nothing, Rule::Always},
    // Run-time ribbon elements; 22000 itself is never handed out but routed all the same.
    {CVxAVRibbonBar::kFirstRuntimeId, CVxAVRibbonBar::kLastRoutedRuntimeId, R::RibbonElement, Rule::Handler},
    {354, 354, R::BackstagePage, Rule::DocumentOpen},
    {57600, 57600, R::NewDocument, Rule::Always},
    {327, 327, R::BackstagePage, Rule::Always},
    {328, 328, R::BackstagePage, Rule::DocumentOpen},
    {57607, 57607, R::Print, Rule::Handler},
    {57672, 57672, R::BackstagePage, Rule::DocumentOpen},
    {119, 119, R::SendToEvernote, Rule::Handler},
    {35038, 35038, R::Email, Rule::DocumentOpen},
    {35037, 35037, R::Nothing, Rule::Always},
    {35030, 35030, R::DocumentProperties, Rule::DocumentOpen},
    {137, 137, R::Preferences, Rule::Always},
    {33140, 33140, R::CloseOthers, Rule::SeveralDocuments},
    {33141, 33141, R::CloseAll, Rule::SeveralDocuments},
    {CVxAVRibbonBar::kFirstLaunchId, CVxAVRibbonBar::kLastLaunchId, R::PanelLaunch, Rule::Handler},
    {33092, 33095, R::Tool, Rule::Handler},
    {33013, 33015, R::ZoomInOut, Rule::Handler},
    {32887, 32890, R::PageLayout, Rule::Handler},
    {33024, 33025, R::FullScreen, Rule::Handler},
    {33021, 33023, R::Fit, Rule::Handler},
    {32849, 32849, R::Fit, Rule::Handler, false},
    {52, 52, R::ShowGrid, Rule::Handler},
    {607, 607, R::SnapToGrid, Rule::Handler},
    {33067, 33067, R::Rotate, Rule::Handler},
    {32852, 32853, R::GoToPage, Rule::Handler},
    {32855, 32856, R::GoToPage, Rule::Handler},
    {32854, 32854, R::PageBox, Rule::Handler},
    {32857, 32858, R::ViewHistory, Rule::Handler},
    {32872, 32872, R::ZoomBox, Rule::Handler},
    {33048, 33060, R::ZoomTo, Rule::Handler},
    {32868, 32868, R::ZoomSlider, Rule::DocumentOpen},
    {32869, 32869, R::ZoomStepOut, Rule::Always},
    {32867, 32867, R::ZoomStepIn, Rule::Always},
    {33074, 33077, R::Search, Rule::Handler},
    {33078, 33078, R::Search, Rule::Always},
    {22001, 23000, R::MenuItem, Rule::Handler},
    {32892, 32892, R::AddNote, Rule::Handler},
    {23501, 23550, R::LeftPane, Rule::Handler},
    {23551, 23600, R::BottomPane, Rule::Handler},
    {23601, 23650, R::RightPane, Rule::Handler},
    {23701, 24000, R::PanelToolBar, Rule::Handler},
    {115, 115, R::AddBookmark, Rule::Handler},
    {57632, 57642, R::Edit, Rule::Handler},
    {33105, 33105, R::Edit, Rule::Handler},
    {57643, 57643, R::Undo, Rule::Handler},
    {57644, 57644, R::Redo, Rule::Handler},
    {35031, 35031, R::InfoBar, Rule::Always},
    {35033, 35033, R::InfoBar, Rule::Always},
    {35035, 35036, R::InfoBar, Rule::Always},
    {35039, 35039, R::InfoBar, Rule::Always},
    {120, 120, R::InfoBar, Rule::Always},
    {33097, 33097, R::AccountNote, Rule::Always},
};

void ApplyRule(const Row& row, CVxAVFrameCommandTargets& targets, vx::fw::CommandState& state)
{
    switch (row.rule) {
    case Rule::Always: state.Enable(true); break;
    case Rule::DocumentOpen: state.Enable(targets.OpenDocumentCount() > 0); break;
    case Rule::SeveralDocuments: state.Enable(targets.OpenDocumentCount() > 1); break;
    case Rule::Handler: targets.UpdateRoute(row.route, state); break;
    }
    if (!targets.IsRouteAvailable(row.route, state.Id())) state.Enable(false);
}

}  // namespace

const Row* CVxAVFrameCommandMap::Find(int id, bool update)
{
    for (const Row& row : kRows)
        if (id >= row.first && id <= row.last && (update || row.executes)) return &row;
    return nullptr;
}

void CVxAVFrameCommandMap::Install(vx::fw::CommandRouter& router, CVxAVFrameCommandTargets& targets)
{
    for (const Row& row : kRows) {
        if (row.executes)
            router.OnRange(row.first, row.last, [&row, &targets](const vx::fw::CommandEvent& event) {
                targets.ExecuteRoute(row.route, event);
            });
        router.OnUpdateRange(row.first, row.last,
                             [&row, &targets](vx::fw::CommandState& state) { ApplyRule(row, targets, state); });
    }
}
