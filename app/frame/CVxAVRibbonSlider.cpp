/*
 * Carries the slider's state to the active document's page view. The pressed part chooses between
 * a zoom step and the thumb's own position.
 */
#include "CVxAVRibbonSlider.h"

#include <optional>

#include "document/CVxZoomSteps.h"
#include "SliderZoom.h"
#include "VxTableCells.h"
#include "tables/ZevaDoriEntries.h"

void CVxAVRibbonSlider::ApplyToPageView()
{
    const AVDoc doc = VX_ENTRY(gZevaDoriHFT, AVAppGetActiveDoc_Internal)();
    if (!doc) return;
    const AVPageView view = VX_ENTRY(gZevaDoriHFT, AVDocGetPageView_Internal)(doc);
    const double zoom = VX_ENTRY(gZevaDoriHFT, AVPageViewGetZoom_Internal)(view);
    std::optional<double> next;
    switch (GetLastPressedPart()) {
    case vx::ribbon::kSliderZoomIn: next = CVxZoomSteps::StepIn(zoom); break;
    case vx::ribbon::kSliderZoomOut: next = CVxZoomSteps::StepOut(zoom); break;
    default: next = SliderPosToZoom(GetPos()); break;
    }
    // With no further step to take, both the view and the thumb stay as they are.
    if (!next || *next <= 0) return;
    VX_ENTRY(gZevaDoriHFT, AVPageViewZoomTo_Internal)(view, 0, *next);
    // After a step the thumb still marks the old zoom.
    SetPos(ZoomToSliderPos(*next));
}
