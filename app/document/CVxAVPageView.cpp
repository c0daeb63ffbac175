#include "CVxAVPageView.h"

#include <wx/dcclient.h>
#include <wx/utils.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "CVxAVDoc.h"
#include "HostApplication.h"
#include "HostErrors.h"
#include "PageSpace.h"
#include "Utilities/QzGuard.h"
#include "Utilities/QzOwnerIdentity.h"
#include "VxTableCells.h"
#include "tables/ASExtraTable.h"
#include "tables/ASTable.h"
#include "tables/AVExtraTable.h"
#include "tables/AVNotifications.h"
#include "tables/COSTable.h"
#include "tables/CoreTable.h"
#include "tables/PDModelTable.h"
#include "tables/ZevaDoriEntries.h"

namespace {

constexpr const char* kSource = "CVxAVPageView";
constexpr const char* kPreferencesCab = "kPreferences";
constexpr ASInt32 kReleasePeriodMs = 1000;
// Layout keeps this much of the client area's right side for the vertical scroll bar, and the
// aperture leaves out a little less of it.
constexpr int kScrollBarRoom = 16;
constexpr int kApertureRightInset = 14;
constexpr double kSmallestZoom = 0.01, kLargestZoom = 64;
constexpr double kDefaultPageSide = 10;
constexpr int kDefaultDpi = 96;
constexpr ASInt32 kCosStream = 8;
constexpr ASInt32 kAnnotNoRotate = 0x10;

// Page-change kinds of the core's PDDocPagesChanged.
enum PagesChange : ASInt32 { kInserted = 0, kRemoved = 1, kReplaced = 2, kMoved = 3, kRelabelled = 4, kRotated = 5 };

AVNotificationProc NotificationProc(auto proc)
{
    return reinterpret_cast<AVNotificationProc>(proc);
}

CVxAVPageView* ViewOf(AVDoc doc)
{
    return doc ? CVxAVDoc::FromHandle(doc)->GetPageView() : nullptr;
}

CVxAVPageView* FrontView()
{
    return ViewOf(TheHostApplication().frontDocument);
}

void AVPageView_ReleasePageDataProc(void* view)
{
    QZ_GUARDED(kSource, "AVPageView_ReleasePageDataProc",
               [view] { static_cast<CVxAVPageView*>(view)->ReleaseFarPages(); });
}

void AVPageView_AVDocClosing(AVDoc doc, void*)
{
    QZ_GUARDED(kSource, "CVxAVPageView::AVDocClosing", [doc] {
        if (CVxAVPageView* view = ViewOf(doc)) view->ClearStorage();
    });
}

void AVPageView_PDDocPagesChanged(PDDoc doc, ASInt32 kind, ASInt32 first, ASInt32 last, void*)
{
    QZ_GUARDED(kSource, "CVxAVPageView::PDDocPagesChanged", [&] {
        CVxAVPageView* view = ViewOf(VX_ENTRY(gZevaDoriHFT, AVDocFromPDDoc_Internal)(doc));
        if (view && view->IsStorageBuilt()) view->OnPagesChanged(kind, first, last);
    });
}

const std::pair<ASInt32, AVNotificationProc> kModuleNotifications[] = {
    {AVDocClosing_Selector, NotificationProc(&AVPageView_AVDocClosing)},
    {kPDDocPagesChanged, NotificationProc(&AVPageView_PDDocPagesChanged)},
};

ASBool DropCachedImageOfDoc(AVDoc doc, void*)
{
    if (CVxAVPageView* view = ViewOf(doc)) view->DropCachedImage();
    return 1;
}

bool IsSideways(ASInt32 degrees)
{
    return degrees == 90 || degrees == 270;
}

wxSize ResolutionOf(const wxWindow& window)
{
    const wxSize dpi = window.GetDPI();
    return dpi.x > 0 && dpi.y > 0 ? dpi : wxSize(kDefaultDpi, kDefaultDpi);
}

void SetSourceColor(cairo_t* cr, COLORREF color)
{
    cairo_set_source_rgb(cr, (color & 0xFF) / 255.0, ((color >> 8) & 0xFF) / 255.0, ((color >> 16) & 0xFF) / 255.0);
}

void AddRectangle(cairo_t* cr, const wxRect& r)
{
    cairo_rectangle(cr, r.x, r.y, r.width, r.height);
}

}  // namespace

CVxAVPageView::CVxAVPageView(wxWindow* parent, CVxAVDoc& document)
    : PageCanvas(parent, &document), m_document(document), m_timers([this](std::uintptr_t id) { OnTimer(id); })
{
    // Bound after the canvas's own handler, so this runs first.
    Bind(wxEVT_SIZE, &CVxAVPageView::OnSize, this);
    try {
        VX_ENTRY(gZevaDoriHFT, AVAppRegisterIdleProc_Internal)(&AVPageView_ReleasePageDataProc, this,
                                                              kReleasePeriodMs);
        VX_ENTRY(gZevaDoriHFT, AVAppRegisterNotification_Internal)(
            AVAppPreferenceChanged_Selector, QzGetOwnerIdentity(), NotificationProc(&OnPreferenceChanged), this);
    } catch (...) {
        vx::RethrowGuarded(kSource, "CVxAVPageView::CVxAVPageView", __LINE__);
    }
}

