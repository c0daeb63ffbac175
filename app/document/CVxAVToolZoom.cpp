/*
 * Changes a page view's zoom by clicks and drags while keeping the reader's place. A click steps
 * to the next zoom level with the clicked point held still in the window; a dragged rectangle is
 * enlarged to fill the window and centred. In both cases the place is first saved in page
 * coordinates, then the zoom changes, then the place is converted back and scrolled to, since
 * device coordinates lose their meaning once the zoom changes. The direction comes from a mode
 * shared by all views, which the control flag reverses.
 */
#include "CVxAVToolZoom.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "CVxAVPageView.h"
#include "CVxAVToolMenus.h"
#include "CVxZoomSteps.h"
#include "Utilities/QzGuard.h"
#include "VxTableCells.h"
#include "tables/CoreTable.h"
#include "tables/ZevaDoriEntries.h"

namespace {

constexpr const char* kSource = "CVxAVToolZoom";
constexpr double kSmallest = 0.01, kLargest = 64.0;
// A drag no larger than this in either direction is taken as a click.
constexpr ASInt32 kClickSize = 5;
constexpr ASInt16 kControl = 2;
constexpr ASInt32 kZoomInCursor = 260, kZoomOutCursor = 212, kNoStepCursor = 261;

AVToolRecord s_record;
Atom s_type = kNoAtom;
ASInt16 s_mode = CVxAVToolZoom::kZoomIn;

// Rounds to three decimals so that tiny floating-point remainders do not count: 63.9999 becomes 64
// and is recognised as the upper limit.
double Rounded(double zoom)
{
    return std::floor(zoom * 1000 + 0.5) / 1000;
}

bool ZoomsIn(ASInt16 flags)
{
    // The control flag turns the mode round: zoom-in mode with it set compares true with true and
    // gives false, zooming out.
    return (s_mode == CVxAVToolZoom::kZoomIn) != ((flags & kControl) != 0);
}

void SetCursor(ASInt32 id)
{
    VX_ENTRY(gZevaDoriHFT, AVSysSetCursor_Internal)(VX_ENTRY(gZevaDoriHFT, AVSysGetStandardCursor_Internal)(id));
}

// Zooms by a step keeping the page point under (x, y) where it was in the window. Zooming in also
// goes to the page the point lies on, as a page turn does.
void StepAt(CVxAVPageView& view, bool zoomIn, double zoom, ASInt32 page, ASInt32 x, ASInt32 y)
{
    // The page point and its offset from the scroll position both belong to the old zoom, so they
    // are taken before ZoomTo.
    ASDoublePoint point{};
    view.DevicePointToPage(x, y, &point);
    ASDoublePoint info{};
    view.DeviceToInfo(x, y, &info);
    const wxPoint offset = wxPoint(static_cast<int>(std::lround(info.h)), static_cast<int>(std::lround(info.v))) -
                           view.GetScrollPos();
    // Redrawing is put off here and in ScrollTo; ZoomViewByStep handles the paint messages once
    // the view has reached its final place.
    view.ZoomTo(0, zoom, CVxAVPageView::kRedrawLater);
    if (zoomIn)
        VX_ENTRY(gZevaDoriHFT, AVPageViewGoTo_Internal)(view.Handle(), page);
    else
        // The point is found again on its own page, whichever is current now.
        view.SetPageNum(page);
    ASInt32 nx = 0, ny = 0;
    view.PointToDevice(&point, &nx, &ny);
    // Puts the point back at its old distance from the window's corner: found at 1000 with an
    // offset of 200, it makes the view scroll to 800.
    view.ScrollTo(nx - offset.x, ny - offset.y, CVxAVPageView::kRedrawLater);
}

}  // namespace

void CVxAVToolZoom::Register()
{
    s_type = VX_ENTRY(gCoreHFT, Core_AtomFromString)("Zoom");
    s_record = AVToolRecord{};
    s_record.GetType = &GetType;
    s_record.Activate = &Activate;
    s_record.DoClick = &DoClick;
    s_record.DoRightClick = &DoRightClick;
    s_record.AdjustCursor = &AdjustCursor;
    s_record.DoKeyDown = &DoKeyDown;
    CVxAVToolMenus::CreateZoomMenu();
    VX_ENTRY(gZevaDoriHFT, AVAppRegisterTool_Internal)(&s_record);
}

ASInt16 CVxAVToolZoom::GetZoomToolMode()
{
    return s_mode;
}

bool CVxAVToolZoom::SetZoomToolMode(ASInt16 mode)
{
    // An unknown mode is refused and the current one stays.
    if (mode != kZoomIn && mode != kZoomOut) return false;
    s_mode = mode;
    return true;
}

