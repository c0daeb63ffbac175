/*
 * Exposes the page view to callers of the ZevaDori table as plain functions. Each entry turns its
 * handle into a CVxAVPageView through View, which refuses null, and forwards to a method of the
 * view, its focus annotation object or PageTextHighlight. A few do more on the way, such as
 * converting between device and page space. Unnamed parameters belong to an entry's signature but
 * have no effect. InstallPageViewEntries puts the functions into the table and has to run before
 * anyone calls through these slots.
 */
#include "CVxAVPageViewEntries.h"

#include "CVxAVDoc.h"
#include "CVxAVPageView.h"
#include "CVxAVPageViewFocusAnnot.h"
#include "PageData.h"
#include "PageTextHighlight.h"
#include "host/HostErrors.h"
#include "host/HostTables.h"
#include "host/TypedHostEntry.h"
#include "VxTableCells.h"
#include "tables/PDModelTable.h"
#include "tables/ZevaDoriEntries.h"

namespace {

// A null handle is logged with the line of the entry that asked.
CVxAVPageView& View(AVPageView pageView, const char* entry, int callerLine = __builtin_LINE())
{
    // As a default argument, __builtin_LINE() gives the line of the call to View, not of this
    // function, so callers leave it out. The check runs before FromHandle, so a null handle is not
    // converted.
    return *CVxAVPageView::FromHandle(RequireArgument(pageView, "CVxAVPageView", entry, callerLine));
}

void AVPageViewGoTo_Internal(AVPageView pageView, ASInt32 page)
{
    CVxAVPageView& view = View(pageView, __func__);
    // A request for the page that is already current is dropped, so it causes no redraw.
    if (page != view.GetPageNum()) view.GoToPage(page, CVxAVPageView::kRedrawLater);
}

// Type 0 with zoom 0 applies the current zoom type again.
void AVPageViewZoomTo_Internal(AVPageView pageView, ASInt32 zoomType, double zoom)
{
    CVxAVPageView& view = View(pageView, __func__);
    // In a fit width view (type 2), the call (0, 0) becomes ZoomTo with type 2 and fits the width
    // again, while (0, 1.5) passes through as an explicit factor of 150 %.
    if (zoomType == 0 && zoom == 0) zoomType = view.GetZoomType();
    view.ZoomTo(zoomType, zoom, CVxAVPageView::kRedrawLater);
}

// Flushes the pending invalidations only. AVPageViewEnforceDraw_Internal pumps the paint messages
// instead, and the drag overlay does both in this order when it wants its change on screen at
// once.
void AVPageViewDrawNow_Internal(AVPageView pageView)
{
    View(pageView, __func__).FlushPendingInvalidations();
}

// A port taken here is to be handed back through AVPageViewReleaseMachinePort_Internal on the same
// view.
AVMachinePort AVPageViewAcquireMachinePort_Internal(AVPageView pageView)
{
    return View(pageView, __func__).AcquireMachinePort();
}

void AVPageViewReleaseMachinePort_Internal(AVPageView pageView, AVMachinePort port)
{
    View(pageView, __func__).ReleaseMachinePort(port);
}

// The mode is passed on unchecked. It is the mode number itself, as LayoutModeOf returns it (1 to
// 6), not a command id.
void AVPageViewSetLayoutMode_Internal(AVPageView pageView, ASInt16 mode)
{
    View(pageView, __func__).SetLayoutMode(mode);
}

void AVPageViewScrollTo_Internal(AVPageView pageView, ASInt32 x, ASInt32 y)
{
    // Like the page and zoom entries, this asks for a later redraw; a caller that needs the result
    // on screen has to follow with a draw entry.
    View(pageView, __func__).ScrollTo(x, y, CVxAVPageView::kRedrawLater);
}

ASInt16 AVPageViewGetViewRotation_Internal(AVPageView pageView)
{
    return View(pageView, __func__).GetViewRotation();
}

// Sets the rotation outright, whereas CVxAVPageViewCommands::SetRotation adds to the present one
// and wraps the sum before it calls the same method.
void AVPageViewSetViewRotation_Internal(AVPageView pageView, ASInt16 degrees)
{
    View(pageView, __func__).SetViewRotation(degrees);
}

void AVPageViewEnforceDraw_Internal(AVPageView pageView)
{
    View(pageView, __func__).PumpPaintMessages();
}

// Copies the colour into the caller's struct. The right side of the assignment is evaluated first,
// so a null handle is reported before a null colour pointer.
void AVPageViewGetColor_Internal(AVPageView pageView, AVColorValue* color)
{
    *RequireArgument(color, "CVxAVPageView", __func__) = View(pageView, __func__).GetColor();
}

// Together with the getter this lets a caller save the colour, draw in another and put the first
// back, as the drag overlay does.
void AVPageViewSetColor_Internal(AVPageView pageView, const AVColorValue* color)
{
    View(pageView, __func__).SetColor(RequireArgument(color, "CVxAVPageView", __func__));
}

// This and the forward entry end in the same view methods as the Previous View and Next View
// commands, so both ways move through one history.
void AVPageViewGoBack_Internal(AVPageView pageView)
{
    View(pageView, __func__).GoBack();
}

void AVPageViewGoForward_Internal(AVPageView pageView)
{
    View(pageView, __func__).GoForward();
}

PDViewDestination AVPageViewToViewDest_Internal(AVPageView pageView, Atom fitType, PDDoc)
{
    CVxAVPageView& view = View(pageView, __func__);
    // The record may be missing; the destination is then created with a null page but still
    // carries the page number.
    const PageData* record = view.GetPageData(view.GetPageNum(), true);
    AVDevRect aperture{};
    view.GetAperture(&aperture);
    ASDoubleRect rect{};
    // The aperture is in device space, while the destination gets its rectangle in page space,
    // hence the conversion.
    view.DeviceRectToPage(&aperture, &rect);
    // The document is the view's own; the one the caller passes is ignored, so page and document
    // belong together.
    return VX_ENTRY(gPDModelHFT, PDModel_ViewDestCreate)(view.GetAVDoc()->GetPDDoc(), record ? record->page : nullptr,
                                                         fitType, &rect, view.GetZoom(), view.GetPageNum());
}

// Text is required here, unlike in AVPageViewPointInText_Internal, where null simply means "not
// inside".
void AVPageViewHighlightText_Internal(AVPageView pageView, PDText text)
{
    PageTextHighlight::Highlight(View(pageView, __func__), RequireArgument(text, "CVxAVPageView", __func__));
}

// The counterpart to highlighting: it invalidates the place of the text, and the change shows with
// the next repaint.
void AVPageViewInvalidateText_Internal(AVPageView pageView, PDText text)
{
    CVxAVPageView& view = View(pageView, __func__);
    PageTextHighlight::InvalidateText(view, RequireArgument(text, "CVxAVPageView", __func__));
}

void AVPageViewUseThisDestination_Internal(AVPageView pageView, CosObj destination, double zoom)
{
    View(pageView, __func__).UseThisDestination(destination, zoom);
}

// The info pointer goes on as received, with no null check at this level.
void AVPageViewUseDestInfo_Internal(AVPageView pageView, const PageViewDestInfo* info)
{
    View(pageView, __func__).UseDestInfo(info);
}

// The quad is checked because it is an array to be read. The flag after it is ignored, as it is in
// AVPageViewInvertRect_Internal.
void AVPageViewInvertQuad_Internal(AVPageView pageView, const ASInt32* quad, ASBool)
{
    View(pageView, __func__).InvertQuad(RequireArgument(quad, "CVxAVPageView", __func__));
}

void AVPageViewScrollToAnnot_Internal(AVPageView pageView, PDAnnot annot)
{
    View(pageView, __func__).ScrollToAnnot(annot);
}

// A null rectangle is passed on rather than refused; ToggleGrid makes the same call with null to
// repaint after a grid change.
void AVPageViewInvalidateRect_Internal(AVPageView pageView, AVDevRect* rect)
{
    View(pageView, __func__).InvalidateRect(rect);
}

void AVPageViewInvertRect_Internal(AVPageView pageView, const AVDevRect* rect, ASBool)
{
    View(pageView, __func__).InvertRect(rect);
}

// The count belongs to the dashes array. For an outline without dashes pass null and 0, as the
// drag overlay does.
void AVPageViewDrawRectOutline_Internal(AVPageView pageView, const AVDevRect* rect, ASInt32 width,
                                        const double* dashes, ASInt32 count)
{
    View(pageView, __func__).DrawRectOutline(rect, width, dashes, count);
}

void AVPageViewDrawRect_Internal(AVPageView pageView, const AVDevRect* rect)
{
    View(pageView, __func__).DrawRect(rect);
}

// The rectangle is the output, so it must be given.
void AVPageViewGetAnnotRect_Internal(AVPageView pageView, PDAnnot annot, AVDevRect* rect)
{
    View(pageView, __func__).GetAnnotRect(annot, RequireArgument(rect, "CVxAVPageView", __func__));
}

void AVPageViewDrawCosObj_Internal(AVPageView pageView, CosObj object, const AVDevRect* rect)
{
    // The identity matrix leaves coordinates as they are, which makes this entry the plain form of
    // AVPageViewDrawCosObjEx_Internal. The rectangle is required here, while the Ex entry passes
    // its own on as it comes.
    const ASDoubleMatrix identity{1, 0, 0, 1, 0, 0};
    View(pageView, __func__).DrawCosObjEx(object, RequireArgument(rect, "CVxAVPageView", __func__), &identity);
}

// Table callers pass flags as ASBool, where any nonzero value means true; comparing with 0 turns
// them into the bool the view expects. The other entries with flags do the same.
void AVPageViewInsetRect_Internal(AVPageView pageView, const AVDevRect* rect, ASBool down)
{
    View(pageView, __func__).InsetRect(rect, down != 0);
}

void AVPageViewDrawCosObjEx_Internal(AVPageView pageView, CosObj object, const AVDevRect* rect,
                                     const ASDoubleMatrix* matrix)
{
    View(pageView, __func__).DrawCosObjEx(object, rect, matrix);
}

void AVPageViewGhostRectOutline_Internal(AVPageView pageView, const AVDevRect* rect, const AVDevRect* previous)
{
    View(pageView, __func__).GhostRectOutline(rect, previous);
}

void AVPageViewDrawRectOutlineWithHandles_Internal(AVPageView pageView, const AVDevRect* rect, ASBool middle,
                                                   ASBool thin, const double* dashes, ASInt32 count)
{
    View(pageView, __func__).DrawRectOutlineWithHandles(rect, middle != 0, thin != 0, dashes, count);
}

void AVPageViewDragOutNewRect_Internal(AVPageView pageView, ASInt32 x, ASInt32 y, AVDevRect* result)
{
    View(pageView, __func__).DragOutNewRect(x, y, result);
}

// Shares the view's DragRect with the callback entry below and passes null for both the callback
// and its data. A change to DragRect therefore affects both entries.
void AVPageViewDragRect_Internal(AVPageView pageView, ASInt32 x, ASInt32 y, const AVDevRect* start, AVDevRect* result,
                                 ASInt16 type, const AVDevRect* bounds)
{
    View(pageView, __func__).DragRect(x, y, start, result, type, bounds, nullptr, nullptr);
}

void AVPageViewDragRectWithCallback_Internal(AVPageView pageView, ASInt32 x, ASInt32 y, const AVDevRect* start,
                                             AVDevRect* result, ASInt16 type, const AVDevRect* bounds,
                                             AVPageViewDragCallback callback, void* clientData)
{
    View(pageView, __func__).DragRect(x, y, start, result, type, bounds, callback, clientData);
}

// The two coordinates are ignored, so a caller cannot set the start point of the drag through
// them; only the start rectangle, type and bounds count.
void AVPageViewDragRectEx_Internal(AVPageView pageView, ASInt32, ASInt32, const AVDevRect* start, AVDevRect* result,
                                   ASInt16 type, const AVDevRect* bounds)
{
    View(pageView, __func__).DragRectEx(start, result, type, bounds, nullptr);
}

// This signature has no client data, unlike AVPageViewDragRectWithCallback_Internal, so a callback
// that needs context has to find it another way.
void AVPageViewDragRectExWithCallback_Internal(AVPageView pageView, ASInt32, ASInt32, const AVDevRect* start,
                                               AVDevRect* result, ASInt16 type, const AVDevRect* bounds,
                                               AVPageViewDragCallback callback)
{
    View(pageView, __func__).DragRectEx(start, result, type, bounds, callback);
}

// Returns the item DoPopupMenu reports. Only the menu and the position count; the last two numbers
// are ignored.
AVMenuItem AVPageViewDoPopupMenu_Internal(AVPageView pageView, AVMenu menu, ASInt32 x, ASInt32 y, ASInt32, ASInt32)
{
    return View(pageView, __func__).DoPopupMenu(menu, x, y);
}

void AVPageViewInvalidateRgn_Internal(AVPageView pageView, const AVDevRegion* region)
{
    View(pageView, __func__).InvalidateRgn(region);
}

ASBool AVPageViewIsAnnotAtPoint_Internal(AVPageView pageView, ASInt32 x, ASInt32 y, PDAnnot* annot)
{
    return View(pageView, __func__).IsAnnotAtPoint(x, y, annot);
}

// Tracking starts from the point alone; the text passed in is ignored, so it is not extended by
// this call.
PDText AVPageViewTrackText_Internal(AVPageView pageView, ASInt32 x, ASInt32 y, PDText)
{
    return View(pageView, __func__).TrackText(x, y);
}

ASBool AVPageViewPointInText_Internal(AVPageView pageView, ASInt32 x, ASInt32 y, PDText text)
{
    CVxAVPageView& view = View(pageView, __func__);
    const PageData* record = view.GetPageData(view.GetPageNum(), true);
    // A null text, a missing page record or a record without a page answers "not inside" instead
    // of raising an error. Only a null handle is refused.
    if (!text || !record || !record->page) return 0;
    ASDoublePoint point{};
    // The caller's point is in device space, but the text test works in page space, so it is
    // converted with the view's current page.
    view.DevicePointToPage(x, y, &point);
    return VX_ENTRY(gPDModelHFT, PDModel_PDTextIsPointInside)(text, record->page, &point);
}

// The coordinates are both input and output: the point is moved in place.
void AVPageViewSnapPoint_Internal(AVPageView pageView, ASInt32* x, ASInt32* y, ASInt16 type)
{
    View(pageView, __func__).SnapPoint(x, y, type);
}

void AVPageViewGetMousePositionSnapped_Internal(AVPageView pageView, ASInt32* x, ASInt32* y, ASInt16 type)
{
    CVxAVPageView& view = View(pageView, __func__);
    // The position has to be read first, because SnapPoint works on what x and y already hold. The
    // caller gets only the snapped point, not the raw one.
    view.GetMousePosition(x, y);
    view.SnapPoint(x, y, type);
}

// The number between anchor and bounds is ignored; the remaining arguments keep their order.
void AVPageViewSnapRect_Internal(AVPageView pageView, ASInt32 x0, ASInt32 y0, ASInt32 x1, ASInt32 y1,
                                 const AVDevRect* start, AVDevRect* result, ASInt16 anchor, ASInt32,
                                 const AVDevRect* bounds)
{
    View(pageView, __func__).SnapRect(x0, y0, x1, y1, start, result, anchor, bounds);
}

void AVPageViewInvertRectOutline_Internal(AVPageView pageView, const AVDevRect* rect)
{
    View(pageView, __func__).InvertRectOutline(rect);
}

ASBool AVPageViewIsAnnotOfTypeAtPoint_Internal(AVPageView pageView, ASInt32 x, ASInt32 y, Atom type,
                                               ASBool otherTypeValue, PDAnnot* annot)
{
    return View(pageView, __func__).IsAnnotOfTypeAtPoint(x, y, type, otherTypeValue, annot);
}

// The same idea as AVPageViewSnapPoint_Internal for a point with fractional coordinates, again
// changed in place.
void AVPageViewSnapPointEx_Internal(AVPageView pageView, ASDoublePoint* point, ASInt16 type)
{
    View(pageView, __func__).SnapPointEx(point, type);
}

// The last argument of DrawPolygon chooses between the two polygon entries: false here, true for
// the outline only. The arrays run in parallel, so x[i] and y[i] are one corner and both need
// count elements.
void AVPageViewDrawPolygon_Internal(AVPageView pageView, const ASInt32* x, const ASInt32* y, ASInt32 count, ASInt32)
{
    View(pageView, __func__).DrawPolygon(x, y, count, false);
}

void AVPageViewDrawPolygonOutline_Internal(AVPageView pageView, const ASInt32* x, const ASInt32* y, ASInt32 count,
                                           ASInt32)
{
    View(pageView, __func__).DrawPolygon(x, y, count, true);
}

void AVPageViewDrawInvertedRect_Internal(AVPageView pageView, const AVDevRect*)
{
    View(pageView, __func__);
}

// The width has to cover everything that was drawn: the drag overlay passes 2 for its two lines of
// width 1.
void AVPageViewInvalidateRectOutline_Internal(AVPageView pageView, const AVDevRect* rect, ASInt32 width)
{
    View(pageView, __func__).InvalidateRectOutline(rect, width);
}

void AVPageViewInvalidateRectOutlineWithHandles_Internal(AVPageView pageView, const AVDevRect* rect, ASInt32 width,
                                                         ASBool middle)
{
    View(pageView, __func__).InvalidateRectOutlineWithHandles(rect, width, middle != 0);
}

// The point comes in device space; the tooltip stands in the window's client pixels. A null
// handle is refused like everywhere else, rather than followed.
void AVPageViewShowTooltip_Internal(AVPageView pageView, ASInt32 x, ASInt32 y, const unsigned char* title,
                                    const unsigned char* body, ASInt32)
{
    CVxAVPageView& view = View(pageView, __func__);
    AVDevRect aperture{};
    view.GetAperture(&aperture);
    // Subtracting the aperture's corner turns device into client coordinates: with the corner at
    // (100, 50), the point (130, 80) becomes (30, 30).
    view.ShowTooltip(x - aperture.left, y - aperture.top, title, body);
}

void AVPageViewHideTooltip_Internal(AVPageView pageView)
{
    View(pageView, __func__).HideTooltip();
}

// The rectangles are handed over as a writable array of count elements, so callers should expect
// their own array to change. The two coordinates are ignored.
ASBool AVPageViewDragRects_Internal(AVPageView pageView, ASInt32, ASInt32, AVDevRect* rects, ASInt32 count,
                                    const AVDevRect* bounds)
{
    return View(pageView, __func__).DragRects(rects, count, bounds);
}

// The procedure is checked before the enumeration starts, so a null one is refused even on a page
// without annotations. The client data is passed along untouched and may be null.
ASBool AVPageViewEnumAnnots_Internal(AVPageView pageView, ASBool descending, AVPageViewAnnotEnumProc proc,
                                     void* clientData)
{
    return View(pageView, __func__).EnumAnnots(descending != 0, RequireArgument(proc, "CVxAVPageView", __func__),
                                               clientData);
}

// The image forms of the text highlight entries, with the same rule that the selection must not be
// null.
void AVPageViewHighlightImage_Internal(AVPageView pageView, PDImageSelection image)
{
    PageTextHighlight::HighlightImage(View(pageView, __func__), RequireArgument(image, "CVxAVPageView", __func__));
}

void AVPageViewInvalidateImage_Internal(AVPageView pageView, PDImageSelection image)
{
    PageTextHighlight::InvalidateImage(View(pageView, __func__), RequireArgument(image, "CVxAVPageView", __func__));
}

// This and the following focus entries work on the one focus annotation object of the view, so
// what one sets the others see, and each view has its own focus.
ASBool AVPageViewGetFocusAnnot_Internal(AVPageView pageView, PDAnnot* annot)
{
    return View(pageView, __func__).FocusAnnot().GetFocusAnnot(annot);
}

ASBool AVPageViewSetFocusAnnot_Internal(AVPageView pageView, PDAnnot annot, intptr_t value)
{
    return View(pageView, __func__).FocusAnnot().SetFocusAnnot(annot, value);
}

ASBool AVPageViewClearFocusAnnot_Internal(AVPageView pageView)
{
    return View(pageView, __func__).FocusAnnot().ClearFocusAnnot(false);
}

ASBool AVPageViewIsFocusAnnot_Internal(AVPageView pageView, PDAnnot annot)
{
    return View(pageView, __func__).FocusAnnot().IsFocusAnnot(annot);
}

// Callers choose only the operation; the second argument of FocusAnnotPerformOp is fixed at 0.
ASBool AVPageViewFocusAnnotPerformOp_Internal(AVPageView pageView, ASInt32 operation)
{
    return View(pageView, __func__).FocusAnnot().FocusAnnotPerformOp(operation, 0);
}

}  // namespace

