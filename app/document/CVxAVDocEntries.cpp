#include "CVxAVDocEntries.h"

#include "CVxAVDoc.h"
#include "CVxAVPageView.h"
#include "HostApplication.h"
#include "HostErrors.h"
#include "TypedHostEntry.h"
#include "VxTableCells.h"
#include "tables/ZevaDoriEntries.h"

namespace {

constexpr const char* kDocSource = "CVxAVDoc";
constexpr const char* kPageViewSource = "CVxAVPageView";

CVxAVDoc& Doc(AVDoc doc, const char* entry)
{
    return *CVxAVDoc::FromHandle(RequireArgument(doc, kDocSource, entry));
}

CVxAVPageView& View(AVPageView pageView, const char* entry)
{
    return *CVxAVPageView::FromHandle(RequireArgument(pageView, kPageViewSource, entry));
}

// Documents and tools.

AVTool AVAppGetLastActiveTool_Internal()
{
    const AVDoc front = TheHostApplication().frontDocument;
    return front ? CVxAVDoc::FromHandle(front)->GetLastActiveTool() : nullptr;
}

PDDoc AVDocGetPDDoc_Internal(AVDoc doc)
{
    return Doc(doc, __func__).GetPDDoc();
}

AVPageView AVDocGetPageView_Internal(AVDoc doc)
{
    return Doc(doc, __func__).GetAVPageView();
}

ASBool FindDocOfPDDoc(AVDoc doc, void* found)
{
    auto* search = static_cast<std::pair<PDDoc, AVDoc>*>(found);
    if (CVxAVDoc::FromHandle(doc)->GetPDDoc() != search->first) return 1;
    search->second = doc;
    return 0;
}

AVDoc AVDocFromPDDoc_Internal(PDDoc pdDoc)
{
    std::pair<PDDoc, AVDoc> search{pdDoc, nullptr};
    VX_ENTRY(gZevaDoriHFT, AVAppEnumDocs_Internal)(&FindDocOfPDDoc, &search);
    return search.second;
}

// No check: the caller passes an open document.
Cab AVDocGetCab_Internal(AVDoc doc)
{
    return CVxAVDoc::FromHandle(doc)->GetCab();
}

AVTool AVDocGetActiveTool_Internal(AVDoc doc)
{
    return Doc(doc, __func__).GetActiveTool();
}

void AVDocSetActiveTool_Internal(AVDoc doc, AVTool tool, ASBool persistent)
{
    Doc(doc, __func__).SetActiveTool(tool, persistent);
}

// Page-view state.

AVDoc AVPageViewGetAVDoc_Internal(AVPageView pageView)
{
    return View(pageView, __func__).GetAVDoc()->Handle();
}

PDPage AVPageViewGetPage_Internal(AVPageView pageView)
{
    CVxAVPageView& view = View(pageView, __func__);
    const PageData* record = view.GetPageData(view.GetPageNum(), true);
    return record ? record->page : nullptr;
}

double AVPageViewGetZoom_Internal(AVPageView pageView)
{
    return View(pageView, __func__).GetZoom();
}

ASInt32 AVPageViewGetZoomType_Internal(AVPageView pageView)
{
    return View(pageView, __func__).GetZoomType();
}

ASInt32 AVPageViewGetPageNum_Internal(AVPageView pageView)
{
    return View(pageView, __func__).GetPageNum();
}

void AVPageViewBeginOperation_Internal(AVPageView pageView)
{
    View(pageView, __func__).BeginOperation();
}

void AVPageViewEndOperation_Internal(AVPageView pageView)
{
    View(pageView, __func__).EndOperation();
}

ASInt32 AVPageViewGetFirstVisiblePageNum_Internal(AVPageView pageView)
{
    return View(pageView, __func__).GetFirstVisiblePage();
}

ASInt32 AVPageViewGetLastVisiblePageNum_Internal(AVPageView pageView)
{
    return View(pageView, __func__).GetLastVisiblePage();
}

ASBool AVPageViewPageNumIsVisible_Internal(AVPageView pageView, ASInt32 page)
{
    const CVxAVPageView& view = View(pageView, __func__);
    return view.GetFirstVisiblePage() <= page && page <= view.GetLastVisiblePage();
}

ASInt16 AVPageViewGetLayoutMode_Internal(AVPageView pageView)
{
    return View(pageView, __func__).GetLayoutMode();
}

// Coordinate spaces.

ASInt32 AVPageViewSetPageNum_Internal(AVPageView pageView, ASInt32 page)
{
    return View(pageView, __func__).SetPageNum(page);
}

PageViewDestInfo* AVPageViewToDestInfo_Internal(AVPageView pageView, Atom fitType)
{
    return View(pageView, __func__).ToDestInfo(fitType);
}

void AVPageViewAppearanceGetAVMatrix_Internal(AVPageView pageView, ASInt32 flags, CosObj appearance,
                                              const ASDoubleRect* rect, ASDoubleMatrix* matrix)
{
    View(pageView, __func__).AppearanceGetAVMatrix(flags, appearance, rect, matrix);
}

void AVPageViewDeviceToInfo_Internal(AVPageView pageView, ASInt32 x, ASInt32 y, ASDoublePoint* info)
{
    View(pageView, __func__).DeviceToInfo(x, y, info);
}

void AVPageViewInfoToDevice_Internal(AVPageView pageView, const ASDoublePoint* info, ASInt32* x, ASInt32* y)
{
    View(pageView, __func__).InfoToDevice(info, x, y);
}

void AVPageViewPointToInfo_Internal(AVPageView pageView, const ASDoublePoint* point, ASDoublePoint* info)
{
    View(pageView, __func__).PointToInfo(point, info);
}

void AVPageViewInfoToPoint_Internal(AVPageView pageView, const ASDoublePoint* info, ASDoublePoint* point)
{
    View(pageView, __func__).InfoToPoint(info, point);
}

void AVPageViewGetAperture_Internal(AVPageView pageView, AVDevRect* rect)
{
    View(pageView, __func__).GetAperture(rect);
}

void AVPageViewRectToDevice_Internal(AVPageView pageView, const ASDoubleRect* rect, AVDevRect* out)
{
    View(pageView, __func__).RectToDevice(rect, out);
}

void AVPageViewDeviceRectToPage_Internal(AVPageView pageView, const AVDevRect* rect, ASDoubleRect* out)
{
    View(pageView, __func__).DeviceRectToPage(rect, out);
}

void AVPageViewGetGrayRect_Internal(AVPageView pageView, AVDevRect* rect)
{
    View(pageView, __func__).GetGrayRect(rect);
}

void AVPageViewGetMousePosition_Internal(AVPageView pageView, ASInt32* x, ASInt32* y)
{
    View(pageView, __func__).GetMousePosition(x, y);
}

void AVPageViewDevicePointToPage_Internal(AVPageView pageView, ASInt32 x, ASInt32 y, ASDoublePoint* point)
{
    View(pageView, __func__).DevicePointToPage(x, y, point);
}

void AVPageViewPointToDevice_Internal(AVPageView pageView, const ASDoublePoint* point, ASInt32* x, ASInt32* y)
{
    View(pageView, __func__).PointToDevice(point, x, y);
}

void AVPageViewDeviceRectToWindow_Internal(AVPageView pageView, const AVDevRect* rect, AVDevRect* out)
{
    View(pageView, __func__).DeviceRectToWindow(rect, out);
}

void AVPageViewWindowRectToDevice_Internal(AVPageView pageView, const AVDevRect* rect, AVDevRect* out)
{
    View(pageView, __func__).WindowRectToDevice(rect, out);
}

ASInt32 AVPageViewGetFormDrawMatrix_Internal(AVPageView pageView, const ASDoubleMatrix* formMatrix,
                                             ASDoubleMatrix* result)
{
    return View(pageView, __func__).GetFormDrawMatrix(formMatrix, result);
}

void AVPageViewDevicePointToWindow_Internal(AVPageView pageView, ASInt32 x, ASInt32 y, ASInt32* outX, ASInt32* outY)
{
    View(pageView, __func__).DevicePointToWindow(x, y, outX, outY);
}

void AVPageViewWindowPointToDevice_Internal(AVPageView pageView, ASInt32 x, ASInt32 y, ASInt32* outX, ASInt32* outY)
{
    View(pageView, __func__).WindowPointToDevice(x, y, outX, outY);
}

}  // namespace