bool CVxAVToolZoom::RectangleZoom(double z, ASInt32 rectWidth, ASInt32 rectHeight, ASInt32 apertureWidth,
                                  ASInt32 apertureHeight, double& zoom)
{
    // The drag may have run in either direction, so the sizes can arrive negative.
    rectWidth = std::abs(rectWidth), rectHeight = std::abs(rectHeight);
    if (rectWidth <= kClickSize || rectHeight <= kClickSize) return false;
    // The smaller ratio wins so that the whole rectangle fits. At zoom 1, a 200 by 100 rectangle
    // in an 800 by 600 window gives min(4, 6), so the new zoom is 4.
    const double scale = std::min(static_cast<double>(apertureWidth) / rectWidth,
                                  static_cast<double>(apertureHeight) / rectHeight);
    zoom = std::clamp(z * scale, kSmallest, kLargest);
    return true;
}

void CVxAVToolZoom::ZoomViewByStep(CVxAVPageView& view, bool zoomIn, ASInt32 x, ASInt32 y, bool drag)
{
    const double z = Rounded(view.GetZoom());
    if ((zoomIn && z >= kLargest) || (!zoomIn && z <= kSmallest)) return;
    // Kept because zooming may make another page current, while the saved coordinates belong to
    // this one.
    const ASInt32 page = view.GetPageNum();
    if (page < 0) return;
    AVDevRect aperture{};
    view.GetAperture(&aperture);
    // Only zooming in offers a rectangle; zooming out goes straight to the step below. A rectangle
    // too small to count falls through to the step as well.
    if (zoomIn && drag) {
        AVDevRect dragged{};
        view.DragOutNewRect(x, y, &dragged);
        double zoom = 0;
        if (RectangleZoom(z, dragged.right - dragged.left, dragged.bottom - dragged.top, aperture.right - aperture.left,
                          aperture.bottom - aperture.top, zoom)) {
            ASDoubleRect onPage{};
            view.DeviceRectToPage(&dragged, &onPage);
            view.ZoomTo(0, zoom, CVxAVPageView::kRedrawLater);
            // The saved rectangle can only be converted back correctly with its own page current.
            view.SetPageNum(page);
            AVDevRect r{};
            view.RectToDevice(&onPage, &r);
            // Measured again, as the visible area may differ after the zoom.
            view.GetAperture(&aperture);
            const ASInt32 width = std::abs(r.right - r.left), height = std::abs(r.bottom - r.top);
            const ASInt32 left = std::min(r.left, r.right), top = std::min(r.top, r.bottom);
            // Shares the spare room equally on both sides: a rectangle 800 wide at left 500 in a
            // window 1000 wide scrolls to 400.
            view.ScrollTo(left - (aperture.right - aperture.left - width) / 2,
                          top - (aperture.bottom - aperture.top - height) / 2, CVxAVPageView::kRedrawLater);
            view.PumpPaintMessages();
            return;
        }
    }
    const std::optional<double> step = zoomIn ? CVxZoomSteps::ToolStepIn(z) : CVxZoomSteps::ToolStepOut(z);
    // No further level in this direction leaves the view untouched.
    if (!step) return;
    StepAt(view, zoomIn, *step, page, x, y);
    view.PumpPaintMessages();
}

Atom CVxAVToolZoom::GetType(AVTool)
{
    return s_type;
}

void CVxAVToolZoom::Activate(AVTool, ASBool) {}

ASBool CVxAVToolZoom::DoClick(AVTool, AVPageView pageView, ASInt32 x, ASInt32 y, ASInt16 flags, ASInt16)
{
    QZ_LOG_AND_GO_ON(kSource, "AVToolZoom_DoClick", [&] {
        if (CVxAVPageView* view = CVxAVPageView::FromHandle(pageView)) ZoomViewByStep(*view, ZoomsIn(flags), x, y);
    });
    return 1;
}

ASBool CVxAVToolZoom::DoRightClick(AVTool, AVPageView pageView, ASInt32 x, ASInt32 y, ASInt16, ASInt16)
{
    QZ_LOG_AND_GO_ON(kSource, "AVToolZoom_DoRightClick", [&] {
        CVxAVToolMenus::Show(pageView, CVxAVToolMenus::kZoom, x, y);
    });
    return 1;
}

ASBool CVxAVToolZoom::AdjustCursor(AVTool, AVPageView pageView, ASInt32, ASInt32)
{
    const CVxAVPageView* view = CVxAVPageView::FromHandle(pageView);
    if (!view) return 0;
    const double z = view->GetZoom();
    // No flags are passed in here, so the modifier keys are read directly; the cursor then shows
    // the direction a click would take, or that the limit is reached.
    const bool in = ZoomsIn(VX_ENTRY(gZevaDoriHFT, AVSysGetModifiers_Internal)());
    SetCursor(in ? (z < kLargest ? kZoomInCursor : kNoStepCursor) : (z > kSmallest ? kZoomOutCursor : kNoStepCursor));
    return 1;
}

ASBool CVxAVToolZoom::DoKeyDown(AVTool, ASUns16, ASInt16)
{
    // Leaves the key unhandled, so it stays available outside the tool.
    return 0;
}