CVxAVPageView::~CVxAVPageView()
{
    QZ_GUARDED(kSource, "CVxAVPageView::~CVxAVPageView", [this] {
        VX_ENTRY(gZevaDoriHFT, AVAppUnregisterIdleProc_Internal)(&AVPageView_ReleasePageDataProc, this);
        VX_ENTRY(gZevaDoriHFT, AVAppUnregisterNotification_Internal)(
            AVAppPreferenceChanged_Selector, QzGetOwnerIdentity(), NotificationProc(&OnPreferenceChanged), this);
    });
    ClearStorage();
}

CVxAVPageView* CVxAVPageView::FromHandle(AVPageView pageView)
{
    return pageView ? *reinterpret_cast<CVxAVPageView**>(pageView) : nullptr;
}

void CVxAVPageView::RegisterModuleNotifications()
{
    for (const auto& [selector, proc] : kModuleNotifications)
        VX_ENTRY(gZevaDoriHFT, AVAppRegisterNotification_Internal)(selector, QzGetOwnerIdentity(), proc, nullptr);
}

void CVxAVPageView::UnregisterModuleNotifications()
{
    for (const auto& [selector, proc] : kModuleNotifications)
        VX_ENTRY(gZevaDoriHFT, AVAppUnregisterNotification_Internal)(selector, QzGetOwnerIdentity(), proc, nullptr);
}

void CVxAVPageView::OnInitialUpdate()
{
    m_largestWidth = m_largestHeight = 0;
    m_zoom = 1.0;
    m_currentPageByPosition = m_currentPage = m_firstVisiblePage = m_lastVisiblePage = -1;
    m_layoutMode = 2;
    m_zoomType = 2;
    m_rotation = 0;
    InitializePageViewStorage();
    PageCanvas::OnInitialUpdate();
    UpdateVisiblePages();
    HostApplication& app = TheHostApplication();
    app.BroadcastNotification(AVDocDidOpen_Selector, m_document.Handle());
    app.BroadcastNotification(AVPageViewInitialized_Selector, Handle());
    DropCachedImage();
    BroadcastChanged(kChangedCreated);
    ScheduleRedraw();
}

void CVxAVPageView::OnDocumentUpdate(vx::fw::DocumentViewLink*, long)
{
    RecalculateView();
}

// Page data.

PageData* CVxAVPageView::GetPageData(ASInt32 index, bool full)
{
    if (index < 0 || index >= PageRecordCount()) return nullptr;
    PageData& record = *m_pages[index];
    if (!record.page && !record.failed) InitializePageData(record, index, full);
    return &record;
}

bool CVxAVPageView::InitializePageData(PageData& record, ASInt32 index, bool full)
{
    record.index = index;
    record.view = this;
    if (!full) return true;
    ReleaseFarPages();
    record.initialising = true;
    if (!record.page) {
        try {
            record.page = VX_ENTRY(gPDModelHFT, PDModel_DocAcquirePage)(m_document.GetPDDoc(), index);
        } catch (...) {
            vx::LogHandledException(kSource, "CVxAVPageView::InitializePageData", __LINE__);
            record.page = nullptr;
            record.failed = 1;
        }
    }
    MeasurePage(record);
    m_largestWidth = std::max(m_largestWidth, record.width);
    m_largestHeight = std::max(m_largestHeight, record.height);
    CalculatePageMatrix(record);
    record.initialising = false;
    return true;
}

void CVxAVPageView::MeasurePage(PageData& record)
{
    record.width = record.height = kDefaultPageSide;
    if (!record.page) return;
    try {
        ASDoubleRect box;
        VX_ENTRY(gPDModelHFT, PDModel_PageGetCropBox)(record.page, &box);
        const ASInt32 rotate = PageSpace::CombinedRotation(VX_ENTRY(gPDModelHFT, PDModel_PageGetRotate)(record.page), 0);
        const double width = std::abs(box.right - box.left), height = std::abs(box.top - box.bottom);
        record.width = IsSideways(rotate) ? height : width;
        record.height = IsSideways(rotate) ? width : height;
    } catch (...) {
        vx::LogHandledException(kSource, "CVxAVPageView::InitializePageData", __LINE__);
        record.width = record.height = kDefaultPageSide;
    }
}

void CVxAVPageView::CleanupPageData(PageData& record, bool zero)
{
    QZ_GUARDED(kSource, "CVxAVPageView::CleanupPageData", [&record] {
        if (record.page) VX_ENTRY(gPDModelHFT, PDModel_PageRelease)(record.page);
    });
    record.page = nullptr;
    if (zero) record = PageData();
}

