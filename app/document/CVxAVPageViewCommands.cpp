#include "CVxAVPageViewCommands.h"

#include "CVxAVPageView.h"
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

}  // namespace

void CVxAVPageViewCommands::Install(vx::fw::CommandRouter& commands)
{
    commands.OnRange(kActualSize, kFitWidth, [](const vx::fw::CommandEvent& event) { SetFit(FitZoomType(event.id)); });
    commands.OnUpdateRange(kActualSize, kFitWidth, OnUpdateFitID);
    commands.On(kRotateView, [](const vx::fw::CommandEvent&) { SetRotation(90); });
    commands.OnUpdate(kRotateView, [](vx::fw::CommandState& state) { state.Enable(CVxAVPageView::Front() != nullptr); });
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
