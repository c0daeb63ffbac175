#include "CVxAVPageViewCommands.h"

#include "CVxAVPageView.h"
#include "CVxAVPageViewInput.h"
#include "Utilities/QzGuard.h"
#include "model/CommandRouter.h"

namespace {

constexpr const char* kSource = "CVxAVPageViewCommands";

ASInt32 FitZoomType(int id)
{
    return id - CVxAVPageViewCommands::kActualSize;
}

void OnUpdateFitID(vx::fw::CommandState& state)
{
    const CVxAVPageView* view = CVxAVPageView::Front();
    state.Enable(view != nullptr);
    if (!view) return;
    const ASInt32 type = FitZoomType(state.Id());
    const bool marked = view->GetZoomType() == type && (type != 0 || view->GetZoom() == 1.0);
    state.SetCheck(marked ? vx::fw::CommandState::Checked : vx::fw::CommandState::Unchecked);
}

// The key each page command sends, by id from first page.
constexpr ASInt32 kGoToKeys[] = {CVxAVPageViewInput::kVkHome, CVxAVPageViewInput::kVkLeft, 0,
                                 CVxAVPageViewInput::kVkRight, CVxAVPageViewInput::kVkEnd};

bool IsGoToID(int id)
{
    return id >= CVxAVPageViewCommands::kFirstPage && id <= CVxAVPageViewCommands::kLastPage &&
           kGoToKeys[id - CVxAVPageViewCommands::kFirstPage] != 0;
}

void OnUpdateGoToID(vx::fw::CommandState& state)
{
    const CVxAVPageView* view = CVxAVPageView::Front();
    const bool backwards = state.Id() < CVxAVPageViewCommands::kNextPage;
    state.Enable(view && (backwards ? view->GetCurrentPageByPosition() >= 1
                                    : view->GetCurrentPageByPosition() < view->PageRecordCount() - 1));
}

}  // namespace

void CVxAVPageViewCommands::Install(vx::fw::CommandRouter& commands)
{
    for (int id : {kFirstPage, kPreviousPage, kNextPage, kLastPage}) {
        commands.On(id, [](const vx::fw::CommandEvent& event) { GoTo(event.id); });
        commands.OnUpdate(id, OnUpdateGoToID);
    }
    commands.OnRange(kActualSize, kFitWidth, [](const vx::fw::CommandEvent& event) { SetFit(FitZoomType(event.id)); });
    commands.OnUpdateRange(kActualSize, kFitWidth, OnUpdateFitID);
    commands.On(kRotateView, [](const vx::fw::CommandEvent&) { SetRotation(90); });
    commands.OnUpdate(kRotateView, [](vx::fw::CommandState& state) { state.Enable(CVxAVPageView::Front() != nullptr); });
}

void CVxAVPageViewCommands::GoTo(int id)
{
    CVxAVPageView* view = CVxAVPageView::Front();
    if (!view || !IsGoToID(id)) return;
    view->Input().OnKeyDown(kGoToKeys[id - kFirstPage], 1, CVxAVPageViewInput::kPageModeFlag);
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