void CVxAVPageView::ReleaseFarPages()
{
    const auto release = [this](ASInt32 index) {
        PageData& record = *m_pages[index];
        if (!record.page && !record.failed)
            InitializePageData(record, index, false);
        else if (record.page && !record.rendering)
            CleanupPageData(record, false);
    };
    // Page 0 stays, and so do the two pages before the visible ones and the one after them.
    if (m_firstVisiblePage >= 2)
        for (ASInt32 index = m_firstVisiblePage - 3; index >= 1; --index) release(index);
    for (ASInt32 index = m_lastVisiblePage + 2; index < PageRecordCount(); ++index) release(index);
}

void CVxAVPageView::InitializePageViewStorage()
{
    m_largestWidth = m_largestHeight = 0;
    ASInt32 count = 1;
    ASBool failed = 0;
    try {
        count = VX_ENTRY(gPDModelHFT, PDModel_DocGetNumPages)(m_document.GetPDDoc());
    } catch (...) {
        vx::LogHandledException(kSource, "CVxAVPageView::InitializePageViewStorage", __LINE__);
        count = 1;
        failed = 1;
    }
    for (ASInt32 index = 0; index < count; ++index) {
        auto record = std::make_unique<PageData>();
        record->failed = failed;
        InitializePageData(*record, index, false);
        m_pages.push_back(std::move(record));
    }
    m_storageBuilt = true;
}

void CVxAVPageView::ClearStorage()
{
    for (const auto& record : m_pages) CleanupPageData(*record, true);
    m_pages.clear();
    std::erase_if(m_parkedPages, [this](const std::unique_ptr<PageData>& record) {
        if (record->initialising) return false;
        CleanupPageData(*record, true);
        return true;
    });
    m_storageBuilt = false;
}

void CVxAVPageView::RemoveRecord(ASInt32 position)
{
    std::unique_ptr<PageData> record = std::move(m_pages[position]);
    m_pages.erase(m_pages.begin() + position);
    if (record->initialising)
        m_parkedPages.push_back(std::move(record));
    else
        CleanupPageData(*record, true);
}

void CVxAVPageView::Renumber(ASInt32 from)
{
    for (ASInt32 index = std::max(from, 0); index < PageRecordCount(); ++index) m_pages[index]->index = index;
}

ASInt32 CVxAVPageView::CorePageCount() const
{
    return VX_ENTRY(gPDModelHFT, PDModel_DocGetNumPages)(m_document.GetPDDoc());
}

void CVxAVPageView::OnPagesChanged(ASInt32 kind, ASInt32 first, ASInt32 last)
{
    switch (kind) {
    case kInserted: PagesInserted(first); break;
    case kRemoved: PagesRemoved(first, last); break;
    case kMoved: PageMoved(last, first); break;
    case kReplaced:
    case kRelabelled:
    case kRotated:
        for (ASInt32 index = std::max(first, 0); index <= last && index < PageRecordCount(); ++index)
            InitializePageData(*m_pages[index], index, true);
        RefreshLayout();
        break;
    default: break;
    }
    DropCachedImage();
}

void CVxAVPageView::PagesInserted(ASInt32 after)
{
    if (m_pages.size() == 1 && m_pages.front()->failed) {
        CleanupPageData(*m_pages.front(), true);
        m_pages.clear();
    }
    const ASInt32 missing = CorePageCount() - PageRecordCount();
    for (ASInt32 k = 0; k < missing; ++k) {
        const ASInt32 position = after + 1 + k;
        if (position < 0) continue;
        auto record = std::make_unique<PageData>();
        InitializePageData(*record, position, false);
        m_pages.insert(m_pages.begin() + std::min(position, PageRecordCount()), std::move(record));
    }
    Renumber(after + 1);
    RecalculateView();
    UpdateVisiblePages();
    ScheduleRedraw();
    BroadcastChanged(kChangedPages);
}

void CVxAVPageView::PagesRemoved(ASInt32 first, ASInt32 oldCount)
{
    const ASInt32 count = CorePageCount();
    if (m_currentPage >= first) m_currentPage = std::max(0, std::min(m_currentPageByPosition, count - 1));
    for (ASInt32 k = oldCount - count + first - 1; k >= first; --k)
        if (k < PageRecordCount() && first < PageRecordCount()) RemoveRecord(first);
    if (m_pages.empty()) {
        ClearStorage();
        InitializePageViewStorage();
    }
    Renumber(first);
    if (!RecalculateView()) return;
    UpdateVisiblePages();
    ScheduleRedraw();
    BroadcastChanged(kChangedPages);
}

