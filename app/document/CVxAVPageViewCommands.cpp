#include "CVxAVPageViewCommands.h"

#include <optional>

#include "CVxAVPageView.h"
#include "CVxAVPageViewInput.h"
#include "CVxZoomSteps.h"
#include "HostApplication.h"
#include "Utilities/QzGuard.h"
#include "VxTableCells.h"
#include "model/CommandState.h"
#include "tables/ASExtraTable.h"

namespace {

using Commands = CVxAVPageViewCommands;

constexpr const char* kSource = "CVxAVPageViewCommands";

// Zoom presets from 33048 (6400 %) to 33060 (25 %).
constexpr double kPresets[] = {64, 32, 24, 16, 8, 4, 2, 1.5, 1.25, 1, 0.75, 0.5, 0.25};

bool Within(int id, int first, int last)
{
    return id >= first && id <= last;
}

bool IsLayout(int id)
{
    return Within(id, Commands::kSinglePage, Commands::kTwoPages);
}

bool IsGoTo(int id)
{
    return id == Commands::kFirstPage || id == Commands::kPreviousPage || id == Commands::kNextPage ||
           id == Commands::kLastPage;
}

ASInt32 PageCount(const CVxAVPageView* view)
{
    return view ? view->PageRecordCount() : 0;
}

// The page commands act as the keys Home, Left, Right and End in page mode.
void GoTo(int id, CVxAVPageView& view)
{
    ASInt32 key = CVxAVPageViewInput::kVkEnd;
    if (id == Commands::kFirstPage) key = CVxAVPageViewInput::kVkHome;
    else if (id == Commands::kPreviousPage) key = CVxAVPageViewInput::kVkLeft;
    else if (id == Commands::kNextPage) key = CVxAVPageViewInput::kVkRight;
    view.Input().OnKeyDown(key, 1, CVxAVPageViewInput::kPageModeFlag);
}

void ZoomStep(int id, CVxAVPageView& view)
{
    const double zoom = view.GetZoom();
    const std::optional<double> step = id == Commands::kZoomStepIn ? CVxZoomSteps::StepIn(zoom) : CVxZoomSteps::StepOut(zoom);
    if (step) view.ZoomTo(0, *step, CVxAVPageView::kRedrawLater);
}

void Run(int id, CVxAVPageView& view)
{
    if (IsLayout(id)) view.SetLayoutMode(Commands::LayoutModeOf(id));
    else if (IsGoTo(id)) GoTo(id, view);
    else if (id == Commands::kZoomStepIn || id == Commands::kZoomStepOut) ZoomStep(id, view);
    else if (Within(id, Commands::kZoom6400, Commands::kZoom25))
        view.ZoomTo(0, kPresets[id - Commands::kZoom6400], CVxAVPageView::kRedrawLater);
}

void UpdateFit(const CVxAVPageView* view, vx::fw::CommandState& state)
{
    const int id = state.Id();
    state.Enable(view != nullptr);
    if (!view || !Within(id, Commands::kActualSize, Commands::kFitWidth)) return;
    const ASInt32 type = id - Commands::kActualSize;
    const bool marked = view->GetZoomType() == type && (type != 0 || view->GetZoom() == 1.0);
    state.SetCheck(marked ? vx::fw::CommandState::Checked : vx::fw::CommandState::Unchecked);
}

void UpdateLayout(const CVxAVPageView* view, vx::fw::CommandState& state)
{
    const int id = state.Id();
    state.Enable(view && (id == Commands::kSinglePage || PageCount(view) > 1));
    const bool marked = view && view->GetLayoutMode() == Commands::LayoutModeOf(id);
    state.SetCheck(marked ? vx::fw::CommandState::Checked : vx::fw::CommandState::Unchecked);
}

void UpdateGoTo(const CVxAVPageView* view, vx::fw::CommandState& state)
{
    const int id = state.Id();
    const ASInt32 page = view ? view->GetCurrentPageByPosition() : -1;
    const bool backwards = id == Commands::kFirstPage || id == Commands::kPreviousPage;
    state.Enable(view && (backwards ? page >= 1 : page < PageCount(view) - 1));
}

}  // namespace

void CVxAVPageViewCommands::Execute(int id)
{
    if (Within(id, kActualSize, kFitWidth)) return SetFit(id - kActualSize);
    if (id == kRotateView) return SetRotation(90);
    CVxAVPageView* view = CVxAVPageView::Front();
    if (!view) return;
    QZ_GUARDED(kSource, "CVxAVPageViewCommands::Execute", [&] { Run(id, *view); });
}

void CVxAVPageViewCommands::Update(vx::fw::CommandState& state)
{
    const CVxAVPageView* view = CVxAVPageView::Front();
    const int id = state.Id();
    if (IsLayout(id)) UpdateLayout(view, state);
    else if (IsGoTo(id)) UpdateGoTo(view, state);
    else if (id == kZoomStepIn || id == kZoomStepOut) state.Enable(true);
    else if (id == kRotateView || Within(id, kZoom6400, kZoom25)) state.Enable(view != nullptr);
    else UpdateFit(view, state);
}

void CVxAVPageViewCommands::SetFit(ASInt32 zoomType)
{
    CVxAVPageView* view = CVxAVPageView::Front();
    if (!view) return;
    QZ_GUARDED(kSource, "CVxAVPageViewCommands::SetFit",
               [&] { view->ZoomTo(zoomType, 1.0, CVxAVPageView::kRedrawLater); });
}

void CVxAVPageViewCommands::SetRotation(ASInt16 degrees)
{
    CVxAVPageView* view = CVxAVPageView::Front();
    if (!view) return;
    int rotation = view->GetViewRotation() + degrees;
    if (rotation > 270) rotation -= 360;
    if (rotation < 0) rotation += 360;
    QZ_GUARDED(kSource, "CVxAVPageViewCommands::SetRotation",
               [&] { view->SetViewRotation(static_cast<ASInt16>(rotation)); });
}

ASInt16 CVxAVPageViewCommands::LayoutModeOf(int id)
{
    if (id == kOneColumn) return 2;
    if (id != kTwoColumns && id != kTwoPages) return 1;
    const Cab preferences = TheHostApplication().preferences.GetCab("kPreferences");
    const bool coverAlone =
        VX_ENTRY(gASExtraHFT, ASExtra_CabGetInt)(preferences, "kPrefPageViewFacingPagesDefault", 1) == 1;
    return static_cast<ASInt16>((id == kTwoColumns ? 4 : 6) - (coverAlone ? 0 : 1));
}
