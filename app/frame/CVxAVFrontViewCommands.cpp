/*
 * Turns a command's route and id into calls on the front document's page view, and works out the
 * enabled and checked state of the same commands. The route picks the group and the id the command
 * within it, partly by subtracting one id from another, so the numbers in Command must keep their
 * order. Execute and Update fetch the view anew each time; full screen goes to the CVxAVFullScreen
 * object handed to the constructor instead.
 */
#include "CVxAVFrontViewCommands.h"

#include <algorithm>
#include <optional>

#include "CVxAVDoc.h"
#include "CVxAVFullScreen.h"
#include "CVxAVPageView.h"
#include "CVxZoomSteps.h"
#include "HostApplication.h"
#include "VxGuard.h"
#include "VxTableCells.h"
#include "tables/ASExtraTable.h"

namespace {

constexpr const char* kSource = "CVxAVPageViewCommands";

enum Command {
    kFirstPage = 32852,
    kPreviousPage = 32853,
    kNextPage = 32855,
    kLastPage = 32856,
    kSinglePage = 32887,
    kOneColumn = 32888,
    kTwoColumns = 32889,
    kTwoPages = 32890,
    kFullScreen = 33024,
    kActualSize = 33021,
    kFitPage = 33022,
    kFitWidth = 33023,
    kZoom6400 = 33048,
    kZoom25 = 33060,
};

// Zoom presets from 33048 (6400 %) to 33060 (25 %).
constexpr double kPresets[] = {64, 32, 24, 16, 8, 4, 2, 1.5, 1.25, 1, 0.75, 0.5, 0.25};

ASInt32 PageCount(const CVxAVPageView* view)
{
    return view ? view->PageRecordCount() : 0;
}

std::optional<double> StepOf(CVxAVFrameRoute route, double zoom)
{
    return route == CVxAVFrameRoute::ZoomStepIn ? CVxZoomSteps::StepIn(zoom) : CVxZoomSteps::StepOut(zoom);
}

}  // namespace

bool CVxAVFrontViewCommands::Handles(CVxAVFrameRoute route)
{
    using R = CVxAVFrameRoute;
    switch (route) {
    case R::PageLayout:
    case R::FullScreen:
    case R::Fit:
    case R::Rotate:
    case R::GoToPage:
    case R::ZoomTo:
    case R::ZoomStepIn:
    case R::ZoomStepOut: return true;
    default: return false;
    }
}

CVxAVPageView* CVxAVFrontViewCommands::FrontView()
{
    const AVDoc front = TheHostApplication().frontDocument;
    return front ? CVxAVDoc::FromHandle(front)->GetPageView() : nullptr;
}

ASInt16 CVxAVFrontViewCommands::LayoutModeOf(int id)
{
    if (id == kOneColumn) return 2;
    if (id != kTwoColumns && id != kTwoPages) return 1;
    const Cab preferences = TheHostApplication().preferences.GetCab("kPreferences");
    const bool coverAlone = VX_ENTRY(gASExtraHFT, ASExtra_CabGetInt)(preferences, "kPrefPageViewFacingPagesDefault", 1) == 1;
    // Two columns give 4 and two pages 6, one less when the preference is not 1: 3 and 5.
    return static_cast<ASInt16>((id == kTwoColumns ? 4 : 6) - (coverAlone ? 0 : 1));
}

void CVxAVFrontViewCommands::Execute(CVxAVFrameRoute route, int id)
{
    using R = CVxAVFrameRoute;
    if (route == R::FullScreen) {
        // The same command enters and leaves. Entering uses layout 1 for kFullScreen and 6 for
        // another id on this route.
        if (m_fullScreen.IsOn()) m_fullScreen.End();
        else m_fullScreen.Begin(nullptr, id == kFullScreen ? 1 : 6);
        return;
    }
    CVxAVPageView* view = FrontView();
    if (!view) return;
    try {
        switch (route) {
        case R::PageLayout: view->SetLayoutMode(LayoutModeOf(id)); break;
        // The distance from kActualSize is the zoom type: 33021 gives 0 with the scale 1.0, 33022
        // gives 1 and 33023 gives 2.
        case R::Fit: view->ZoomTo(id - kActualSize, 1.0, 0); break;
        // The id indexes the table directly, so this route must carry ids from 33048 to 33060
        // only: 33050 gives kPresets[2], a scale of 24.
        case R::ZoomTo: view->ZoomTo(0, kPresets[id - kZoom6400], 0); break;
        case R::Rotate: {
            int degrees = view->GetViewRotation() + 90;
            // Keeps the rotation below a full turn: 270 + 90 = 360 becomes 0.
            if (degrees > 270) degrees -= 360;
            view->SetViewRotation(static_cast<ASInt16>(degrees));
            break;
        }
        case R::GoToPage: GoTo(id, *view); break;
        case R::ZoomStepIn:
        case R::ZoomStepOut:
            // Without a further step the zoom stays as it is.
            if (const std::optional<double> step = StepOf(route, view->GetZoom())) view->ZoomTo(0, *step, 0);
            break;
        default: break;
        }
    } catch (...) {
        vx::LogHandledException(kSource, "CVxAVPageViewCommands::Execute", __LINE__);
    }
}

void CVxAVFrontViewCommands::GoTo(int id, CVxAVPageView& view)
{
    const ASInt32 last = view.PageRecordCount() - 1;
    ASInt32 page = view.GetPageNum();
    if (id == kFirstPage) page = 0;
    else if (id == kPreviousPage) page -= 1;
    else if (id == kNextPage) page += 1;
    else page = last;
    // Previous on page 0 and next on the last page stay where they are. With no pages last is -1,
    // and the max keeps the upper bound from falling below the lower one, which std::clamp
    // requires.
    view.GoToPage(std::clamp(page, 0, std::max(last, 0)), 0);
}

void CVxAVFrontViewCommands::Update(CVxAVFrameRoute route, vx::fw::CommandState& state) const
{
    using R = CVxAVFrameRoute;
    const CVxAVPageView* view = FrontView();
    const int id = state.Id();
    switch (route) {
    case R::FullScreen: state.Enable(id == kFullScreen || PageCount(view) > 1); break;
    case R::PageLayout: {
        const ASInt16 mode = view ? view->GetLayoutMode() : 1;
        state.Enable(view && (id == kSinglePage || PageCount(view) > 1));
        const ASInt16 marked = id == kSinglePage ? 1 : id == kOneColumn ? 2 : id == kTwoColumns ? 4 : 6;
        state.SetCheck(mode == marked);
        break;
    }
    case R::Fit:
        state.Enable(view != nullptr);
        if (!view || id < kActualSize || id > kFitWidth) break;
        // Presets and zoom steps pass type 0 as well, so actual size is checked only when the zoom
        // is also exactly 1.0.
        state.SetCheck(view->GetZoomType() == id - kActualSize && (id != kActualSize || view->GetZoom() == 1.0));
        break;
    case R::GoToPage: {
        const ASInt32 page = view ? view->GetPageNum() : -1;
        // Page numbers start at 0: with 5 pages, next and last are off on page 4, since 4 < 4
        // fails.
        state.Enable(view && (id == kFirstPage || id == kPreviousPage ? page >= 1 : page < PageCount(view) - 1));
        break;
    }
    case R::ZoomStepIn:
    // Enabled even without a view, where Execute simply returns.
    case R::ZoomStepOut: state.Enable(true); break;
    default: state.Enable(view != nullptr); break;
    }
}