void CVxAVPageView::PageMoved(ASInt32 from, ASInt32 to)
{
    if (from < 0 || from >= PageRecordCount()) return;
    std::unique_ptr<PageData> record = std::move(m_pages[from]);
    m_pages.erase(m_pages.begin() + from);
    CleanupPageData(*record, true);
    const ASInt32 position = std::clamp(from < to ? to - 1 : to, 0, PageRecordCount());
    InitializePageData(*record, position, false);
    m_pages.insert(m_pages.begin() + position, std::move(record));
    for (ASInt32 index = std::max(std::min(from, to), 0); index < std::max(from, to) && index < PageRecordCount();
         ++index)
        InitializePageData(*m_pages[index], index, true);
    RefreshLayout();
}

// View state and layout.

ASInt16 CVxAVPageView::GetEffectiveLayoutMode() const
{
    const size_t pages = m_pages.size();
    if (pages == 1) return 1;
    if (pages == 2 && m_layoutMode == 4) return 3;
    if (pages == 2 && m_layoutMode == 6) return 5;
    return m_layoutMode;
}

void CVxAVPageView::ComputePageDeviceSize(PageData& record)
{
    const wxSize dpi = ResolutionOf(*this);
    PageSpace::DeviceSize(record.width != 0 ? record.width : m_largestWidth,
                          record.height != 0 ? record.height : m_largestHeight, dpi.x, dpi.y, m_zoom,
                          m_rotation % 2 == 1, &record.deviceWidth, &record.deviceHeight);
}

double CVxAVPageView::ApplyZoomType(const wxRect& area, double* contentWidth, double* contentHeight, ASInt16 mode)
{
    const int margin = mode >= 2 && mode <= 4 ? 2 : 4;
    const double widthFit = (area.width - 8) / *contentWidth;
    const double heightFit = (area.height - 2 * margin) / *contentHeight;
    double zoom = m_zoom;
    if (m_zoomType == 1) zoom = std::min(widthFit, heightFit);
    if (m_zoomType == 2) zoom = widthFit;
    if (m_zoomType == 3) zoom = heightFit;
    // An empty page or window gives no fit; the zoom stays.
    if (!std::isnan(zoom)) m_zoom = std::clamp(zoom, kSmallestZoom, kLargestZoom);
    *contentWidth = PageSpace::Truncate(*contentWidth * m_zoom);
    *contentHeight = PageSpace::Truncate(*contentHeight * m_zoom);
    return *contentHeight;
}

void CVxAVPageView::CalculatePageMatrix(PageData& record)
{
    try {
        ASDoubleRect box{0, 0, 100, 100};
        ASInt32 rotate = 0;
        if (record.page) {
            rotate = VX_ENTRY(gPDModelHFT, PDModel_PageGetRotate)(record.page);
            VX_ENTRY(gPDModelHFT, PDModel_PageGetCropBox)(record.page, &box);
        }
        record.deviceToPage = PageSpace::DeviceToPage(box, PageSpace::CombinedRotation(rotate, m_rotation),
                                                      record.deviceWidth, record.deviceHeight);
        record.pageToDevice = PageSpace::Inverse(record.deviceToPage);
    } catch (...) {
        vx::LogHandledException(kSource, "CVxAVPageView::CalculatePageMatrix", __LINE__);
        record.deviceToPage = record.pageToDevice = ASDoubleMatrix();
    }
}

bool CVxAVPageView::RecalculateView()
{
    const wxSize client = GetClientSize();
    if (m_recalculating || m_pages.empty() || client.x <= 0 || client.y <= 0) return false;
    m_recalculating = true;
    try {
        const ASInt32 last = std::max(CorePageCount(), 1) - 1;
        if (m_currentPageByPosition < 0 || m_currentPage < 0 || m_currentPageByPosition > last || m_currentPage > last)
            m_currentPageByPosition = m_currentPage = m_firstVisiblePage = m_lastVisiblePage = 0;
        m_firstVisiblePage = std::min(m_firstVisiblePage, last);
        m_lastVisiblePage = std::min(m_lastVisiblePage, last);
        for (ASInt32 index = m_firstVisiblePage; index <= m_lastVisiblePage; ++index) GetPageData(index, true);
        GetPageData(m_currentPage, true);

        const wxRect area(0, 0, client.x - kScrollBarRoom, client.y);
        const double oldZoom = m_zoom;
        // Every layout mode lays the pages out in one column for now.
        ASInt32 totalWidth = 0, height = 0;
        LayOutColumn(area, &totalWidth, &height);
        const ASInt32 horizontalMax = std::max(0, totalWidth - area.width);
        ASInt32 verticalMax = std::max(0, height - area.height);
        if (area.width < totalWidth) verticalMax += kScrollBarRoom;
        const wxPoint scroll = ScrollPosition();
        SetScrollInfo(wxHORIZONTAL, 0, horizontalMax + area.width - 1, area.width, scroll.x);
        SetScrollInfo(wxVERTICAL, 0, verticalMax + area.height - 1, area.height, scroll.y);

        DropCachedImage();
        BroadcastChanged(m_zoom == oldZoom ? kChangedLayout : kChangedZoom);
    } catch (...) {
        m_recalculating = false;
        vx::RethrowGuarded(kSource, "CVxAVPageView::RecalculateView", __LINE__);
    }
    m_recalculating = false;
    return true;
}

