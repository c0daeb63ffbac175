#include "CVxAVPageViewEntries.h"

#include "CVxAVPageView.h"
#include "HostErrors.h"
#include "HostTables.h"
#include "TypedHostEntry.h"
#include "tables/ZevaDoriEntries.h"

namespace {

CVxAVPageView& View(AVPageView pageView, const char* entry)
{
    return *CVxAVPageView::FromHandle(RequireArgument(pageView, "CVxAVPageView", entry));
}

void AVPageViewGoTo_Internal(AVPageView pageView, ASInt32 page)
{
    CVxAVPageView& view = View(pageView, __func__);
    if (page != view.GetPageNum()) view.GoToPage(page, CVxAVPageView::kRedrawLater);
}

// Type 0 with zoom 0 applies the current zoom type again.
void AVPageViewZoomTo_Internal(AVPageView pageView, ASInt32 zoomType, double zoom)
{
    CVxAVPageView& view = View(pageView, __func__);
    if (zoomType == 0 && zoom == 0) zoomType = view.GetZoomType();
    view.ZoomTo(zoomType, zoom, CVxAVPageView::kRedrawLater);
}

void AVPageViewDrawNow_Internal(AVPageView pageView)
{
    View(pageView, __func__).FlushPendingInvalidations();
}

AVMachinePort AVPageViewAcquireMachinePort_Internal(AVPageView pageView)
{
    return View(pageView, __func__).AcquireMachinePort();
}

void AVPageViewReleaseMachinePort_Internal(AVPageView pageView, AVMachinePort port)
{
    View(pageView, __func__).ReleaseMachinePort(port);
}

void AVPageViewSetLayoutMode_Internal(AVPageView pageView, ASInt16 mode)
{
    View(pageView, __func__).SetLayoutMode(mode);
}

void AVPageViewScrollTo_Internal(AVPageView pageView, ASInt32 x, ASInt32 y)
{
    View(pageView, __func__).ScrollTo(x, y, CVxAVPageView::kRedrawLater);
}

ASInt16 AVPageViewGetViewRotation_Internal(AVPageView pageView)
{
    return View(pageView, __func__).GetViewRotation();
}

void AVPageViewSetViewRotation_Internal(AVPageView pageView, ASInt16 degrees)
{
    View(pageView, __func__).SetViewRotation(degrees);
}

void AVPageViewEnforceDraw_Internal(AVPageView pageView)
{
    View(pageView, __func__).PumpPaintMessages();
}

}  // namespace

void InstallPageViewEntries()
{
    HostEntryTable& t = ZevaDoriEntries();
    VX_SET_TYPED_ENTRY(t, AVPageViewGoTo_Internal);
    VX_SET_TYPED_ENTRY(t, AVPageViewZoomTo_Internal);
    VX_SET_TYPED_ENTRY(t, AVPageViewDrawNow_Internal);
    VX_SET_TYPED_ENTRY(t, AVPageViewAcquireMachinePort_Internal);
    VX_SET_TYPED_ENTRY(t, AVPageViewReleaseMachinePort_Internal);
    VX_SET_TYPED_ENTRY(t, AVPageViewSetLayoutMode_Internal);
    VX_SET_TYPED_ENTRY(t, AVPageViewScrollTo_Internal);
    VX_SET_TYPED_ENTRY(t, AVPageViewGetViewRotation_Internal);
    VX_SET_TYPED_ENTRY(t, AVPageViewSetViewRotation_Internal);
    VX_SET_TYPED_ENTRY(t, AVPageViewEnforceDraw_Internal);
}