void InstallDocumentEntries()
{
    HostEntryTable& t = ZevaDoriEntries();
    VX_SET_TYPED_ENTRY(t, AVAppGetLastActiveTool_Internal);
    VX_SET_TYPED_ENTRY(t, AVDocGetPDDoc_Internal);
    VX_SET_TYPED_ENTRY(t, AVDocGetPageView_Internal);
    VX_SET_TYPED_ENTRY(t, AVDocFromPDDoc_Internal);
    VX_SET_TYPED_ENTRY(t, AVDocGetCab_Internal);
    VX_SET_TYPED_ENTRY(t, AVDocGetActiveTool_Internal);
    VX_SET_TYPED_ENTRY(t, AVDocSetActiveTool_Internal);
    VX_SET_TYPED_ENTRY(t, AVPageViewGetAVDoc_Internal);
    VX_SET_TYPED_ENTRY(t, AVPageViewGetPage_Internal);
    VX_SET_TYPED_ENTRY(t, AVPageViewGetZoom_Internal);
    VX_SET_TYPED_ENTRY(t, AVPageViewGetZoomType_Internal);
    VX_SET_TYPED_ENTRY(t, AVPageViewGetPageNum_Internal);
    VX_SET_TYPED_ENTRY(t, AVPageViewBeginOperation_Internal);
    VX_SET_TYPED_ENTRY(t, AVPageViewEndOperation_Internal);
    VX_SET_TYPED_ENTRY(t, AVPageViewGetFirstVisiblePageNum_Internal);
    VX_SET_TYPED_ENTRY(t, AVPageViewGetLastVisiblePageNum_Internal);
    VX_SET_TYPED_ENTRY(t, AVPageViewPageNumIsVisible_Internal);
    VX_SET_TYPED_ENTRY(t, AVPageViewGetLayoutMode_Internal);
    VX_SET_TYPED_ENTRY(t, AVPageViewSetPageNum_Internal);
    VX_SET_TYPED_ENTRY(t, AVPageViewToDestInfo_Internal);
    VX_SET_TYPED_ENTRY(t, AVPageViewAppearanceGetAVMatrix_Internal);
    VX_SET_TYPED_ENTRY(t, AVPageViewDeviceToInfo_Internal);
    VX_SET_TYPED_ENTRY(t, AVPageViewInfoToDevice_Internal);
    VX_SET_TYPED_ENTRY(t, AVPageViewPointToInfo_Internal);
    VX_SET_TYPED_ENTRY(t, AVPageViewInfoToPoint_Internal);
    VX_SET_TYPED_ENTRY(t, AVPageViewGetAperture_Internal);
    VX_SET_TYPED_ENTRY(t, AVPageViewRectToDevice_Internal);
    VX_SET_TYPED_ENTRY(t, AVPageViewDeviceRectToPage_Internal);
    VX_SET_TYPED_ENTRY(t, AVPageViewGetGrayRect_Internal);
    VX_SET_TYPED_ENTRY(t, AVPageViewGetMousePosition_Internal);
    VX_SET_TYPED_ENTRY(t, AVPageViewDevicePointToPage_Internal);
    VX_SET_TYPED_ENTRY(t, AVPageViewPointToDevice_Internal);
    VX_SET_TYPED_ENTRY(t, AVPageViewDeviceRectToWindow_Internal);
    VX_SET_TYPED_ENTRY(t, AVPageViewWindowRectToDevice_Internal);
    VX_SET_TYPED_ENTRY(t, AVPageViewGetFormDrawMatrix_Internal);
    VX_SET_TYPED_ENTRY(t, AVPageViewDevicePointToWindow_Internal);
    VX_SET_TYPED_ENTRY(t, AVPageViewWindowPointToDevice_Internal);
}