// The functions above are local to this file, so an entry can be reached from elsewhere only
// through its line here; a new entry needs both. Callers name entries as in VX_ENTRY(gZevaDoriHFT,
// ...), which makes the function names part of the interface: renaming one means changing its
// callers too.
void InstallPageViewEntries()
{
    // A reference to the shared table, so the lines below fill it in place. A copy would leave
    // callers without these entries.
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
    VX_SET_TYPED_ENTRY(t, AVPageViewGetColor_Internal);
    VX_SET_TYPED_ENTRY(t, AVPageViewSetColor_Internal);
    VX_SET_TYPED_ENTRY(t, AVPageViewGoBack_Internal);
    VX_SET_TYPED_ENTRY(t, AVPageViewGoForward_Internal);
    VX_SET_TYPED_ENTRY(t, AVPageViewToViewDest_Internal);
    VX_SET_TYPED_ENTRY(t, AVPageViewHighlightText_Internal);
    VX_SET_TYPED_ENTRY(t, AVPageViewInvalidateText_Internal);
    VX_SET_TYPED_ENTRY(t, AVPageViewUseThisDestination_Internal);
    VX_SET_TYPED_ENTRY(t, AVPageViewUseDestInfo_Internal);
    VX_SET_TYPED_ENTRY(t, AVPageViewInvertQuad_Internal);
    VX_SET_TYPED_ENTRY(t, AVPageViewScrollToAnnot_Internal);
    VX_SET_TYPED_ENTRY(t, AVPageViewInvalidateRect_Internal);
    VX_SET_TYPED_ENTRY(t, AVPageViewInvertRect_Internal);
    VX_SET_TYPED_ENTRY(t, AVPageViewDrawRectOutline_Internal);
    VX_SET_TYPED_ENTRY(t, AVPageViewDrawRect_Internal);
    VX_SET_TYPED_ENTRY(t, AVPageViewGetAnnotRect_Internal);
    VX_SET_TYPED_ENTRY(t, AVPageViewDrawCosObj_Internal);
    VX_SET_TYPED_ENTRY(t, AVPageViewInsetRect_Internal);
    VX_SET_TYPED_ENTRY(t, AVPageViewDrawCosObjEx_Internal);
    VX_SET_TYPED_ENTRY(t, AVPageViewGhostRectOutline_Internal);
    VX_SET_TYPED_ENTRY(t, AVPageViewDrawRectOutlineWithHandles_Internal);
    VX_SET_TYPED_ENTRY(t, AVPageViewDragOutNewRect_Internal);
    VX_SET_TYPED_ENTRY(t, AVPageViewDragRect_Internal);
    VX_SET_TYPED_ENTRY(t, AVPageViewDragRectWithCallback_Internal);
    VX_SET_TYPED_ENTRY(t, AVPageViewDragRectEx_Internal);
    VX_SET_TYPED_ENTRY(t, AVPageViewDragRectExWithCallback_Internal);
    VX_SET_TYPED_ENTRY(t, AVPageViewDoPopupMenu_Internal);
    VX_SET_TYPED_ENTRY(t, AVPageViewInvalidateRgn_Internal);
    VX_SET_TYPED_ENTRY(t, AVPageViewIsAnnotAtPoint_Internal);
    VX_SET_TYPED_ENTRY(t, AVPageViewTrackText_Internal);
    VX_SET_TYPED_ENTRY(t, AVPageViewPointInText_Internal);
    VX_SET_TYPED_ENTRY(t, AVPageViewSnapPoint_Internal);
    VX_SET_TYPED_ENTRY(t, AVPageViewGetMousePositionSnapped_Internal);
    VX_SET_TYPED_ENTRY(t, AVPageViewSnapRect_Internal);
    VX_SET_TYPED_ENTRY(t, AVPageViewInvertRectOutline_Internal);
    VX_SET_TYPED_ENTRY(t, AVPageViewIsAnnotOfTypeAtPoint_Internal);
    VX_SET_TYPED_ENTRY(t, AVPageViewSnapPointEx_Internal);
    VX_SET_TYPED_ENTRY(t, AVPageViewDrawPolygon_Internal);
    VX_SET_TYPED_ENTRY(t, AVPageViewDrawPolygonOutline_Internal);
    VX_SET_TYPED_ENTRY(t, AVPageViewDrawInvertedRect_Internal);
    VX_SET_TYPED_ENTRY(t, AVPageViewInvalidateRectOutline_Internal);
    VX_SET_TYPED_ENTRY(t, AVPageViewInvalidateRectOutlineWithHandles_Internal);
    VX_SET_TYPED_ENTRY(t, AVPageViewShowTooltip_Internal);
    VX_SET_TYPED_ENTRY(t, AVPageViewHideTooltip_Internal);
    VX_SET_TYPED_ENTRY(t, AVPageViewDragRects_Internal);
    VX_SET_TYPED_ENTRY(t, AVPageViewEnumAnnots_Internal);
    VX_SET_TYPED_ENTRY(t, AVPageViewHighlightImage_Internal);
    VX_SET_TYPED_ENTRY(t, AVPageViewInvalidateImage_Internal);
    VX_SET_TYPED_ENTRY(t, AVPageViewGetFocusAnnot_Internal);
    VX_SET_TYPED_ENTRY(t, AVPageViewSetFocusAnnot_Internal);
    VX_SET_TYPED_ENTRY(t, AVPageViewClearFocusAnnot_Internal);
    VX_SET_TYPED_ENTRY(t, AVPageViewIsFocusAnnot_Internal);
    VX_SET_TYPED_ENTRY(t, AVPageViewFocusAnnotPerformOp_Internal);
}