void CVxAVPageView::LayOutColumn(const wxRect& area, ASInt32* totalWidth, ASInt32* height)
{
    const wxSize dpi = ResolutionOf(*this);
    const bool sideways = m_rotation % 2 == 1;
    double contentWidth = sideways ? m_largestHeight * dpi.y / 72 : m_largestWidth * dpi.x / 72;
    double contentHeight = sideways ? m_largestWidth * dpi.x / 72 : m_largestHeight * dpi.y / 72;
    ApplyZoomType(area, &contentWidth, &contentHeight, 2);
    const ASInt32 columnWidth = PageSpace::Truncate(contentWidth);
    ASInt32 y = 0;
    for (const auto& record : m_pages) {
        ComputePageDeviceSize(*record);
        const ASInt32 rowWidth = std::max(area.width, record->deviceWidth + 8);
        record->x = (rowWidth - columnWidth) / 2 + (columnWidth - record->deviceWidth) / 2;
        record->y = y + 2;
        record->frame = {-record->x, -2, rowWidth - record->x, record->deviceHeight + 1};
        y += record->deviceHeight + 4;
    }
    // A document shorter than the window stands in its middle.
    if (y < area.height)
        for (const auto& record : m_pages) record->y += (area.height - y) / 2;
    for (const auto& record : m_pages) CalculatePageMatrix(*record);
    *totalWidth = columnWidth + 8;
    *height = y;
}

void CVxAVPageView::RefreshLayout()
{
    if (!RecalculateView()) return;
    UpdateVisiblePages();
    ScheduleRedraw();
}

void CVxAVPageView::UpdateVisiblePages()
{
    const ASInt32 old = m_currentPageByPosition;
    ASInt32 current = old;
    for (bool again = true; again;) {
        again = false;
        const wxRect window(ScrollPosition(), GetClientSize());
        bool seen = false, whole = false;
        long long largestArea = -1;
        for (ASInt32 index = 0; index < PageRecordCount() && !again; ++index) {
            PageData& record = *GetPageData(index, false);
            const wxRect page(record.x, record.y, record.deviceWidth, record.deviceHeight);
            if (!page.Intersects(window)) {
                if (seen) break;
                continue;
            }
            if (!seen) m_firstVisiblePage = index;
            seen = true;
            m_lastVisiblePage = index;
            again = MeasureVisiblePage(record);
            const wxRect shown = page.Intersect(window);
            if (whole) continue;
            if (shown == page) {
                current = index;
                whole = true;
            } else if (static_cast<long long>(shown.width) * shown.height > largestArea) {
                largestArea = static_cast<long long>(shown.width) * shown.height;
                current = index;
            }
        }
    }
    m_currentPageByPosition = m_currentPage = current;
    if (current != old) BroadcastChanged(kChangedPages);
}

bool CVxAVPageView::MeasureVisiblePage(PageData& record)
{
    if (record.page || record.failed) return false;
    const double width = record.width != 0 ? record.width : m_largestWidth;
    const double height = record.height != 0 ? record.height : m_largestHeight;
    const double largestWidth = m_largestWidth, largestHeight = m_largestHeight;
    GetPageData(record.index, true);
    // A page whose size differs from the one it was laid out with moves the pages after it.
    return (record.width != width || record.height != height || m_largestWidth != largestWidth ||
            m_largestHeight != largestHeight) &&
           RecalculateView();
}

wxPoint CVxAVPageView::ScrollPosition()
{
    return wxPoint(Range(wxHORIZONTAL).Position(), Range(wxVERTICAL).Position());
}

void CVxAVPageView::OnScrollRequest(int orientation, vx::fw::ScrollRange::Code, int target)
{
    if (target < 0) return;
    SetScrollPosition(orientation, target);
    UpdateVisiblePages();
    BroadcastChanged(kChangedScrolled);
    DropCachedImage();
    ScheduleRedraw();
}

void CVxAVPageView::SetFacingLayout(ASInt32 coverPageDefault)
{
    ASInt16 mode = m_layoutMode;
    if (coverPageDefault == 1 && (mode == 3 || mode == 5)) ++mode;
    if (coverPageDefault == 0 && (mode == 4 || mode == 6)) --mode;
    if (mode == m_layoutMode) return;
    m_layoutMode = mode;
    RefreshLayout();
}

void CVxAVPageView::BroadcastChanged(ASInt32 flags)
{
    if (m_changeHold <= 0) TheHostApplication().BroadcastNotification(AVPageViewChanged_Selector, Handle(), flags);
}

void CVxAVPageView::OnSize(wxSizeEvent& event)
{
    event.Skip();
    DropCachedImage();
    const wxSize size = GetClientSize();
    if (!m_storageBuilt || size == m_lastSize) return;
    m_lastSize = size;
    // The window may get its first size only after the initial update, so a view not laid out
    // yet lays itself out here as well.
    RefreshLayout();
}

void CVxAVPageView::OnPreferenceChanged(const char* cabinet, const char* key, void*)
{
    QZ_GUARDED(kSource, "CVxAVPageView::OnPreferenceChanged", [&] {
        if (!cabinet || !key || std::strcmp(cabinet, kPreferencesCab) != 0) return;
        CVxAVPageView* front = FrontView();
        if (std::strcmp(key, "kPrefPageViewIgnoreLineWeights") == 0) {
            VX_ENTRY(gZevaDoriHFT, AVAppEnumDocs_Internal)(&DropCachedImageOfDoc, nullptr);
            if (front) {
                front->Refresh(false);
                front->Update();
            }
        } else if (std::strcmp(key, "kPrefPageViewFacingPagesDefault") == 0 && front) {
            const Cab preferences = TheHostApplication().preferences.GetCab(kPreferencesCab);
            front->SetFacingLayout(VX_ENTRY(gASExtraHFT, ASExtra_CabGetInt)(preferences, key, 1));
        }
    });
}

// Working page and conversions.

PageData* CVxAVPageView::WorkingPage()
{
    return GetPageData(m_currentPage, true);
}

ASInt32 CVxAVPageView::SetPageNum(ASInt32 page)
{
    if (page < 0 || page >= PageRecordCount()) HostRaise(kVxErrBadParameter, kSource, __LINE__, "CVxAVPageView::SetPageNum");
    const ASInt32 previous = m_currentPage;
    m_currentPage = page;
    return previous;
}

void CVxAVPageView::DevicePointToPage(ASInt32 x, ASInt32 y, ASDoublePoint* point)
{
    RequireArgument(point, kSource, "CVxAVPageView::DevicePointToPage");
    *point = ASDoublePoint();
    if (const PageData* p = WorkingPage()) *point = PageSpace::Apply(p->deviceToPage, x, y);
}

void CVxAVPageView::DeviceRectToPage(const AVDevRect* rect, ASDoubleRect* out)
{
    RequireArgument(rect, kSource, "CVxAVPageView::DeviceRectToPage");
    RequireArgument(out, kSource, "CVxAVPageView::DeviceRectToPage");
    if (!WorkingPage()) return;
    ASDoublePoint a, b;
    DevicePointToPage(rect->left, rect->top, &a);
    DevicePointToPage(rect->right, rect->bottom, &b);
    *out = {std::min(a.h, b.h), std::max(a.v, b.v), std::max(a.h, b.h), std::min(a.v, b.v)};
}

void CVxAVPageView::PointToDevice(const ASDoublePoint* point, ASInt32* x, ASInt32* y)
{
    RequireArgument(point, kSource, "CVxAVPageView::PointToDevice");
    RequireArgument(x, kSource, "CVxAVPageView::PointToDevice");
    RequireArgument(y, kSource, "CVxAVPageView::PointToDevice");
    *x = *y = 0;
    const PageData* p = WorkingPage();
    if (!p) return;
    const ASDoublePoint device = PageSpace::Apply(p->pageToDevice, point->h, point->v);
    *x = PageSpace::ToDevice(device.h);
    *y = PageSpace::ToDevice(device.v);
}

void CVxAVPageView::RectToDevice(const ASDoubleRect* rect, AVDevRect* out)
{
    RequireArgument(rect, kSource, "CVxAVPageView::RectToDevice");
    RequireArgument(out, kSource, "CVxAVPageView::RectToDevice");
    if (!WorkingPage()) return;
    const ASDoublePoint topLeft{rect->left, rect->top}, bottomRight{rect->right, rect->bottom};
    ASInt32 x1, y1, x2, y2;
    PointToDevice(&topLeft, &x1, &y1);
    PointToDevice(&bottomRight, &x2, &y2);
    *out = {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

void CVxAVPageView::DeviceToInfo(ASInt32 x, ASInt32 y, ASDoublePoint* info)
{
    RequireArgument(info, kSource, "CVxAVPageView::DeviceToInfo");
    *info = ASDoublePoint();
    if (const PageData* p = WorkingPage()) *info = {double(x) + p->x, double(y) + p->y};
}

void CVxAVPageView::InfoToDevice(const ASDoublePoint* info, ASInt32* x, ASInt32* y)
{
    RequireArgument(info, kSource, "CVxAVPageView::InfoToDevice");
    RequireArgument(x, kSource, "CVxAVPageView::InfoToDevice");
    RequireArgument(y, kSource, "CVxAVPageView::InfoToDevice");
    *x = *y = 0;
    const PageData* p = WorkingPage();
    if (!p) return;
    *x = PageSpace::Truncate(info->h - p->x);
    *y = PageSpace::Truncate(info->v - p->y);
}

void CVxAVPageView::PointToInfo(const ASDoublePoint* point, ASDoublePoint* info)
{
    RequireArgument(info, kSource, "CVxAVPageView::PointToInfo");
    ASInt32 x, y;
    PointToDevice(point, &x, &y);
    DeviceToInfo(x, y, info);
}

void CVxAVPageView::InfoToPoint(const ASDoublePoint* info, ASDoublePoint* point)
{
    RequireArgument(point, kSource, "CVxAVPageView::InfoToPoint");
    ASInt32 x, y;
    InfoToDevice(info, &x, &y);
    DevicePointToPage(x, y, point);
}

void CVxAVPageView::DevicePointToWindow(ASInt32 x, ASInt32 y, ASInt32* outX, ASInt32* outY)
{
    RequireArgument(outX, kSource, "CVxAVPageView::DevicePointToWindow");
    RequireArgument(outY, kSource, "CVxAVPageView::DevicePointToWindow");
    WorkingPage();
    *outX = x;
    *outY = y;
}

void CVxAVPageView::WindowPointToDevice(ASInt32 x, ASInt32 y, ASInt32* outX, ASInt32* outY)
{
    RequireArgument(outX, kSource, "CVxAVPageView::WindowPointToDevice");
    RequireArgument(outY, kSource, "CVxAVPageView::WindowPointToDevice");
    WorkingPage();
    *outX = x;
    *outY = y;
}

void CVxAVPageView::DeviceRectToWindow(const AVDevRect* rect, AVDevRect* out)
{
    RequireArgument(rect, kSource, "CVxAVPageView::DeviceRectToWindow");
    RequireArgument(out, kSource, "CVxAVPageView::DeviceRectToWindow");
    WorkingPage();
    *out = *rect;
}

void CVxAVPageView::WindowRectToDevice(const AVDevRect* rect, AVDevRect* out)
{
    RequireArgument(rect, kSource, "CVxAVPageView::WindowRectToDevice");
    RequireArgument(out, kSource, "CVxAVPageView::WindowRectToDevice");
    WorkingPage();
    *out = *rect;
}

void CVxAVPageView::GetAperture(AVDevRect* rect)
{
    RequireArgument(rect, kSource, "CVxAVPageView::GetAperture");
    const PageData* p = WorkingPage();
    if (!p) return;
    const wxSize client = GetClientSize();
    const wxPoint offset = ScrollPosition() - wxPoint(p->x, p->y);
    *rect = {offset.x, offset.y, client.x - kApertureRightInset + offset.x, client.y + offset.y};
}

void CVxAVPageView::GetGrayRect(AVDevRect* rect)
{
    RequireArgument(rect, kSource, "CVxAVPageView::GetGrayRect");
    if (const PageData* p = WorkingPage()) *rect = p->frame;
}

void CVxAVPageView::GetMousePosition(ASInt32* x, ASInt32* y)
{
    RequireArgument(x, kSource, "CVxAVPageView::GetMousePosition");
    RequireArgument(y, kSource, "CVxAVPageView::GetMousePosition");
    const PageData* p = WorkingPage();
    if (!p) return;
    const wxPoint position = ScreenToClient(wxGetMousePosition()) + ScrollPosition() - wxPoint(p->x, p->y);
    *x = position.x;
    *y = position.y;
}

PageViewDestInfo* CVxAVPageView::ToDestInfo(Atom fitType)
{
    auto* info = new PageViewDestInfo;
    info->pageNum = m_currentPage;
    info->fitType = fitType;
    info->zoom = m_zoom;
    AVDevRect aperture;
    GetAperture(&aperture);
    ASDoublePoint topLeft;
    DevicePointToPage(aperture.left, aperture.top, &topLeft);
    info->left = topLeft.h;
    info->top = topLeft.v;
    return info;
}

ASInt32 CVxAVPageView::GetFormDrawMatrix(const ASDoubleMatrix* formMatrix, ASDoubleMatrix* result)
{
    RequireArgument(formMatrix, kSource, "CVxAVPageView::GetFormDrawMatrix");
    RequireArgument(result, kSource, "CVxAVPageView::GetFormDrawMatrix");
    const PageData* p = WorkingPage();
    return VX_ENTRY(gPDModelHFT, PDModel_PageGetFormMatrix)(p ? p->page : nullptr, formMatrix, result,
                                                            static_cast<ASUns16>(m_rotation * 90));
}

void CVxAVPageView::AppearanceGetAVMatrix(ASInt32 flags, CosObj appearance, const ASDoubleRect*,
                                          ASDoubleMatrix* matrix)
{
    RequireArgument(matrix, kSource, "CVxAVPageView::AppearanceGetAVMatrix");
    ASDoubleMatrix m;
    QZ_GUARDED(kSource, "CVxAVPageView::AppearanceGetAVMatrix", ([&] {
        VX_ENTRY(gASHFT, AS_MatrixSetIdentity)(&m);
        const PageData* p = WorkingPage();
        if (VX_ENTRY(gCOSHFT, COS_ObjGetType)(appearance) != kCosStream || !p) return;
        ASInt32 turn = VX_ENTRY(gPDModelHFT, PDModel_PageGetRotate)(p->page) + 90 * m_rotation;
        while (turn > 359) turn -= 360;
        const CosObj box =
            VX_ENTRY(gCOSHFT, COS_DictGet)(appearance, VX_ENTRY(gCoreHFT, Core_AtomFromString)("BBox"));
        double corner[4];
        for (ASInt32 i = 0; i < 4; ++i)
            corner[i] = VX_ENTRY(gCOSHFT, COS_RealValue)(VX_ENTRY(gCOSHFT, COS_ArrayGet)(box, i));
        const double w = std::abs(corner[2] - corner[0]), h = std::abs(corner[3] - corner[1]);
        if (!(flags & kAnnotNoRotate)) return;
        const auto divide = [](double a, double b) { return VX_ENTRY(gASHFT, AS_RealDivide)(a, b); };
        if (turn == 90) {
            VX_ENTRY(gASHFT, AS_MatrixTranslate)(&m, &m, 0, -h);
            VX_ENTRY(gASHFT, AS_MatrixScale)(&m, &m, divide(h, w), divide(w, h));
            VX_ENTRY(gASHFT, AS_MatrixRotate)(&m, &m, 90);
        } else if (turn == 180) {
            VX_ENTRY(gASHFT, AS_MatrixTranslate)(&m, &m, -w, -h);
            VX_ENTRY(gASHFT, AS_MatrixRotate)(&m, &m, 180);
        } else if (turn == 270) {
            VX_ENTRY(gASHFT, AS_MatrixTranslate)(&m, &m, -w, 0);
            VX_ENTRY(gASHFT, AS_MatrixScale)(&m, &m, divide(h, w), divide(w, h));
            VX_ENTRY(gASHFT, AS_MatrixRotate)(&m, &m, 270);
        }
    }));
    *matrix = m;
}

// Painting.

void CVxAVPageView::DropCachedImage()
{
    InvalidateBuffer(wxRect(DrawingSize()));
}

void CVxAVPageView::ScheduleRedraw()
{
    m_timers.Set(kRedrawTimer, 1);
}

void CVxAVPageView::OnTimer(std::uintptr_t id)
{
    if (id != kRedrawTimer) return;
    m_timers.Kill(id);
    if (!m_drawing) Refresh(false);
}

// The canvas calls this once for everything that went stale since the last paint, with the
// context clipped to it.
void CVxAVPageView::RenderBuffer(cairo_t* cr, const wxRect& area)
{
    m_drawing = true;
    const wxPoint scroll = ScrollPosition();
    std::vector<PageData*> shown;
    for (ASInt32 index = std::max(m_firstVisiblePage, 0); index <= m_lastVisiblePage; ++index)
        if (PageData* record = GetPageData(index, true)) shown.push_back(record);
    // The background only where no page covers it.
    cairo_save(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    AddRectangle(cr, area);
    for (const PageData* record : shown) {
        const wxRect page = wxRect(record->x - scroll.x, record->y - scroll.y, record->deviceWidth, record->deviceHeight)
                                .Intersect(area);
        if (!page.IsEmpty()) AddRectangle(cr, page);
    }
    SetSourceColor(cr, TheHostApplication().windowColors[0]);
    cairo_fill(cr);
    cairo_restore(cr);
    for (PageData* record : shown) DrawPage(cr, *record, area, scroll);
    m_drawing = false;
}

void CVxAVPageView::DrawPage(cairo_t* cr, PageData& record, const wxRect& area, const wxPoint& scroll)
{
    const wxRect page(record.x - scroll.x, record.y - scroll.y, record.deviceWidth, record.deviceHeight);
    const wxRect visible = page.Intersect(area);
    if (visible.IsEmpty()) return;
    cairo_set_source_rgb(cr, 1, 1, 1);
    AddRectangle(cr, visible);
    cairo_fill(cr);
    if (!record.page) return;
    PDDrawParams params;
    params.dc = cr;
    params.matrix = record.pageToDevice;
    params.matrix.e += page.x;
    params.matrix.f += page.y;
    params.updateRect = {double(visible.x), double(visible.y), double(visible.x + visible.width),
                         double(visible.y + visible.height)};
    record.rendering = true;
    QZ_GUARDED(kSource, "CVxAVPageView::DrawPagesCurrentScreen",
               [&] { VX_ENTRY(gPDModelHFT, PDModel_PageDrawWithParams)(record.page, &params); });
    record.rendering = false;
}
