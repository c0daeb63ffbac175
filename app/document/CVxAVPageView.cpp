/*
 * Lays out a document's pages, shows and scrolls them, and turns points between page, device and
 * layout coordinates. Each page has a record in m_pages that is filled when the page is first
 * needed and emptied again when it lies far from the visible pages. Scrolling, zooming and page
 * changes go through RecalculateView, which places the records and their matrices, and then
 * through UpdateVisiblePages, which picks the current page and runs page actions. Conversions and
 * drawing act on the working page, m_currentPage, so callers set it first. Pixels, kept renders
 * and drags are left to the painter and the tracker.
 */
#include "CVxAVPageView.h"

#include <wx/app.h>
#include <wx/settings.h>
#include <wx/utils.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <cwchar>
#include <optional>
#include <utility>

#include "CVxAVDoc.h"
#include "CVxAVDocActions.h"
#include "host/CVxAVMenuBase.h"
#include "host/CVxAVMenuItemBase.h"
#include "CVxAVPageViewHistory.h"
#include "CVxAVPageViewFocusAnnot.h"
#include "CVxAVPageViewInput.h"
#include "CVxAVPageViewScrollBar.h"
#include "CVxAVPageViewTooltip.h"
#include "CVxAVToolMenus.h"
#include "Cos/CQzCosObj.h"
#include "Converters/CPDF2CT.h"
#include "host/CVxAVUtils.h"
#include "host/HostApplication.h"
#include "host/HostErrors.h"
#include "AnnotDrawCache.h"
#include "PageGrid.h"
#include "PageSpace.h"
#include "PageViewPainter.h"
#include "PageViewPrimitives.h"
#include "PageViewTracker.h"
#include "Registry/CQzRegKey.h"
#include "Utilities/QzGuard.h"
#include "Utilities/QzOwnerIdentity.h"
#include "VxTableCells.h"
#include "tables/ASExtraTable.h"
#include "tables/ASTable.h"
#include "tables/AVExtraTable.h"
#include "tables/AVNotifications.h"
#include "tables/COSTable.h"
#include "tables/PDModelTable.h"
#include "tables/ZevaDoriEntries.h"
#include "ui/FileDropTarget.h"
#include "ui/MessagePump.h"
#include "ui/ScrollCode.h"

namespace {

constexpr const char* kSource = "CVxAVPageView";
constexpr const char* kPreferencesCab = "kPreferences";
// How often held pages far from the view are looked for; the timer runs only while there are such
// pages to release.
constexpr ASInt32 kReleasePeriodMs = 1000;
// Taken from the layout, so that the bars PlaceScrollBars sets fill the same room that the layout
// kept free for them.
constexpr int kScrollBarSize = PageLayout::kScrollBarRoom;
// The aperture leaves out a little less of the client area's right side than layout does.
constexpr int kApertureRightInset = 14;
// Width and height given to a page that cannot be read or measured, so that layout has a size
// above zero to work with.
constexpr double kDefaultPageSide = 10;
// Used by ResolutionOf when the window reports no resolution for either axis.
constexpr int kDefaultDpi = 96;
// Bit of the annotation flags that AppearanceGetAVMatrix tests: an annotation with it does not
// turn with its page.
constexpr ASInt32 kAnnotNoRotate = 0x10;
// Bit of the annotation flags that, like the hidden one, makes DrawAnnot leave the annotation out.
constexpr ASInt32 kAnnotNoView = 0x20;
// An annotation handler's view-rectangle procedure (handler, page view, annotation, device rect out).
constexpr size_t kAnnotViewRectProc = 14;
using AnnotViewRectProc = void (*)(AVAnnotHandler handler, AVPageView pageView, PDAnnot annot, AVDevRect* rect);
// An annotation handler's own drawing and hit test of its annotations.
using AnnotDrawProc = void (*)(AVAnnotHandler handler, PDAnnot annot, AVPageView pageView, const AVDevRect* update);
using AnnotHitTestProc = ASBool (*)(AVAnnotHandler handler, PDAnnot annot, AVPageView pageView, ASInt32 x, ASInt32 y);
// Lines per notch when the desktop setting cannot be opened or read.
constexpr ASInt32 kDefaultWheelLines = 3;
// Time after StartWheelGuard during which OnScrollBar ignores events of the vertical bar.
constexpr int kWheelGuardMs = 10;
// An "XYZ" destination without a corner shows a little of the page's surroundings.
constexpr ASInt32 kDestinationMargin = 4;
// The pages' kept renders: the preference in megabytes, its default without a screen to follow
// and the most it may ask for.
constexpr const char* kRenderCacheKey = "kPrefPageViewRenderCacheMB";
// Megabytes to use when PageRenderCache reports a budget of zero bytes for the displays.
constexpr ASInt32 kUnknownScreenRenderCacheMB = 64;
// Upper bound for the default and for the preference alike, applied before megabytes are turned
// into bytes.
constexpr ASInt32 kLargestRenderCacheMB = 4096;

// Page-change kinds of the core's PDDocPagesChanged and PDDocPagesWillChange.
enum PagesChange : ASInt32 { kInserted = 0, kRemoved = 1, kReplaced = 2, kMoved = 3, kRelabelled = 4, kRotated = 5 };

// Optional-content changes that change what a page shows.
constexpr ASInt32 kOCStatesChanged = 0, kOCContextReplaced = 4;

// Erases a handler's signature for registration. The compiler no longer checks anything after this
// cast, so each handler's parameters must match what its selector broadcasts.
AVNotificationProc NotificationProc(auto proc)
{
    return reinterpret_cast<AVNotificationProc>(proc);
}

// A null document gives a null view, so callers test one result for both.
CVxAVPageView* ViewOf(AVDoc doc)
{
    return doc ? CVxAVDoc::FromHandle(doc)->GetPageView() : nullptr;
}

// Also gives null for a view whose page records are not built, before its first update or after
// ClearStorage. The core's page notifications can arrive then, and their handlers would index
// records that are not there.
CVxAVPageView* ViewOf(PDDoc doc)
{
    CVxAVPageView* view = ViewOf(VX_ENTRY(gZevaDoriHFT, AVDocFromPDDoc_Internal)(doc));
    return view && view->IsStorageBuilt() ? view : nullptr;
}

// Timer callback of m_farPageRelease; the constructor passes the view as its data. Exceptions are
// logged here, since a timer has no caller that could handle them.
void AVPageView_ReleasePageDataProc(void* view)
{
    QZ_LOG_AND_GO_ON(kSource, "AVPageView_ReleasePageDataProc",
               [view] { static_cast<CVxAVPageView*>(view)->ReleaseFarPages(); });
}

// Gives the acquired pages back while the document is still open. Clearing also marks the storage
// as not built, so core notifications that follow during the close no longer find this view.
void AVPageView_AVDocClosing(AVDoc doc, void*)
{
    QZ_LOG_AND_GO_ON(kSource, "CVxAVPageView::AVDocClosing", [doc] {
        if (CVxAVPageView* view = ViewOf(doc)) view->ClearStorage();
    });
}

void AVPageView_PDDocPagesWillChange(PDDoc doc, ASInt32 kind, ASInt32 first, ASInt32 last, void*)
{
    QZ_LOG_AND_GO_ON(kSource, "CVxAVPageView::PDDocPagesWillChange", [&] {
        if (CVxAVPageView* view = ViewOf(doc)) view->OnPagesWillChange(static_cast<ASInt16>(kind), first, last);
    });
}

void AVPageView_PDDocPagesChanged(PDDoc doc, ASInt32 kind, ASInt32 first, ASInt32 last, void*)
{
    QZ_LOG_AND_GO_ON(kSource, "CVxAVPageView::PDDocPagesChanged", [&] {
        if (CVxAVPageView* view = ViewOf(doc)) view->OnPagesChanged(kind, first, last);
    });
}

// Passes the page on by number, since the view's records and kept renders are found by index.
void AVPageView_PDPageContentsDidChange(PDPage page, ASBool redraw, void*)
{
    QZ_LOG_AND_GO_ON(kSource, "CVxAVPageView::PDPageContentsDidChange", [&] {
        if (CVxAVPageView* view = ViewOf(VX_ENTRY(gPDModelHFT, PDModel_PageGetDoc)(page)))
            view->OnPageContentsChanged(VX_ENTRY(gPDModelHFT, PDModel_PageGetNumber)(page), redraw != 0);
    });
}

void AVPageView_PDPageDidAddAnnot(PDPage page, PDAnnot annot, void*)
{
    QZ_LOG_AND_GO_ON(kSource, "CVxAVPageView::PDPageDidAddAnnot", [&] {
        if (CVxAVPageView* view = ViewOf(VX_ENTRY(gPDModelHFT, PDModel_PageGetDoc)(page))) view->OnAnnotAdded(page, annot);
    });
}

void AVPageView_PDPageWillRemoveAnnot(PDPage page, ASInt32 index, void*)
{
    QZ_LOG_AND_GO_ON(kSource, "CVxAVPageView::PDPageWillRemoveAnnot", [&] {
        if (CVxAVPageView* view = ViewOf(VX_ENTRY(gPDModelHFT, PDModel_PageGetDoc)(page)))
            view->OnAnnotRemoving(page, index);
    });
}

void PageViewOCContextChangedProc(PDOCContext context, ASInt32 kind, void*)
{
    QZ_LOG_AND_GO_ON(kSource, "PageViewOCContextChangedProc", [&] {
        // Other kinds of change leave the pictures as they are, so the kept renders survive them.
        if (kind != kOCStatesChanged && kind != kOCContextReplaced) return;
        const PDDoc doc = VX_ENTRY(gPDModelHFT, PDModel_OCContextGetDoc)(context);
        // A document can have further optional-content contexts. Only a change in the one the
        // document currently shows with affects the pages on screen.
        if (!doc || VX_ENTRY(gPDModelHFT, PDModel_DocGetOCContext)(doc) != context) return;
        if (CVxAVPageView* view = ViewOf(doc)) {
            // A layer switched on or off can touch many pages, so the renders of all pages go, not
            // just those of the visible ones.
            view->DropAllRenders();
            view->DropCachedImage();
            view->ScheduleRedraw();
        }
    });
}

// Registering and unregistering both walk this table, so the pairs match as long as a new handler
// is added here. They are registered once for all documents, without client data; each handler
// finds its view from the document or page it is given.
const std::pair<ASInt32, AVNotificationProc> kModuleNotifications[] = {
    {AVDocClosing_Selector, NotificationProc(&AVPageView_AVDocClosing)},
    {kPDDocPagesWillChange, NotificationProc(&AVPageView_PDDocPagesWillChange)},
    {kPDDocPagesChanged, NotificationProc(&AVPageView_PDDocPagesChanged)},
    {kPDPageContentsDidChangeEx, NotificationProc(&AVPageView_PDPageContentsDidChange)},
    {kPDOCContextDidChange, NotificationProc(&PageViewOCContextChangedProc)},
    {kPDPageDidAddAnnot, NotificationProc(&AVPageView_PDPageDidAddAnnot)},
    {kPDPageWillRemoveAnnot, NotificationProc(&AVPageView_PDPageWillRemoveAnnot)},
};

ASBool DropCachedImageOfDoc(AVDoc doc, void*)
{
    if (CVxAVPageView* view = ViewOf(doc)) {
        view->DropAllRenders();
        view->DropCachedImage();
    }
    return 1;
}

// The preference's default follows the screens: see PageRenderCache::ScreenBudget.
ASInt32 DefaultRenderCacheMB()
{
    // Rounded up to whole megabytes before the cap: 5,000,000 bytes plus 1,048,575, shifted right
    // by 20, gives 5, and exactly 1,048,576 bytes gives 1.
    const std::size_t bytes = PageRenderCache::DisplaysBudget();
    if (bytes == 0) return kUnknownScreenRenderCacheMB;
    return static_cast<ASInt32>(std::min<std::size_t>((bytes + (1u << 20) - 1) >> 20, kLargestRenderCacheMB));
}

std::size_t RenderCacheBudget()
{
    ASInt32 megabytes = DefaultRenderCacheMB();
    CVxAVAppPreference& preferences = TheHostApplication().preferences;
    // The preferences may not be loaded yet, or reading the value may fail. In both cases the
    // default found above stands.
    if (preferences.Root())
        QZ_LOG_AND_GO_ON(kSource, "CVxAVPageView::RenderCacheBudget",
                   [&] { megabytes = preferences.Int(kRenderCacheKey, megabytes); });
    // A negative preference counts as 0. The value is widened before the shift, because 4096
    // megabytes are 4,294,967,296 bytes, more than a 32-bit integer holds.
    return static_cast<std::size_t>(std::clamp(megabytes, 0, kLargestRenderCacheMB)) << 20;
}

ASBool ApplyRenderCacheBudget(AVDoc doc, void*)
{
    if (CVxAVPageView* view = ViewOf(doc)) view->SetRenderCacheBudget(RenderCacheBudget());
    return 1;
}

bool IsSideways(ASInt32 degrees)
{
    return degrees == 90 || degrees == 270;
}

// One axis without a value discards both, so that horizontal and vertical never mix a real
// resolution with the fallback.
wxSize ResolutionOf(const wxWindow& window)
{
    const wxSize dpi = window.GetDPI();
    return dpi.x > 0 && dpi.y > 0 ? dpi : wxSize(kDefaultDpi, kDefaultDpi);
}

// The page view's scroll code of a scroll-bar event.
ASInt32 CodeOf(wxEventType type)
{
    using Code = vx::fw::ScrollRange::Code;
    // An end-of-scroll event, or a code not listed, falls out of the switch to kEndScroll, which
    // the vertical and horizontal steps treat as no movement.
    switch (vx::fw::ScrollCodeOf(type)) {
    case Code::LineUp: return CVxAVPageView::kLineUp;
    case Code::LineDown: return CVxAVPageView::kLineDown;
    case Code::PageUp: return CVxAVPageView::kPageUp;
    case Code::PageDown: return CVxAVPageView::kPageDown;
    case Code::ThumbTrack: return CVxAVPageView::kThumbTrack;
    case Code::ThumbPosition: return CVxAVPageView::kThumbPosition;
    case Code::Top: return CVxAVPageView::kTop;
    case Code::Bottom: return CVxAVPageView::kBottom;
    case Code::EndScroll: break;
    }
    return CVxAVPageView::kEndScroll;
}

// Thumb events are the ones whose position means something; OnScrollBar passes 0 for the rest,
// which the scroll steps read as "use the usual step".
bool IsThumb(ASInt32 code)
{
    return code == CVxAVPageView::kThumbTrack || code == CVxAVPageView::kThumbPosition;
}

// The desktop's lines per wheel notch; negative scrolls a screen per notch.
ASInt32 WheelLines()
{
    // Read again on each wheel step, so a changed desktop setting takes effect at once. The value
    // is text: "3" gives 3 and "-1" gives -1, which ScrollVerticalStep turns into a page per
    // notch.
    CQzRegKey key;
    std::wstring lines;
    if (!key.Open(HKEY_CURRENT_USER, L"Control Panel\\Desktop", kQzKeyRead) || !key.GetString(L"WheelScrollLines", lines))
        return kDefaultWheelLines;
    return static_cast<ASInt32>(std::wcstol(lines.c_str(), nullptr, 10));
}

}  // namespace

// The scroll bars and the corner box are children of this window, which deletes them with itself;
// they are held as plain pointers for that reason. The timers' callback and the painter, tracker,
// input and focus helpers refer back to this view, so it must not move or be copied.
CVxAVPageView::CVxAVPageView(wxWindow* parent, CVxAVDoc& document)
    : BufferedCanvas(parent, &document),
      m_document(document),
      m_horizontalBar(new CVxAVPageViewScrollBar(this, CVxAVPageViewScrollBar::kHorizontal)),
      m_verticalBar(new CVxAVPageViewScrollBar(this, CVxAVPageViewScrollBar::kVertical)),
      m_cornerBox(new wxWindow(this, wxID_ANY, wxDefaultPosition, wxSize(10, 10))),
      m_painter(std::make_unique<PageViewPainter>(*this, RenderCacheBudget())),
      m_tracker(std::make_unique<PageViewTracker>(*this)),
      m_timers([this](std::uintptr_t id) { OnTimer(id); }),
      m_input(std::make_unique<CVxAVPageViewInput>(*this)),
      m_focusAnnot(std::make_unique<CVxAVPageViewFocusAnnot>(*this)),
      m_farPageRelease(&AVPageView_ReleasePageDataProc, this, kReleasePeriodMs)
{
    // Fills the square where the two bars meet, in the colour of the bars' surroundings. It stays
    // hidden, like the bars, until PlaceScrollBars finds room for them.
    m_cornerBox->SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
    for (wxWindow* child : {static_cast<wxWindow*>(m_horizontalBar), static_cast<wxWindow*>(m_verticalBar), m_cornerBox})
        child->Hide();
    // Each user action on a bar arrives at OnScrollBar, which tells the two bars apart by the
    // event's object.
    for (CVxAVPageViewScrollBar* bar : {m_horizontalBar, m_verticalBar})
        for (const auto& type : {wxEVT_SCROLL_TOP, wxEVT_SCROLL_BOTTOM, wxEVT_SCROLL_LINEUP, wxEVT_SCROLL_LINEDOWN,
                                 wxEVT_SCROLL_PAGEUP, wxEVT_SCROLL_PAGEDOWN, wxEVT_SCROLL_THUMBTRACK,
                                 wxEVT_SCROLL_THUMBRELEASE})
            bar->Bind(type, &CVxAVPageView::OnScrollBar, this);
    // Files dropped on a document open as files dropped on the main window do.
    SetDropTarget(new vx::fw::FileDropTarget([](const std::vector<std::wstring>& paths) {
        // The main window and its target are looked up at the moment of the drop, not now: either
        // may be replaced or missing by then, and a drop without a target does nothing.
        wxWindow* main = TheHostApplication().MainWindow();
        if (auto* target = main ? dynamic_cast<vx::fw::FileDropTarget*>(main->GetDropTarget()) : nullptr)
            target->Deliver(paths);
    }));
    // The destructor unregisters with the same selector, owner, procedure and data; a change to
    // one of them here has to be made there too. A failure leaves the constructor as a core error.
    try {
        VX_ENTRY(gZevaDoriHFT, AVAppRegisterNotification_Internal)(
            AVAppPreferenceChanged_Selector, QzGetOwnerIdentity(), NotificationProc(&OnPreferenceChanged), this);
    } catch (...) {
        vx::RethrowGuarded(kSource, "CVxAVPageView::CVxAVPageView", __LINE__);
    }
}

// The notification goes first, so that no preference change reaches a view that is being taken
// apart. Its failure is logged, because an exception may not leave a destructor, and the pages are
// released in any case.
CVxAVPageView::~CVxAVPageView()
{
    QZ_LOG_AND_GO_ON(kSource, "CVxAVPageView::~CVxAVPageView", [this] {
        VX_ENTRY(gZevaDoriHFT, AVAppUnregisterNotification_Internal)(
            AVAppPreferenceChanged_Selector, QzGetOwnerIdentity(), NotificationProc(&OnPreferenceChanged), this);
    });
    ClearStorage();
}

// A handle is the address of a cell that holds the object's pointer, hence the double indirection.
// A null handle gives null.
CVxAVPageView* CVxAVPageView::FromHandle(AVPageView pageView)
{
    return pageView ? *reinterpret_cast<CVxAVPageView**>(pageView) : nullptr;
}

CVxAVPageView* CVxAVPageView::Front()
{
    return ViewOf(TheHostApplication().frontDocument);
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

// The order matters. The scroll state needs the bars, the base class's update lays the view out
// and so needs the page records, and the AVDocDidOpen handlers need a view they can move. Only
// after them is it settled whether the view has a current page.
void CVxAVPageView::OnInitialUpdate()
{
    CVxAVToolMenus::CreatePageViewMenu();
    m_scrollState.Bind(m_horizontalBar, m_verticalBar);
    m_largestWidth = m_largestHeight = 0;
    m_zoom = 1.0;
    // -1 stands for "not laid out yet". RecalculateView turns it into page 0 once the window has a
    // size, and this method and LayoutChildren test it to learn whether that has happened.
    m_currentPageByPosition = m_currentPage = m_firstVisiblePage = m_lastVisiblePage = -1;
    m_layoutMode = 2;
    // Zoom type 2 is the one that "FitH" destinations use too: the zoom follows the window. The
    // zoom of 1.0 above is what the layout starts from.
    m_zoomType = 2;
    m_rotation = 0;
    m_color = AVColorValue{kAVColorSpaceRGB};
    // Makes one empty record per page; no page is read yet, so opening a long document does not
    // wait for its pages.
    InitializePageViewStorage();
    // The base class's initial update lays the view out when the window has its size; the view
    // the document opens in is the AVDocDidOpen handlers' (default zoom, the document's own view).
    BufferedCanvas::OnInitialUpdate();
    HostApplication& app = TheHostApplication();
    // Handlers may zoom, scroll or change the layout here, which is why the current page is looked
    // at again below and not remembered from before.
    app.BroadcastNotification(AVDocDidOpen_Selector, m_document.Handle());
    app.BroadcastNotification(AVPageViewInitialized_Selector, Handle());
    DropCachedImage();
    BroadcastChanged(kChangedCreated);
    // No handler went anywhere: the pages the window shows are found now, or the first picture
    // would show the first page alone.
    if (m_openActionPending && m_currentPageByPosition >= 0) UpdateVisiblePages();
    // The window has no usable size yet. LayoutChildren lays the view out when the size comes, so
    // all that is left is to ask for a paint.
    if (m_currentPageByPosition < 0) {
        ScheduleRedraw();
        return;
    }
    // Laid out at its size: the first paint renders the pages.
    m_lastSize = GetClientSize();
    // The size stored just above equals the client size, so this call sets up the canvas's buffer
    // and returns without going through UpdateAfterSize, which would scroll the view again.
    LayoutChildren();
    m_painter->InvalidateView();
}

void CVxAVPageView::OnDocumentUpdate(vx::fw::DocumentViewLink*, long)
{
    RecalculateView();
}

// Page data.

PageData* CVxAVPageView::GetPageData(ASInt32 index, bool full)
{
    // An index out of range gives null, which callers such as the pair handling in RecalculateView
    // count on. With full false the record comes back as it is, its page possibly null. A page
    // that failed once is not tried again.
    if (index < 0 || index >= PageRecordCount()) return nullptr;
    PageData& record = *m_pages[index];
    if (!record.page && !record.failed) InitializePageData(record, index, full);
    return &record;
}

// Without full, only the index and the back pointer are set, and the size may stay unknown until
// the page comes into view. With full, the page is acquired if needed, measured and given its
// matrices; a page already held is measured again.
bool CVxAVPageView::InitializePageData(PageData& record, ASInt32 index, bool full)
{
    record.index = index;
    record.view = this;
    if (!full) return true;
    // Makes room before another page is acquired. It calls back into this method, but with full
    // false, so it goes no deeper.
    ReleaseFarPages();
    // Marks the record as in use: if its page is removed while the core reads it, RemoveRecord
    // parks the record instead of freeing it under this method.
    record.initialising = true;
    if (!record.page) {
        try {
            record.page = VX_ENTRY(gPDModelHFT, PDModel_DocAcquirePage)(m_document.GetPDDoc(), index);
        } catch (...) {
            vx::LogHandledException(kSource, "CVxAVPageView::InitializePageData", __LINE__);
            record.page = nullptr;
            // Keeps GetPageData from asking the core for a broken page again at each access. The
            // page is shown at the default size.
            record.failed = 1;
        }
    }
    // A page read far from the view, for a page action say, would otherwise be kept until the next
    // scroll arms the timer.
    if (record.page && IsFarPage(index)) m_farPageRelease.Arm();
    MeasurePage(record);
    // Pages not yet read are laid out with the largest size seen so far, so the estimate can only
    // grow as pages are read.
    m_largestWidth = std::max(m_largestWidth, record.width);
    m_largestHeight = std::max(m_largestHeight, record.height);
    CalculatePageMatrix(record);
    record.initialising = false;
    return true;
}

// Stores the size as the page shows without the view's own rotation, which the layout receives
// separately. A crop box 612 wide and 792 high on a page rotated by 90 is stored as 792 by 612.
// Without a page, or when reading fails, the default size is kept.
void CVxAVPageView::MeasurePage(PageData& record)
{
    record.width = record.height = kDefaultPageSide;
    if (!record.page) return;
    try {
        ASDoubleRect box;
        VX_ENTRY(gPDModelHFT, PDModel_PageGetCropBox)(record.page, &box);
        const ASInt32 rotate = PageSpace::CombinedRotation(VX_ENTRY(gPDModelHFT, PDModel_PageGetRotate)(record.page), 0);
        // The box's corners may be stored in either order, so the differences are made positive.
        const double width = std::abs(box.right - box.left), height = std::abs(box.top - box.bottom);
        record.width = IsSideways(rotate) ? height : width;
        record.height = IsSideways(rotate) ? width : height;
    } catch (...) {
        vx::LogHandledException(kSource, "CVxAVPageView::InitializePageData", __LINE__);
        record.width = record.height = kDefaultPageSide;
    }
}

// With zero the record is wiped, size and place included. Without it the size and place remain, so
// a far page can be released without the layout moving. The page pointer is cleared even when
// releasing fails, so it is not released twice.
void CVxAVPageView::CleanupPageData(PageData& record, bool zero)
{
    QZ_LOG_AND_GO_ON(kSource, "CVxAVPageView::CleanupPageData", [&record] {
        if (record.page) VX_ENTRY(gPDModelHFT, PDModel_PageRelease)(record.page);
    });
    record.page = nullptr;
    // The cache holds annotations of the page just released; it is built again when the page is
    // next worked on.
    record.annots.reset();
    if (zero) record = PageData();
}

// Starts at 1 because the first page is kept. A page that is being rendered is left for a later
// tick, and the timer stops once no far page is held.
void CVxAVPageView::ReleaseFarPages()
{
    for (ASInt32 index = 1; index < PageRecordCount(); ++index) {
        if (!IsFarPage(index)) continue;
        PageData& record = *m_pages[index];
        if (!record.page && !record.failed)
            InitializePageData(record, index, false);
        else if (record.page && !record.rendering)
            CleanupPageData(record, false);
    }
    if (!HoldsFarPages()) m_farPageRelease.Disarm();
}

// Page 0 stays, and so do the two pages before the visible ones and the one after them.
bool CVxAVPageView::IsFarPage(ASInt32 index) const
{
    // With pages 5 and 6 visible, pages up to 2 and from 8 on are far, and 3 to 7 stay. While the
    // last visible page is still -1, each page but the first counts as far.
    return index >= 1 && ((m_firstVisiblePage >= 2 && index <= m_firstVisiblePage - 3) || index >= m_lastVisiblePage + 2);
}

bool CVxAVPageView::HoldsFarPages() const
{
    for (ASInt32 index = 1; index < PageRecordCount(); ++index)
        if (m_pages[index]->page && IsFarPage(index)) return true;
    return false;
}

// Builds one record per page of the document. When even the count fails, a single record marked as
// failed is made, so that the view has something to lay out; PagesInserted removes it when real
// pages arrive.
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
        // A page that is never read keeps the default size.
        if (failed) record->width = record->height = kDefaultPageSide;
        InitializePageData(*record, index, false);
        // The records are held by pointer, so a PageData reference stays valid when records are
        // inserted or removed before it. GoToPage and the zoom rely on that across a new layout.
        m_pages.push_back(std::move(record));
    }
    m_storageBuilt = true;
}

// Releases what the view holds of the document: the renders first, then the records from the back,
// so that none has to shift. A later InitializePageViewStorage can build everything anew, as
// PagesRemoved does when no page is left.
void CVxAVPageView::ClearStorage()
{
    DropAllRenders();
    while (!m_pages.empty()) RemoveRecord(PageRecordCount() - 1);
    // Parked records are freed only if nothing uses them any more; the rest stay parked until the
    // next clearing.
    std::erase_if(m_parkedPages, [this](const std::unique_ptr<PageData>& record) {
        if (record->initialising || record->rendering) return false;
        CleanupPageData(*record, true);
        return true;
    });
    m_storageBuilt = false;
    m_scrollState.Clear();
    m_focusAnnot->Reset();
}

void CVxAVPageView::RemoveRecord(ASInt32 position)
{
    std::unique_ptr<PageData> record = std::move(m_pages[position]);
    m_pages.erase(m_pages.begin() + position);
    // A record that an interrupted operation still uses waits for the storage to be cleared.
    if (record->initialising || record->rendering)
        m_parkedPages.push_back(std::move(record));
    else
        CleanupPageData(*record, true);
}

// Records know their own index, which goes stale when pages before them come or go. A negative
// start is taken as 0.
void CVxAVPageView::Renumber(ASInt32 from)
{
    for (ASInt32 index = std::max(from, 0); index < PageRecordCount(); ++index) m_pages[index]->index = index;
}

// Asks the core rather than counting records: during a page change the two differ, and that
// difference is what the insert and remove handlers work from.
ASInt32 CVxAVPageView::CorePageCount() const
{
    return VX_ENTRY(gPDModelHFT, PDModel_DocGetNumPages)(m_document.GetPDDoc());
}

// The meaning of first and last depends on the kind. For inserted pages first is the page before
// them, for removed ones last is the old page count, and for a moved page last is where it was and
// first where it goes.
void CVxAVPageView::OnPagesChanged(ASInt32 kind, ASInt32 first, ASInt32 last)
{
    switch (kind) {
    case kInserted: PagesInserted(first); break;
    case kRemoved: PagesRemoved(first, last); break;
    case kMoved: PageMoved(last, first); break;
    case kReplaced:
    case kRelabelled:
    case kRotated:
        // OnPagesWillChange wiped these records, so their pages are acquired and measured anew
        // before GoToPage lays them out.
        for (ASInt32 index = std::max(first, 0); index <= last && index < PageRecordCount(); ++index)
            InitializePageData(*m_pages[index], index, true);
        GoToPage(m_currentPageByPosition, kRedrawLater);
        break;
    default: break;
    }
    // Kept renders are found by page index, and after a change an index may mean another page, so
    // they all go.
    DropAllRenders();
    DropCachedImage();
}

// Runs before the core touches the pages, because pages acquired from it must be given back first.
// OnPagesChanged then rebuilds the records from the new state.
void CVxAVPageView::OnPagesWillChange(ASInt32 kind, ASInt32 first, ASInt32 last)
{
    const auto clear = [this](ASInt32 index) {
        PageData* record = GetPageData(index, false);
        if (record) CleanupPageData(*record, true);
    };
    switch (kind) {
    case kRemoved:
        // The sizes and places are kept, as the records themselves are taken out in PagesRemoved
        // once the core has removed the pages.
        for (ASInt32 index = std::max(first, 0); index <= last && index < PageRecordCount(); ++index)
            CleanupPageData(*m_pages[index], false);
        break;
    case kReplaced:
    case kRelabelled:
    case kRotated:
        // Wiped completely: a replaced or rotated page may have another size, and the old one must
        // not reach the layout.
        for (ASInt32 index = std::max(first, 0); index <= last && index < PageRecordCount(); ++index) clear(index);
        break;
    case kMoved:
        if (GetPageData(last, true)) clear(last);
        break;
    default: break;
    }
}

void CVxAVPageView::OnPageContentsChanged(ASInt32 page, bool redraw)
{
    GetPageData(page, false);
    // The other pages' renders remain valid; the assembled picture does not, even if this page is
    // out of sight, so it is dropped too.
    m_painter->DropPageRender(page);
    DropCachedImage();
    if (redraw && TheHostApplication().frontDocument == m_document.Handle() && page >= m_firstVisiblePage &&
        page <= m_lastVisiblePage)
        ScheduleRedraw();
}

// Adds as many records as the core has more pages than the view. With two new pages after page 2
// the records go in at 3 and 4; with after at -1 they go in at the front. Their pages are not read
// until they are needed.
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
    // Finds the visible range without picking another current page, so inserting pages runs no
    // page actions by itself.
    FindPagesInView();
    ScheduleRedraw();
    BroadcastChanged(kChangedPages);
}

// Works from the records' places alone and reads no page. When nothing intersects the window, the
// old range is kept rather than emptied.
void CVxAVPageView::FindPagesInView()
{
    const wxRect shown = ShownArea();
    ASInt32 first = -1, last = -1;
    for (ASInt32 index = 0; index < PageRecordCount(); ++index) {
        const PageData& page = *m_pages[index];
        if (!shown.Intersects(wxRect(page.x, page.y, page.deviceWidth, page.deviceHeight))) continue;
        if (first < 0) first = index;
        last = index;
    }
    if (first < 0) return;
    m_firstVisiblePage = first;
    m_lastVisiblePage = last;
}

void CVxAVPageView::PagesRemoved(ASInt32 first, ASInt32 oldCount)
{
    const ASInt32 count = CorePageCount();
    // A current page in or behind the removed run moves to the page last found by position,
    // limited to what is left.
    if (m_currentPage >= first) m_currentPage = std::max(0, std::min(m_currentPageByPosition, count - 1));
    // Removing at the same place brings the next record there. With 10 pages before, 7 now and
    // first at 2, k runs 4, 3, 2 and three records are taken out at position 2.
    for (ASInt32 k = oldCount - count + first - 1; k >= first; --k)
        if (k < PageRecordCount() && first < PageRecordCount()) RemoveRecord(first);
    // Starts over from the core's count, so that the view is never left without a record to lay
    // out.
    if (m_pages.empty()) {
        ClearStorage();
        InitializePageViewStorage();
    }
    Renumber(first);
    // Nothing was laid out: the window has no size or a page is being drawn. The records' places
    // are then out of date, and finding the visible pages from them would give wrong ones.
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
    // The target counts places as they were before the record was taken out. Moving page 1 to 4
    // therefore inserts at 3, while moving page 4 to 1 inserts at 1.
    const ASInt32 position = std::clamp(from < to ? to - 1 : to, 0, PageRecordCount());
    InitializePageData(*record, position, false);
    m_pages.insert(m_pages.begin() + position, std::move(record));
    for (ASInt32 index = std::max(std::min(from, to), 0); index < std::max(from, to) && index < PageRecordCount();
         ++index)
        InitializePageData(*m_pages[index], index, true);
    GoToPage(m_currentPageByPosition, kRedrawLater);
}

// Layout.

ASInt16 CVxAVPageView::GetEffectiveLayoutMode() const
{
    // Short documents use a simpler layout: one page is shown as mode 1, and two pages drop the
    // separate cover, so 4 becomes 3 and 6 becomes 5. m_layoutMode itself is not changed, so the
    // chosen layout returns when pages are added.
    const size_t pages = m_pages.size();
    if (pages == 1) return 1;
    if (pages == 2 && m_layoutMode == 4) return 3;
    if (pages == 2 && m_layoutMode == 6) return 5;
    return m_layoutMode;
}

// Needs the device size that the layout has just set. The page's rotation in degrees and the
// view's in quarter turns are combined. A record without a page gets a box of 100 by 100, and a
// failure leaves both matrices at their default.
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

// Returns false when nothing was laid out: a page is being drawn, a layout is already running, or
// there are no pages or no client area. PagesRemoved, MeasureVisiblePage and LayoutChildren test
// this before they trust the records' places.
bool CVxAVPageView::RecalculateView()
{
    if (m_painter->DeferWhileDrawing([this] { RecalculateView(); })) return false;
    const wxSize client = GetClientSize();
    if (m_recalculating || m_pages.empty() || client.x <= 0 || client.y <= 0) return false;
    m_recalculating = true;
    try {
        // The core may already have fewer pages than there are records, or the other way round, so
        // the smaller number counts. At least one page is assumed, for the record made when the
        // count failed.
        const ASInt32 last = std::min(std::max(CorePageCount(), 1), PageRecordCount()) - 1;
        // One index out of range resets them all to the first page, which is also how the -1 of a
        // new view ends.
        if (m_currentPageByPosition < 0 || m_currentPage < 0 || m_currentPageByPosition > last || m_currentPage > last)
            m_currentPageByPosition = m_currentPage = m_firstVisiblePage = m_lastVisiblePage = 0;
        m_firstVisiblePage = std::min(m_firstVisiblePage, last);
        m_lastVisiblePage = std::min(m_lastVisiblePage, last);
        // Pages the user sees are laid out with their real sizes, not with estimates; the others
        // need not be read.
        for (ASInt32 index = m_firstVisiblePage; index <= m_lastVisiblePage; ++index) GetPageData(index, true);
        GetPageData(m_currentPage, true);
        const ASInt16 mode = GetEffectiveLayoutMode();
        // Modes 5 and 6 show one pair at a time, so both halves are read. The second may lie
        // behind the last page; GetPageData answers null then and nothing happens.
        if (mode == 5 || mode == 6) {
            const ASInt32 pair = PageLayout::PairStart(mode, m_currentPage);
            GetPageData(pair, true);
            GetPageData(pair + 1, true);
        }
        const double oldZoom = m_zoom;
        PageLayout layout(LayoutInput(), m_pages);
        const PageLayout::Result result = layout.Run();
        m_zoom = result.zoom;
        // In the layouts that show a page or a pair at a time the others get no place, and their
        // matrices are not worth a call into the core.
        for (ASInt32 index = 0; index < PageRecordCount(); ++index)
            if (layout.IsPlaced(index)) CalculatePageMatrix(*m_pages[index]);
        // Must be set before PlaceScrollBars, which divides the window by it.
        m_horizontalBarShown = result.horizontalBar;
        ApplyScrollRanges(result);
        // Placed before the first paint: bars shown during it would call for another one.
        PlaceScrollBars();
        DropCachedImage();
        // Going to a page, zooming or turning lays the pages out on the way: the view they end in
        // is the one to keep, not the layout half way there.
        BroadcastChanged(m_zoom == oldZoom ? kChangedLayout : kChangedZoom, false);
    } catch (...) {
        // Cleared before the error goes on, or the view would refuse each later layout.
        m_recalculating = false;
        vx::RethrowGuarded(kSource, "CVxAVPageView::RecalculateView", __LINE__);
    }
    m_recalculating = false;
    return true;
}

// Hands the layout the mode adjusted for short documents, the rotation in quarter turns and the
// working page, which is the one that the paged modes place.
PageLayout::View CVxAVPageView::LayoutInput() const
{
    const wxSize dpi = ResolutionOf(*this);
    PageLayout::View view;
    view.client = GetClientSize();
    view.dpiX = dpi.x;
    view.dpiY = dpi.y;
    view.mode = GetEffectiveLayoutMode();
    view.zoomType = m_zoomType;
    view.zoom = m_zoom;
    view.rotation = m_rotation;
    view.current = m_currentPage;
    view.largestWidth = m_largestWidth;
    view.largestHeight = m_largestHeight;
    return view;
}

void CVxAVPageView::ApplyScrollRanges(const PageLayout::Result& result)
{
    m_scrollState.SetRanges(result.horizontalMax, result.verticalMax, 0, result.verticalLower, result.horizontalMax,
                            result.verticalUpper);
}

void CVxAVPageView::PlaceScrollBars()
{
    m_scrollBarsPlaced = true;
    const wxSize client = GetClientSize();
    // Kept at zero or above for a window smaller than a bar. Without a horizontal bar, the
    // vertical one runs down the full height instead of stopping above the corner.
    const int right = std::max(client.x - kScrollBarSize, 0), bottom = std::max(client.y - kScrollBarSize, 0);
    const int verticalLength = bottom + (m_horizontalBarShown ? 0 : kScrollBarSize);
    // The toolkit cannot draw a bar shorter than its arrows and thumb: a view that small (laid
    // out before it has its size, say) shows none.
    const bool horizontal = m_horizontalBarShown && right >= m_horizontalBar->GetBestSize().x;
    const bool vertical = !m_verticalBarHidden && verticalLength >= m_verticalBar->GetBestSize().y;
    if (horizontal) {
        m_horizontalBar->SetSize(0, bottom, right, kScrollBarSize);
        m_cornerBox->SetSize(right, bottom, kScrollBarSize, kScrollBarSize);
    }
    if (vertical) m_verticalBar->SetSize(right, 0, kScrollBarSize, verticalLength);
    m_horizontalBar->Show(horizontal);
    m_cornerBox->Show(horizontal);
    m_verticalBar->Show(vertical);
    m_horizontalBar->UpdateBar();
    m_verticalBar->UpdateBar();
}

void CVxAVPageView::HideVertScrollBar(bool hide)
{
    // Remembered, because each layout calls PlaceScrollBars, which would show the bar again
    // otherwise.
    m_verticalBarHidden = hide;
    m_verticalBar->Show(!hide);
    m_input->SetCursorHidden(!hide);
}

CVxAVPageViewScrollBar* CVxAVPageView::ScrollBar(int orientation) const
{
    return orientation == wxHORIZONTAL ? m_horizontalBar : m_verticalBar;
}

ASInt32 CVxAVPageView::GetDestPageByPosition(ASInt32 x, ASInt32 y) const
{
    return PageLayout::PageAt(m_pages, GetEffectiveLayoutMode(), x, y);
}

void CVxAVPageView::LayoutChildren()
{
    // The canvas's new buffer would pull the memory from under the page being drawn.
    if (m_painter->DeferWhileDrawing([this] { LayoutChildren(); })) return;
    BufferedCanvas::LayoutChildren();
    const wxSize size = GetClientSize();
    // Before the records exist there is nothing to lay out, and an unchanged size needs no work.
    // The new size is stored before the work starts, so a nested call for the same size returns
    // here.
    if (!m_storageBuilt || size == m_lastSize) return;
    m_lastSize = size;
    // Only a new size of a view already shown: the first one renders at once.
    if (m_painter->IsShown()) m_timers.Set(kSettleTimer, kSettleMs);
    // The window may get its first size only after the initial update: then this lays it out,
    // from the top-left edge of the page it stands at, in every layout.
    if (m_currentPageByPosition < 0) {
        // The scroll to the page happens only if the layout ran; otherwise the page index is still
        // -1 and the next size tries again.
        if (RecalculateView()) GoToPage(m_currentPage, kRedrawLater);
        ScheduleRedraw();
        return;
    }
    UpdateAfterSize();
}

// Keeps the page point in the window's top-left corner there while the window changes size, which
// may change the zoom as well. The corner is taken through the old matrix, the page is laid out
// anew by GoToPage, and the point is converted back through the new matrix.
void CVxAVPageView::UpdateAfterSize()
{
    const wxPoint scroll = m_scrollState.GetPos();
    const wxPoint lower = m_scrollState.GetLowerLimit();
    m_currentPage = m_currentPageByPosition;
    const ASInt32 page = m_currentPage;
    ASDoublePoint corner;
    bool cornerTaken = false;
    // If the corner cannot be taken, the view stays where GoToPage puts it, at the top left of the
    // page.
    QZ_LOG_AND_GO_ON(kSource, "CVxAVPageView::UpdateAfterSize", [&] {
        AVDevRect aperture;
        GetAperture(&aperture);
        DevicePointToPage(aperture.left, aperture.top, &corner);
        cornerTaken = true;
    });
    QZ_LOG_AND_GO_ON(kSource, "CVxAVPageView::UpdateAfterSize", [&] { GoToPage(page, kRedrawLater); });
    ScheduleRedraw();
    const PageData* record = GetPageData(page, true);
    if (!cornerTaken || !record) return;
    // Rounded to the nearest pixel, so that repeated resizing does not let the view creep in one
    // direction.
    const wxPoint device = NearestDevicePoint(corner);
    ASInt32 x = device.x, y = device.y;
    // A view that stood at the start of its range stays there, even if the corner point has moved.
    // The record's place is subtracted because ScrollTo expects coordinates of the working page
    // and adds it again.
    if (scroll.x == lower.x) x = m_scrollState.GetLowerLimit().x - record->x;
    if (scroll.y == lower.y) y = m_scrollState.GetLowerLimit().y - record->y;
    ScrollTo(x, y, kRedrawLater);
}

// View changes.

wxRect CVxAVPageView::ShownArea() const
{
    // In layout coordinates, the same in which the records' x and y are given.
    return wxRect(m_scrollState.GetPos(), GetClientSize());
}

// Finds the visible range and the current page from the scroll position. The first page wholly
// inside the window wins; without one, it is the page with the largest visible area. If 200 rows
// of one page and 400 of the next show at equal width, the next is current. On equal areas the
// earlier page stays.
void CVxAVPageView::UpdateVisiblePages()
{
    const ASInt32 old = m_currentPageByPosition;
    // In modes 1 and 2 pages follow one below the other, so the first hidden page after a visible
    // one ends the search.
    const bool singleRun = GetEffectiveLayoutMode() <= 2;
    ASInt32 current = old;
    for (bool again = true; again;) {
        again = false;
        const wxRect shown = ShownArea();
        const long long shownRight = shown.x + shown.width, shownBottom = shown.y + shown.height;
        bool seen = false, whole = false;
        long long largestArea = -1;
        ASInt32 gaps = 0;
        for (ASInt32 index = 0; index < PageRecordCount() && !again; ++index) {
            PageData& page = *GetPageData(index, false);
            const long long right = page.x + page.deviceWidth, bottom = page.y + page.deviceHeight;
            const bool visible = page.y < shownBottom && shown.y < bottom && page.x <= shownRight && shown.x <= right;
            if (!visible) {
                // With two pages side by side, one of a row may be out of sight while the next row
                // still shows. A single hidden page is skipped; two in a row end the search.
                if (seen && (singleRun || ++gaps == 2)) break;
                continue;
            }
            if (!seen) m_firstVisiblePage = index;
            seen = true;
            gaps = 0;
            m_lastVisiblePage = index;
            // True means that reading the page changed the layout, so the places seen so far are
            // stale and the search starts over. A page is measured once, being held or marked as
            // failed afterwards.
            again = MeasureVisiblePage(page);
            if (again || whole) continue;
            if (page.x >= shown.x && page.y >= shown.y && right <= shownRight && bottom <= shownBottom) {
                current = index;
                whole = true;
                continue;
            }
            // Calculated in 64 bits, as the product of two pixel lengths at a high zoom may exceed
            // 32.
            const long long area = std::max(0LL, std::min(right, shownRight) - std::max<long long>(page.x, shown.x)) *
                                   std::max(0LL, std::min(bottom, shownBottom) - std::max<long long>(page.y, shown.y));
            if (area > largestArea) {
                largestArea = area;
                current = index;
            }
        }
    }
    // Scrolling leaves pages behind, and this is where the timer that releases them is started.
    if (HoldsFarPages()) m_farPageRelease.Arm();
    m_currentPageByPosition = m_currentPage = current;
    if (current != old) {
        CurrentPageChanged(old);
    } else if (m_openActionPending) {
        m_openActionPending = false;
        ProcessPageAction(current, "O");
    }
}

// Reads a page that comes into view and tells whether the pages moved because of it. Until then it
// was laid out with an estimated size, the largest seen so far if it had none.
bool CVxAVPageView::MeasureVisiblePage(PageData& record)
{
    if (record.page || record.failed) return false;
    const double width = record.width != 0 ? record.width : m_largestWidth;
    const double height = record.height != 0 ? record.height : m_largestHeight;
    const double largestWidth = m_largestWidth, largestHeight = m_largestHeight;
    GetPageData(record.index, true);
    // Every page coming into view is announced as a layout is, whatever its size: listeners
    // learn of the pages the view now holds. One of the size it was laid out with would stand
    // where it stands: the view is not laid out again for it.
    if (record.width == width && record.height == height && m_largestWidth == largestWidth &&
        m_largestHeight == largestHeight) {
        BroadcastChanged(kChangedLayout, false);
        return false;
    }
    AVDevRect aperture;
    GetAperture(&aperture);
    ASDoublePoint corner;
    // Taken before the new layout, which replaces the matrices. In a zoom type that follows the
    // window, a wider page can change the zoom, and the text the user was reading would jump away.
    DevicePointToPage(aperture.left, aperture.top, &corner);
    const double zoom = m_zoom;
    if (!RecalculateView()) return false;
    if (m_zoom != zoom) {
        // The same page point stays at the window's top-left corner.
        ASInt32 x, y;
        PointToDevice(&corner, &x, &y);
        ScrollTo(x, y, kRedrawNow);
    }
    // It moves the pages after it.
    return true;
}

// Listeners hear of the new page first, then the old page's closing action runs, then the new
// one's opening action. The pending flag is cleared because that opening action is run here. An
// old page of -1 has no record, so its action is skipped.
void CVxAVPageView::CurrentPageChanged(ASInt32 old)
{
    const ASInt32 current = m_currentPageByPosition;
    m_openActionPending = false;
    BroadcastChanged(kChangedPages);
    ProcessPageAction(old, "C");
    ProcessPageAction(current, "O");
}

// Runs the page's additional action for the key, "O" for opening and "C" for closing. Returns 1 if
// one was run, and 0 when there is none, the page cannot be read or the action fails.
ASInt32 CVxAVPageView::ProcessPageAction(ASInt32 page, const char* key)
{
    ASInt32 performed = 0;
    // The document's own scripts run before the first page action.
    CVxAVDocActions::InitializeDocumentJS(m_document);
    QZ_LOG_AND_GO_ON(kSource, "CVxAVPageView::ProcessPageAction", [&] {
        const PageData* record = GetPageData(page, true);
        if (!record || !record->page) return;
        const CosObj pageObject = VX_ENTRY(gPDModelHFT, PDModel_PageGetCosObj)(record->page);
        performed = CVxAVDocActions::RunPageAction(m_document, pageObject, key) ? 1 : 0;
    });
    return performed;
}

// Takes layout coordinates. The visible pages are found before the announcement, so listeners that
// ask for the current page get the new one. With kRedrawLater nothing is painted here, and the
// caller asks for the redraw when its last step is done.
void CVxAVPageView::ScrollToInfo(ASInt32 x, ASInt32 y, ASInt32 mode)
{
    if (m_painter->DeferWhileDrawing([=, this] { ScrollToInfo(x, y, mode); })) return;
    if (wxPoint(x, y) != m_scrollState.GetPos()) m_scrollState.ScrollTo(x, y);
    UpdateVisiblePages();
    BroadcastChanged(kChangedScrolled);
    if (mode == kRedrawLater) return;
    m_painter->InvalidateView();
    PumpPaintMessages();
}

void CVxAVPageView::ScrollTo(ASInt32 x, ASInt32 y, ASInt32 mode)
{
    const PageData* working = WorkingPage();
    if (!working) return;
    // With a page placed at (20, 900), the device point (5, 10) scrolls to (25, 910). The working
    // page may be another one afterwards, as ScrollToInfo picks the current page by position.
    ScrollToInfo(x + working->x, y + working->y, mode);
    if (mode == kRedrawLater) ScheduleRedraw();
}

void CVxAVPageView::GoToPage(ASInt32 page, ASInt32 mode)
{
    if (m_painter->DeferWhileDrawing([=, this] { GoToPage(page, mode); })) return;
    if (page < 0 || page >= PageRecordCount()) return;
    StoreOnceAfter([&] {
        const PageData& record = *GetPageData(page, true);
        // Set before the layout, since the paged modes place the current page and no other. The
        // record reference taken above stays valid, and its frame and place are read only after
        // the layout has renewed them.
        m_currentPage = page;
        RecalculateView();
        // The visible-page update sees the change once: the pages' actions run once.
        ScrollToInfo(record.x + record.frame.left, record.y + record.frame.top, mode);
    });
    ScheduleRedraw();
}

// Type 0 takes the given zoom, while 1, 2 and 3 are those of the "Fit", "FitH" and "FitV"
// destinations. A call that changes nothing is dropped, and so is type 0 with a zoom of 0, which
// names no zoom at all.
void CVxAVPageView::ZoomTo(ASInt32 zoomType, double zoom, ASInt32 mode)
{
    if (m_painter->DeferWhileDrawing([=, this] { ZoomTo(zoomType, zoom, mode); })) return;
    if ((zoomType == m_zoomType && zoom == m_zoom) || (zoomType == 0 && zoom == 0)) return;
    StoreOnceAfter([&] { ZoomAndKeepCorner(zoomType, zoom, mode); });
}

void CVxAVPageView::ZoomAndKeepCorner(ASInt32 zoomType, double zoom, ASInt32 mode)
{
    const double oldZoom = m_zoom;
    const auto store = [&] {
        m_zoomType = zoomType;
        // Limited here as well as by the callers, since the matrices cannot do with a zoom of
        // zero.
        m_zoom = std::clamp(zoom, PageLayout::kSmallestZoom, PageLayout::kLargestZoom);
    };
    PageData* record = GetPageData(m_currentPageByPosition, true);
    // Without a page there is no corner to keep; the values are stored for the next layout.
    if (!record) return store();
    m_currentPage = m_currentPageByPosition;
    const wxPoint scroll = m_scrollState.GetPos();
    // A view that went to the page's top or left edge stands there also where the scroll range
    // held it short (the first page alone on the right of a row wider than the window, say).
    const wxPoint edge = m_scrollState.Confined(record->x + record->frame.left, record->y + record->frame.top);
    // A continuous layout would otherwise show the fitted page across two.
    const bool atTop = scroll.y == edge.y || zoomType == kFitPage;
    // At an edge the page's edge is kept rather than the page point, so a fitted page does not end
    // a few pixels off through rounding.
    const bool atLeft = scroll.x == edge.x;
    // Through the matrix the page has now, before the new zoom reaches it.
    const ASDoublePoint anchor = PageSpace::Apply(record->deviceToPage, scroll.x - record->x, scroll.y - record->y);
    store();
    RecalculateView();
    const ASDoublePoint device = PageSpace::Apply(record->pageToDevice, anchor.h, anchor.v);
    // A worked case: the window's top is 400 pixels down a page placed at 100, so the scroll is
    // 500. At twice the zoom the same point lies 800 pixels down, and if the page still starts at
    // 100 the new scroll is 900.
    const ASInt32 x = atLeft ? record->x + record->frame.left : PageSpace::Truncate(device.h) + record->x;
    const ASInt32 y = atTop ? record->y + record->frame.top : PageSpace::Truncate(device.v) + record->y;
    ScrollToInfo(x, y, mode);
    if (mode == kRedrawLater) ScheduleRedraw();
    // The layout has announced a new zoom already, without storing the view. It is announced again
    // here, now that the scroll position is final and may go into the history.
    if (m_zoom == oldZoom) return;
    DropCachedImage();
    BroadcastChanged(kChangedZoom);
}

void CVxAVPageView::SetLayoutMode(ASInt16 mode)
{
    if (m_painter->DeferWhileDrawing([=, this] { SetLayoutMode(mode); })) return;
    // Modes run from 1 to 6: 1 and 2 put one page beside no other, 3 to 6 put two side by side,
    // and 4 and 6 of these start with a single cover page.
    if (mode == m_layoutMode || mode < 1 || mode > 6) return;
    StoreOnceAfter([&] {
        m_layoutMode = mode;
        m_currentPage = m_currentPageByPosition;
        GoToPage(m_currentPageByPosition, kRedrawLater);
        DropCachedImage();
        BroadcastChanged(kChangedLayout);
    });
}

// Any angle is accepted and stored in quarter turns: -90 becomes 270 and so 3, 450 becomes 1, and
// 100 is cut down to 1. The page shown before is remembered, since the new layout and its
// listeners may change the current one.
void CVxAVPageView::SetViewRotation(ASInt16 degrees)
{
    if (m_painter->DeferWhileDrawing([=, this] { SetViewRotation(degrees); })) return;
    const ASInt16 turns = static_cast<ASInt16>((degrees % 360 + 360) % 360 / 90);
    if (turns == m_rotation) return;
    const ASInt32 current = m_currentPageByPosition;
    StoreOnceAfter([&] {
        m_rotation = turns;
        RecalculateView();
        DropCachedImage();
        BroadcastChanged(kChangedRotation);
        GoToPage(current, kRedrawLater);
    });
}

// Switches between the layouts with and without a cover page: 3 and 4 are such a pair, and so are
// 5 and 6. The one-page layouts are left as they are.
void CVxAVPageView::SetFacingLayout(ASInt32 coverPageDefault)
{
    ASInt16 mode = m_layoutMode;
    if (coverPageDefault == 1 && (mode == 3 || mode == 5)) ++mode;
    if (coverPageDefault == 0 && (mode == 4 || mode == 6)) --mode;
    SetLayoutMode(mode);
}

// A failing history must not undo or stop the scroll or zoom that led here, so errors end in the
// log.
void CVxAVPageView::StoreView(ASInt32 kind)
{
    QZ_LOG_AND_GO_ON(kSource, "CVxAVPageView::StoreView", [&] { m_document.ViewHistory().StoreCurrentView(kind); });
}

void CVxAVPageView::GoBack()
{
    CVxAVPageViewHistory& history = m_document.ViewHistory();
    if (history.CanMovePrev()) history.MovePrev();
}

void CVxAVPageView::GoForward()
{
    CVxAVPageViewHistory& history = m_document.ViewHistory();
    if (history.CanMoveNext()) history.MoveNext();
}

// Makes one history entry out of a change of many steps. Calls nest: GoToPage and ZoomTo inside a
// followed link each hold again, but only the outermost end stores, with the kind collected by
// BroadcastChanged. If the change throws, the collected kind is dropped and nothing is stored.
void CVxAVPageView::StoreOnceAfter(const std::function<void()>& change, ASInt32 kind)
{
    // The outermost named change names the view.
    const bool names = kind != 0 && m_namedKind == 0;
    if (names) m_namedKind = kind;
    ++m_storeHold;
    try {
        change();
    } catch (...) {
        if (names) m_namedKind = 0;
        if (--m_storeHold == 0) m_heldKind = 0;
        throw;
    }
    if (names) m_namedKind = 0;
    // The held kind is emptied before the view is stored, so a change made while storing starts
    // with a clean state.
    if (--m_storeHold == 0 && m_heldKind != 0) StoreView(std::exchange(m_heldKind, 0));
}

void CVxAVPageView::BroadcastChanged(ASInt32 flags, bool storeView)
{
    // While changes are held nothing is announced and nothing stored.
    if (m_changeHold > 0) return;
    TheHostApplication().BroadcastNotification(AVPageViewChanged_Selector, Handle(), flags);
    // The view history begins with the first paint of the pages.
    if (!m_viewStored || !storeView) return;
    const ASInt32 kind = CVxAVPageViewHistory::KindOfChange(flags);
    // Within a change of several steps the change's own kind outweighs the scrolling on the way.
    if (m_storeHold > 0) {
        // A named change takes its own kind, whatever happens on the way. Otherwise the latest
        // kind stays, except that a scroll does not replace another one: a zoom followed by a
        // scroll is kept as a zoom.
        if (kind != 0 && m_namedKind != 0)
            m_heldKind = m_namedKind;
        else if (kind != 0 && (kind != CVxAVPageViewHistory::kScroll || m_heldKind == 0))
            m_heldKind = kind;
        return;
    }
    StoreView(kind);
}

// Scrolling.

ASInt32 CVxAVPageView::PageBefore(ASInt32 current) const
{
    // Moves back by two pages except in mode 1, and by one from page 1. From page 5 this gives 3,
    // or 4 in mode 1; from page 0 it gives -1, which the caller takes as no page.
    return m_layoutMode != 1 && current >= 2 ? current - 2 : current - 1;
}

ASInt32 CVxAVPageView::PageAfter(ASInt32 current) const
{
    // Mode 2 moves by two only while that stays inside the document: of 10 pages, 7 leads to 9 and
    // so does 8. The modes with two side by side may return an index behind the last page, and the
    // caller then stays.
    const bool byPairs = m_layoutMode != 1 && (m_layoutMode >= 3 || current + 1 < PageRecordCount() - 1);
    return byPairs ? current + 2 : current + 1;
}

void CVxAVPageView::ScrollVertical(ASInt32 code, ASInt32 amount)
{
    // The desktop setting is read for wheel codes only; line and page steps do not use it.
    ScrollVertical(code, amount, code == kWheelUp || code == kWheelDown ? WheelLines() : 0);
}

void CVxAVPageView::ScrollVertical(ASInt32 code, ASInt32 amount, ASInt32 wheelLines)
{
    if (m_painter->DeferWhileDrawing([=, this] { ScrollVertical(code, amount, wheelLines); })) return;
    // A page turned on the way is part of the scroll: the history keeps one scroll.
    StoreOnceAfter([&] { ScrollVerticalStep(code, amount, wheelLines); }, CVxAVPageViewHistory::kScroll);
}

// Works out the new position and leaves the moving to Scrolled. The amount is the thumb's position
// for thumb codes and the step for the line and wheel codes, where 0 stands for kLineStep. At an
// end of the range a step turns the page instead.
void CVxAVPageView::ScrollVerticalStep(ASInt32 code, ASInt32 amount, ASInt32 wheelLines)
{
    HideTooltip();
    const wxPoint start = m_scrollState.GetPos();
    ASInt32 x = start.x, y = start.y;
    const ASInt32 count = PageRecordCount(), current = m_currentPageByPosition;
    const ASInt32 clientHeight = GetClientSize().y;
    const ASInt32 lower = m_scrollState.GetLowerLimit().y, upper = m_scrollState.GetUpperLimit().y;
    ASInt32 step = amount != 0 ? amount : kLineStep;
    // A notch moves by the step times the desktop's lines: with 3 lines, three steps. A negative
    // setting changes the code to a page code, where the step is no longer used.
    if (code == kWheelUp || code == kWheelDown) {
        step *= wheelLines;
        if (wheelLines < 0) code = code == kWheelUp ? kPageUp : kPageDown;
    }
    const auto turnBack = [&] {
        const ASInt32 page = PageBefore(current);
        if (page < 0) return;
        // Shown at once from its end: its top never shows.
        GoToPage(page, kRedrawLater);
        ScrollTo(x, GetPageData(page, true)->deviceHeight + 4, kRedrawNow);
    };
    const auto turnForward = [&] {
        const ASInt32 page = PageAfter(current);
        if (page >= count) return;
        GoToPage(page, kRedrawNow);
        // GoToPage went to the page's left edge; in mode 1 the horizontal position the user had is
        // taken up again at the new page's top.
        if (m_layoutMode == 1) ScrollTo(x, 0, kRedrawNow);
    };
    switch (code) {
    case kLineUp:
    case kWheelUp:
        // The page turns only if the view already stands at the limit. A step that would pass it
        // first scrolls, and the next one turns.
        if (y <= lower)
            turnBack();
        else
            y -= step;
        break;
    case kPageUp:
        if (lower < y)
            y -= clientHeight;
        else
            turnBack();
        break;
    case kLineDown:
    case kWheelDown:
        if (y >= upper)
            turnForward();
        else
            y += step;
        break;
    case kPageDown:
        if (y < upper)
            y += clientHeight;
        else
            turnForward();
        break;
    case kThumbPosition:
        // In layouts that show one page or pair at a time, the page is chosen when the thumb is
        // let go. The point looked up is the middle of the window as it would stand at the thumb's
        // position; if it hits the page already shown, the view just scrolls.
        if (m_layoutMode == 1 || m_layoutMode == 5 || m_layoutMode == 6) {
            const ASInt32 page = GetDestPageByPosition((GetClientSize().x - kScrollBarSize) / 2 + x, clientHeight / 2 + amount);
            if (page == current)
                y = amount;
            else
                GoToPage(page, kRedrawNow);
        }
        break;
    case kThumbTrack:
        // Where the pages run on, or there is a single page, the view follows the thumb. The other
        // layouts wait for the release, which would otherwise turn through each page on the way.
        if (count == 1 || (m_layoutMode >= 2 && m_layoutMode <= 4)) y = amount;
        break;
    case kTop: GoToPage(0, kRedrawNow); break;
    case kBottom: GoToPage(count - 1, kRedrawNow); break;
    default: break;
    }
    // When a page was turned, x and y still equal the start, so this does not scroll the view back
    // from where the turn left it.
    if (wxPoint(x, y) != start) {
        CVxAVPageViewInput::LogScroll(0, y >= start.y ? 1 : -1, "CVxAVPageView::ScrollVertical");
        Scrolled(wxPoint(x, y));
    }
    UpdateVisiblePages();
}

void CVxAVPageView::OnHScroll(ASInt32 code, ASInt32 position)
{
    if (m_painter->DeferWhileDrawing([=, this] { OnHScroll(code, position); })) return;
    // A page turned on the way is part of the scroll: the history keeps one scroll.
    StoreOnceAfter([&] { ScrollHorizontalStep(code, position); }, CVxAVPageViewHistory::kScroll);
}

// As the vertical step, with one difference: a line step without a position turns the page when
// there is no horizontal bar and the view stands at the range's end.
void CVxAVPageView::ScrollHorizontalStep(ASInt32 code, ASInt32 position)
{
    HideTooltip();
    const wxPoint start = m_scrollState.GetPos();
    ASInt32 x = start.x;
    const ASInt32 count = PageRecordCount(), current = m_currentPageByPosition, mode = m_layoutMode;
    const bool twoUp = mode >= 3 && mode <= 6, coverPage = mode == 4 || mode == 6;
    const ASInt32 step = position != 0 ? position : kLineStep;
    const ASInt32 clientWidth = GetClientSize().x;
    switch (code) {
    case kLineUp:
        if (x > 0) {
            x -= step;
        } else if (position == 0 && !m_horizontalBarShown) {
            const ASInt32 page = std::max(twoUp ? current - 2 : current - 1, 0);
            if (page != current) GoToPage(page, kRedrawNow);
        }
        break;
    case kLineDown:
        if (x < m_scrollState.GetUpperLimit().x) {
            x += step;
        } else if (position == 0 && !m_horizontalBarShown) {
            ASInt32 page = current + 1;
            // With a cover page the first pair starts at 1. Further on the step is two pages, and
            // near the end it stops at the last row: with a cover and 11 pages, 9 and 10 are the
            // last pair, so from 9 the result is 9 and nothing moves.
            if (twoUp && current == 0 && coverPage)
                page = 1;
            else if (twoUp)
                page = current < count - 2 ? current + 2 : (count % 2 == 0 || !coverPage ? count - 1 : count - 2);
            page = std::min(page, count - 1);
            if (page != current) GoToPage(page, kRedrawNow);
        }
        break;
    case kPageUp: x -= clientWidth; break;
    case kPageDown: x += clientWidth; break;
    case kThumbTrack: x = position; break;
    case kTop: x = 0; break;
    case kBottom: x = clientWidth + m_scrollState.GetMaximum().x; break;
    default: break;
    }
    if (x != start.x) {
        CVxAVPageViewInput::LogScroll(x > start.x ? 1 : -1, 0, "CVxAVPageView::OnHScroll");
        Scrolled(wxPoint(x, start.y));
    }
    UpdateVisiblePages();
}

// Common end of both scroll steps: the position is taken, the pages found and announced, and the
// view painted at once, so a held key or a dragged thumb shows each step.
void CVxAVPageView::Scrolled(const wxPoint& wanted)
{
    if (wanted != m_scrollState.GetPos()) m_scrollState.ScrollTo(wanted.x, wanted.y);
    UpdateVisiblePages();
    BroadcastChanged(kChangedScrolled);
    m_painter->InvalidateView();
    PumpPaintMessages();
}

void CVxAVPageView::OnScrollBar(wxScrollEvent& event)
{
    const ASInt32 code = CodeOf(event.GetEventType());
    const ASInt32 position = IsThumb(code) ? event.GetPosition() : 0;
    if (event.GetEventObject() == m_horizontalBar) {
        // A vertical bar event within the wheel guard's time is dropped, so it does not scroll on
        // top of the wheel. The horizontal bar has no such guard.
        OnHScroll(code, position);
    } else if (!m_timers.IsRunning(kWheelTimer)) {
        ScrollVertical(code, position);
    }
    // The bar shows the position the view took, except while its thumb is dragged.
    if (code != kThumbTrack) {
        m_horizontalBar->SetPos(m_scrollState.GetPos().x);
        m_verticalBar->SetPos(m_scrollState.GetPos().y);
    }
}

void CVxAVPageView::StartWheelGuard()
{
    m_timers.Set(kWheelTimer, kWheelGuardMs);
}

bool CVxAVPageView::IsWheelGuardRunning() const
{
    return m_timers.IsRunning(kWheelTimer);
}

void CVxAVPageView::ShowTooltip(ASInt32 x, ASInt32 y, const unsigned char* title, const unsigned char* body)
{
    // Made when first needed and kept for later tips; as a child it goes with the view.
    if (!m_tooltip) m_tooltip = new CVxAVPageViewTooltip(this);
    m_tooltip->Hide();
    m_tooltip->SetSize(x, y, 100, 100);
    m_tooltip->Raise();
    const CPDF2CT titleText(title, -1), bodyText(body, -1);
    // A text without a converted form is shown as empty rather than passed on as a null pointer.
    m_tooltip->SetText(titleText.Get() ? titleText.Get() : L"", bodyText.Get() ? bodyText.Get() : L"");
    // The tip is filled and placed while hidden; OnTimer shows it when the delay has passed.
    m_timers.Set(kTooltipTimer, kTooltipDelayMs);
}

void CVxAVPageView::HideTooltip()
{
    if (m_tooltip) m_tooltip->Hide();
    // Without this, a tip still waiting for its delay would appear after it had been called off.
    m_timers.Kill(kTooltipTimer);
}

// Each open view registers this, and each call acts on the front view or on all documents, not on
// the view it was registered for. It therefore has to be harmless when run several times for one
// change.
void CVxAVPageView::OnPreferenceChanged(const char* cabinet, const char* key, void*)
{
    QZ_LOG_AND_GO_ON(kSource, "CVxAVPageView::OnPreferenceChanged", [&] {
        if (!cabinet || !key || std::strcmp(cabinet, kPreferencesCab) != 0) return;
        CVxAVPageView* front = Front();
        if (std::strcmp(key, "kPrefPageViewIgnoreLineWeights") == 0) {
            // Line weights are drawn into the kept renders of each document, so all of them drop
            // theirs; only the front one is painted at once, the rest when they are next shown.
            VX_ENTRY(gZevaDoriHFT, AVAppEnumDocs_Internal)(&DropCachedImageOfDoc, nullptr);
            if (front) {
                front->m_painter->InvalidateView();
                front->PumpPaintMessages();
            }
        } else if (std::strncmp(key, "kPrefGrid", 9) == 0 && front) {
            // A grid change draws the pages again in full, the grid over them.
            front->DropAllRenders();
            front->DropCachedImage();
        } else if (std::strcmp(key, kRenderCacheKey) == 0) {
            VX_ENTRY(gZevaDoriHFT, AVAppEnumDocs_Internal)(&ApplyRenderCacheBudget, nullptr);
        } else if (std::strcmp(key, "kPrefPageViewFacingPagesDefault") == 0 && front) {
            const Cab preferences = TheHostApplication().preferences.GetCab(kPreferencesCab);
            front->SetFacingLayout(VX_ENTRY(gASExtraHFT, ASExtra_CabGetInt)(preferences, key, 1));
        }
    });
}

// Working page and conversions.

PageData* CVxAVPageView::WorkingPage()
{
    // Reads the page if it is not held. The conversions, drawing calls and annotation calls go
    // through here, so what they mean by "device" depends on m_currentPage at that moment.
    return GetPageData(m_currentPage, true);
}

// Returns the previous working page so that a caller can put it back. An index out of range is
// raised as an error, not limited.
ASInt32 CVxAVPageView::SetPageNum(ASInt32 page)
{
    if (page < 0 || page >= PageRecordCount()) HostRaise(kVxErrBadParameter, kSource, __LINE__, "CVxAVPageView::SetPageNum");
    const ASInt32 previous = m_currentPage;
    m_currentPage = page;
    // While the painter draws, its context is placed on one page; it has to follow, or later
    // drawing would land at the old page's place.
    m_painter->PlaceDrawingDC();
    return previous;
}

void CVxAVPageView::DevicePointToPage(ASInt32 x, ASInt32 y, ASDoublePoint* point)
{
    // The point is given its default value before the page is looked up, so a caller gets a
    // defined result when there is none.
    RequireArgument(point, kSource, "CVxAVPageView::DevicePointToPage");
    *point = ASDoublePoint();
    if (const PageData* p = WorkingPage()) *point = PageSpace::Apply(p->deviceToPage, x, y);
}

void CVxAVPageView::DeviceRectToPage(const AVDevRect* rect, ASDoubleRect* out)
{
    RequireArgument(rect, kSource, "CVxAVPageView::DeviceRectToPage");
    RequireArgument(out, kSource, "CVxAVPageView::DeviceRectToPage");
    // Without a working page the output is left untouched, unlike with the point conversions.
    if (!WorkingPage()) return;
    ASDoublePoint a, b;
    DevicePointToPage(rect->left, rect->top, &a);
    // placeholder
    DevicePointToPage(rect->right, rect->bottom, &b);
    *out = {std::min(a.h, b.h), std::max(a.v, b.v), std::max(a.h, b.h), std::min(a.v, b.v)};
}

void CVxAVPageView::PointToDevice(const ASDoublePoint* point, ASInt32* x, ASInt32* y)
{
    RequireArgument(point, kSource, "CVxAVPageView::PointToDevice");
    RequireArgument(x, kSource, "CVxAVPageView::PointToDevice");
    RequireArgument(y, kSource, "CVxAVPageView::PointToDevice");
    const wxPoint device = DevicePoint(*point, PageSpace::ToDevice);
    *x = device.x;
    *y = device.y;
}

wxPoint CVxAVPageView::NearestDevicePoint(const ASDoublePoint& point) { return DevicePoint(point, PageSpace::Nearest); }

// Both public conversions end here and differ only in how they round. PointToDevice uses the usual
// rule; NearestDevicePoint is for points that must come back to the pixel they were taken from.
wxPoint CVxAVPageView::DevicePoint(const ASDoublePoint& point, ASInt32 (*round)(double))
{
    const PageData* p = WorkingPage();
    if (!p) return {};
    const ASDoublePoint device = PageSpace::Apply(p->pageToDevice, point.h, point.v);
    return {round(device.h), round(device.v)};
}

void CVxAVPageView::RectToDevice(const ASDoubleRect* rect, AVDevRect* out)
{
    RequireArgument(rect, kSource, "CVxAVPageView::RectToDevice");
    RequireArgument(out, kSource, "CVxAVPageView::RectToDevice");
    if (!WorkingPage()) return;
    // The corners are converted singly and then sorted, since a turned page swaps their roles. On
    // the device the y axis runs down, so the smaller value becomes the top.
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
    // Layout coordinates are the working page's device coordinates moved by the page's place: with
    // the page at (20, 900), device (5, 10) is (25, 910).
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

// Passes through whole pixels, so fractions of a pixel are lost and a round trip with InfoToPoint
// need not return the exact point.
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
    // The coordinates are handed over unchanged; the call merely makes sure that the working page
    // has been read. The other three window conversions do the same.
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
    // The visible part of the window in the working page's device coordinates. With a scroll of
    // (0, 1000), the page at (0, 900) and a client area of 800 by 600, it is left 0, top 100,
    // right 786 and bottom 700.
    const wxPoint offset = m_scrollState.GetPos() - wxPoint(p->x, p->y);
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
    if (!WorkingPage()) return;
    const wxPoint position = DevicePointAt(ScreenToClient(wxGetMousePosition()));
    *x = position.x;
    *y = position.y;
}

// Turns a point of the client area into the working page's device coordinates by adding the scroll
// and taking off the page's place; ClientRectOf goes the other way.
wxPoint CVxAVPageView::DevicePointAt(const wxPoint& client)
{
    const PageData* p = WorkingPage();
    return p ? client + m_scrollState.GetPos() - wxPoint(p->x, p->y) : wxPoint();
}

void CVxAVPageView::SnapPointEx(ASDoublePoint* point, ASInt16 type)
{
    RequireArgument(point, kSource, "CVxAVPageView::SnapPointEx");
    const PageGrid::Settings settings = PageGrid::ReadPreferences();
    const PageData* record = WorkingPage();
    // With snapping off or no page to measure from, the point stays as it came.
    if (!settings.snap || !record || !record->page) return;
    QZ_LOG_AND_GO_ON(kSource, "CVxAVPageView::SnapPointEx", [&] {
        ASDoubleRect cropBox{};
        VX_ENTRY(gPDModelHFT, PDModel_PageGetCropBox)(record->page, &cropBox);
        PageGrid::SnapPoint(settings, cropBox, point->h, point->v, type);
    });
}

void CVxAVPageView::SnapPoint(ASInt32* x, ASInt32* y, ASInt16 type)
{
    RequireArgument(x, kSource, "CVxAVPageView::SnapPoint");
    RequireArgument(y, kSource, "CVxAVPageView::SnapPoint");
    ASDoublePoint point{};
    // Snapping is done in page units, so that the grid is the same at each zoom; the device point
    // is converted there and back.
    DevicePointToPage(*x, *y, &point);
    // Through the table, so that a plug-in that replaced the rule snaps every drag too.
    VX_ENTRY(gZevaDoriHFT, AVPageViewSnapPointEx_Internal)(Handle(), &point, type);
    PointToDevice(&point, x, y);
}

void CVxAVPageView::SnapRect(ASInt32 x0, ASInt32 y0, ASInt32 x1, ASInt32 y1, const AVDevRect* start, AVDevRect* out,
                             ASInt16 anchor, const AVDevRect* bounds)
{
    // The start rectangle is copied before the result is written, so a caller may pass the same
    // rectangle for both. A drag from x 10 to 25 moves each side by 15 before snapping.
    RequireArgument(start, kSource, "CVxAVPageView::SnapRect");
    RequireArgument(out, kSource, "CVxAVPageView::SnapRect");
    // A failing snap (a plug-in may have replaced it) leaves the rectangle moved and unsnapped.
    const AVDevRect from = *start;
    *out = {from.left + x1 - x0, from.top + y1 - y0, from.right + x1 - x0, from.bottom + y1 - y0};
    QZ_LOG_AND_GO_ON(kSource, "CVxAVPageView::SnapRect", [&] {
        *out = PageGrid::SnapRect(PageGrid::ReadPreferences().snap, from, x1 - x0, y1 - y0, anchor, bounds,
                                  [this](ASInt32& x, ASInt32& y) { SnapPoint(&x, &y, 0); });
    });
}

void CVxAVPageView::SetPageNumFromMouse()
{
    SetPageNumAt(ScreenToClient(wxGetMousePosition()));
}

void CVxAVPageView::SetPageNumAt(const wxPoint& client)
{
    const wxPoint info = client + m_scrollState.GetPos();
    // Only the visible pages are searched. A point between pages hits none and leaves the working
    // page as it was. Unlike SetPageNum this does not move the painter's drawing context.
    for (ASInt32 index = std::max(m_firstVisiblePage, 0); index <= m_lastVisiblePage; ++index) {
        const PageData* page = GetPageData(index, false);
        if (!page) break;
        // wxRect built from two points includes both, hence the 1 taken off the right and bottom
        // edges.
        const wxRect frame(wxPoint(page->x + page->frame.left, page->y + page->frame.top),
                           wxPoint(page->x + page->frame.right - 1, page->y + page->frame.bottom - 1));
        if (frame.Contains(info)) {
            m_currentPage = index;
            return;
        }
    }
}

// Describes the present view: page, zoom and the page point at the window's top left. The caller
// owns the returned object; right and bottom keep their defaults.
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

void CVxAVPageView::UseDestInfo(const PageViewDestInfo* info)
{
    // The size field tells whether the caller was built with the same structure; another size is
    // refused before a further field is read.
    if (!info || info->size != sizeof(PageViewDestInfo))
        HostRaise(kVxErrBadParameter, kSource, __LINE__, "CVxAVPageView::UseDestInfo");
    if (m_pages.empty()) return;
    // Following a link or bookmark is one step back, however many steps showing it took.
    StoreOnceAfter([&] { ShowDestination(*info); }, CVxAVPageViewHistory::kDestination);
}

// Each fit type is a series of page, zoom and scroll steps without painting in between. SetPageNum
// is repeated because going to a page or zooming picks the current page by position, and the
// conversions need the destination's. An unknown fit type changes nothing.
void CVxAVPageView::ShowDestination(const PageViewDestInfo& info)
{
    const char* name = VX_ENTRY(gCoreHFT, Core_AtomToString)(info.fitType);
    const std::string fit = name ? name : "";
    constexpr double unspecified = PageViewDestInfo::kPageViewDestUnspecified;
    const ASInt32 last = PageRecordCount() - 1;
    // A negative page means the current one, and a page behind the end becomes the last.
    ASInt32 page = info.pageNum < 0 ? m_currentPageByPosition : std::min(info.pageNum, last);
    AVDevRect aperture{};
    GetAperture(&aperture);
    const ASDoubleRect rect{info.left, info.top, info.right, info.bottom};
    if (fit == "FitR") {
        GoToPage(page, kRedrawLater);
        const ASInt32 previous = SetPageNum(page);
        AVDevRect r{};
        RectToDevice(&rect, &r);
        const ASInt32 width = std::abs(r.right - r.left), height = std::abs(r.bottom - r.top);
        // A flat rectangle keeps the zoom.
        if (width > 0 && height > 0) {
            // The smaller ratio makes the whole rectangle fit. With an aperture of 600 by 800 and
            // a rectangle of 300 by 200 pixels the ratios are 2 and 4, so the zoom doubles.
            const double scale = std::min(static_cast<double>(aperture.bottom - aperture.top) / height,
                                          static_cast<double>(aperture.right - aperture.left) / width);
            ZoomTo(0, std::clamp(m_zoom * scale, PageLayout::kSmallestZoom, PageLayout::kLargestZoom), kRedrawLater);
        }
        SetPageNum(page);
        // Converted again, since the zoom has changed the matrix and the first result is in old
        // pixels.
        RectToDevice(&rect, &r);
        ScrollTo(std::min(r.left, r.right), std::min(r.top, r.bottom), kRedrawLater);
        SetPageNum(previous);
    } else if (fit == "Fit" || fit == "FitB") {
        ZoomTo(1, m_zoom, kRedrawLater);
        GoToPage(page, kRedrawLater);
    } else if (fit == "FitH" || fit == "FitBH") {
        QZ_LOG_AND_GO_ON(kSource, "CVxAVPageView::UseDestInfo", ([&] {
            ZoomTo(2, m_zoom, kRedrawLater);
            if (page != m_currentPageByPosition) GoToPage(page, kRedrawLater);
            // Without a top the page and zoom are all the destination asks for.
            if (info.top == unspecified) return;
            SetPageNum(page);
            // Only the y result is used; the first coordinate is a filler.
            const ASDoublePoint point{info.top, info.top};
            ASInt32 x = 0, y = 0;
            PointToDevice(&point, &x, &y);
            if (y < 1) y = GetPageData(page, true)->frame.top;
            ScrollTo(0, y, kRedrawLater);
        }));
    } else if (fit == "FitV" || fit == "FitBV") {
        ZoomTo(3, m_zoom, kRedrawLater);
        SetPageNum(page);
        GoToPage(page, kRedrawLater);
        AVDevRect r{};
        RectToDevice(&rect, &r);
        ScrollTo(std::min(r.left, r.right), 0, kRedrawLater);
    } else if (fit == "XYZ") {
        GoToPage(page, kRedrawLater);
        const ASInt32 previous = SetPageNum(page);
        // A zoom of 0 means that the present zoom stays, as PDF destinations define it.
        if (info.zoom != 0) ZoomTo(0, info.zoom, kRedrawLater);
        SetPageNum(page);
        // A corner left of or above the page comes back to the pixel it was stored from.
        const wxPoint corner = NearestDevicePoint({info.left, info.top});
        ASInt32 x = corner.x, y = corner.y;
        if (info.left == unspecified || info.left == 0) x = -kDestinationMargin;
        if (info.top == unspecified || info.top == 0) y = -kDestinationMargin;
        // Does not let the view start above the page's frame, which also cancels the margin where
        // the frame begins lower.
        if (const PageData* record = GetPageData(page, true)) y = std::max(y, record->frame.top);
        ScrollTo(x, y, kRedrawLater);
        if (previous >= 0) SetPageNum(previous);
    }
}

void CVxAVPageView::UseThisDestination(CosObj destination, double zoom)
{
    const PDDoc pdDoc = m_document.GetPDDoc();
    const PDViewDestination dest = VX_ENTRY(gPDModelHFT, PDModel_DocFindNamedDest)(pdDoc, destination);
    if (dest.id == 0 || VX_ENTRY(gPDModelHFT, PDModel_ViewDestGetPageNumber)(dest, pdDoc) == 0) return;
    PageViewDestInfo info;
    ASDoubleRect rect{};
    VX_ENTRY(gPDModelHFT, PDModel_ViewDestGetAttrs)(dest, &info.pageNum, &info.fitType, &rect, nullptr);
    info.left = rect.left, info.top = rect.top, info.right = rect.right, info.bottom = rect.bottom;
    // The zoom comes from the caller and not from the destination; the other values are the
    // destination's own.
    info.zoom = zoom;
    UseDestInfo(&info);
}

ASInt32 CVxAVPageView::GetFormDrawMatrix(const ASDoubleMatrix* formMatrix, ASDoubleMatrix* result)
{
    RequireArgument(formMatrix, kSource, "CVxAVPageView::GetFormDrawMatrix");
    RequireArgument(result, kSource, "CVxAVPageView::GetFormDrawMatrix");
    const PageData* p = WorkingPage();
    // The view keeps its rotation in quarter turns, while this call takes degrees.
    return VX_ENTRY(gPDModelHFT, PDModel_PageGetFormMatrix)(p ? p->page : nullptr, formMatrix, result,
                                                            static_cast<ASUns16>(m_rotation * 90));
}

// Gives the matrix that turns an appearance back upright for an annotation that must not turn with
// the page. It stays the identity for other annotations, for an object that is not a stream,
// without a page and when the page is not turned.
void CVxAVPageView::AppearanceGetAVMatrix(ASInt32 flags, CosObj appearance, const ASDoubleRect*,
                                          ASDoubleMatrix* matrix)
{
    RequireArgument(matrix, kSource, "CVxAVPageView::AppearanceGetAVMatrix");
    ASDoubleMatrix m;
    QZ_LOG_AND_GO_ON(kSource, "CVxAVPageView::AppearanceGetAVMatrix", ([&] {
        VX_ENTRY(gASHFT, AS_MatrixSetIdentity)(&m);
        const PageData* p = WorkingPage();
        if (VX_ENTRY(gCOSHFT, COS_ObjGetType)(appearance) != kQzCosStream || !p) return;
        // The page's own turn and the view's are added and brought below 360: 270 and two quarter
        // turns make 450, so 90.
        ASInt32 turn = VX_ENTRY(gPDModelHFT, PDModel_PageGetRotate)(p->page) + 90 * m_rotation;
        while (turn > 359) turn -= 360;
        const CosObj box =
            VX_ENTRY(gCOSHFT, COS_DictGet)(appearance, QzAtom("BBox"));
        double corner[4];
        for (ASInt32 i = 0; i < 4; ++i)
            corner[i] = VX_ENTRY(gCOSHFT, COS_RealValue)(VX_ENTRY(gCOSHFT, COS_ArrayGet)(box, i));
        const double w = std::abs(corner[2] - corner[0]), h = std::abs(corner[3] - corner[1]);
        if (!(flags & kAnnotNoRotate)) return;
        const auto divide = [](double a, double b) { return VX_ENTRY(gASHFT, AS_RealDivide)(a, b); };
        // The translation acts on the scaled box, whose width and height have traded places.
        if (turn == 90) {
            // For a quarter turn the box is also stretched to fill the swapped sides. A box 100
            // wide and 20 high is scaled by 0.2 across and 5 up. A half turn needs no scaling, as
            // the sides keep their lengths.
            VX_ENTRY(gASHFT, AS_MatrixTranslate)(&m, &m, 0, -w);
            VX_ENTRY(gASHFT, AS_MatrixScale)(&m, &m, divide(h, w), divide(w, h));
            VX_ENTRY(gASHFT, AS_MatrixRotate)(&m, &m, 90);
        } else if (turn == 180) {
            VX_ENTRY(gASHFT, AS_MatrixTranslate)(&m, &m, -w, -h);
            VX_ENTRY(gASHFT, AS_MatrixRotate)(&m, &m, 180);
        } else if (turn == 270) {
            VX_ENTRY(gASHFT, AS_MatrixTranslate)(&m, &m, -h, 0);
            VX_ENTRY(gASHFT, AS_MatrixScale)(&m, &m, divide(h, w), divide(w, h));
            VX_ENTRY(gASHFT, AS_MatrixRotate)(&m, &m, 270);
        }
    }));
    *matrix = m;
}

// Painting.

void CVxAVPageView::DropCachedImage()
{
    m_painter->DropCachedImage();
}

void CVxAVPageView::ScheduleRedraw()
{
    m_painter->ScheduleRedraw();
}

void CVxAVPageView::RenderBuffer(cairo_t* cr, const wxRect& area)
{
    m_painter->RenderBuffer(cr, area);
}

bool CVxAVPageView::IsUpToDate() const
{
    return m_painter->IsUpToDate();
}

void CVxAVPageView::PumpPaintMessages()
{
    m_painter->PumpPaintMessages();
}

void CVxAVPageView::AddPendingInvalidation(const wxRect& info)
{
    m_painter->AddPendingInvalidation(info);
}

void CVxAVPageView::FlushPendingInvalidations()
{
    m_painter->FlushPendingInvalidations();
}

bool CVxAVPageView::IsDrawing() const
{
    return m_painter->IsDrawing();
}

bool CVxAVPageView::IsDrawingCancelled() const
{
    return m_painter->IsDrawingCancelled();
}

const PageRenderCache& CVxAVPageView::RenderCache() const
{
    return m_painter->RenderCache();
}

void CVxAVPageView::SetRenderCacheBudget(std::size_t bytes)
{
    m_painter->SetRenderCacheBudget(bytes);
}

void CVxAVPageView::DropAllRenders()
{
    m_painter->DropAllRenders();
}

AVMachinePort CVxAVPageView::AcquireMachinePort()
{
    return m_painter->AcquireMachinePort();
}

void CVxAVPageView::ReleaseMachinePort(AVMachinePort port)
{
    m_painter->ReleaseMachinePort(port);
}

void CVxAVPageView::OnTimer(std::uintptr_t id)
{
    // Stopped first, so each timer fires once per Set. Sweep scrolling goes on because its handler
    // below arms the timer again.
    m_timers.Kill(id);
    // While the painter draws, the tick is dropped and the view is not invalidated under it.
    if (id == kRedrawTimer && !m_painter->IsDrawing()) m_painter->InvalidateView();
    if (id == kTooltipTimer && m_tooltip) m_tooltip->Show();
    if (id == kSettleTimer) {
        // What the resize moved around the view is painted in its new place before pages render.
        if (wxWindow* top = wxGetTopLevelParent(this)) top->Update();
        // Gets the idle handlers to run even if no further event arrives after the resize.
        wxWakeUpIdle();
    }
    if (id == kSweepScrollTimer) ArmSweepScrolling();
}

void CVxAVPageView::PumpInput()
{
    vx::fw::MessagePump::PumpWindow(this);
}

void CVxAVPageView::ShowPartialImage()
{
    // The core writes the buffer's pixels directly while it draws.
    cairo_t* cr = CreateContext();
    // cairo may hold its own idea of the surface's content; after writes that went past it, it has
    // to be told before the next use.
    cairo_surface_mark_dirty(cairo_get_target(cr));
    cairo_destroy(cr);
    FlushAll();
}

// Drawing primitives.

wxRect CVxAVPageView::ClientRectOf(const AVDevRect& rect)
{
    const PageData* page = WorkingPage();
    // While a page is being drawn, the scroll position the drawing started with counts, even if
    // the view has been scrolled since.
    const wxPoint scroll = m_painter->DrawingDC() ? m_painter->DrawingScroll() : m_scrollState.GetPos();
    const wxPoint origin = page ? wxPoint(page->x, page->y) - scroll : wxPoint();
    // Both corners belong to the rectangle, so a left of 10 and a right of 20 give a width of 11.
    return wxRect(wxPoint(rect.left, rect.top) + origin, wxPoint(rect.right, rect.bottom) + origin);
}

// Within a paint the drawing goes to the painter's own context, which belongs to the painter and
// is shown by it. Outside a paint the context acquired here is destroyed and the buffer brought to
// the screen at once.
void CVxAVPageView::DrawOnPort(const std::function<void(cairo_t*)>& draw)
{
    if (!WorkingPage()) return;
    cairo_t* dc = m_painter->AcquireDrawingDC();
    draw(dc);
    if (dc == m_painter->DrawingDC()) return;
    cairo_destroy(dc);
    FlushAll();
}

void CVxAVPageView::OnBuffer(const wxRect& area, const std::function<void(const wxRect&)>& act)
{
    // Without a page there is no origin to draw from, so nothing happens. Acts done during a paint
    // are not flushed, as the paint shows them itself.
    if (!WorkingPage()) return;
    // Taken for what it draws first: the act lands on a picture that is up to date.
    cairo_t* dc = m_painter->AcquireDrawingDC();
    if (dc != m_painter->DrawingDC()) cairo_destroy(dc);
    act(area);
    if (!m_painter->DrawingDC()) Flush(area);
}

void CVxAVPageView::SetColor(const AVColorValue* color)
{
    RequireArgument(color, kSource, "CVxAVPageView::SetColor");
    m_color = *color;
}

void CVxAVPageView::DrawRect(const AVDevRect* rect)
{
    RequireArgument(rect, kSource, "CVxAVPageView::DrawRect");
    DrawOnPort([&](cairo_t* dc) { PageViewPrimitives::FillRect(dc, *rect, CVxAVUtils::ColorToColorRef(m_color)); });
}

void CVxAVPageView::DrawRectOutline(const AVDevRect* rect, ASInt32 width, const double* dashes, ASInt32 count)
{
    RequireArgument(rect, kSource, "CVxAVPageView::DrawRectOutline");
    DrawOnPort([&](cairo_t* dc) {
        PageViewPrimitives::StrokeOutline(dc, *rect, width, dashes, count, CVxAVUtils::ColorToColorRef(m_color));
    });
}

void CVxAVPageView::DrawRectOutlineWithHandles(const AVDevRect* rect, bool middle, bool thin, const double* dashes,
                                               ASInt32 count)
{
    RequireArgument(rect, kSource, "CVxAVPageView::DrawRectOutlineWithHandles");
    DrawOnPort([&](cairo_t* dc) {
        PageViewPrimitives::OutlineWithHandles(dc, *rect, middle, thin, dashes, count,
                                               CVxAVUtils::ColorToColorRef(m_color));
    });
}

void CVxAVPageView::DrawPolygon(const ASInt32* x, const ASInt32* y, ASInt32 count, bool outline)
{
    RequireArgument(x, kSource, "CVxAVPageView::DrawPolygon");
    RequireArgument(y, kSource, "CVxAVPageView::DrawPolygon");
    // Checked before the points are gathered, so the drawing code is not handed an empty polygon.
    if (count <= 0) VX_ENTRY(gCoreHFT, Core_RaiseError)(kVxErrBadParameter, kSource, __LINE__, "CVxAVPageView::DrawPolygon");
    std::vector<wxPoint> points;
    for (ASInt32 i = 0; i < count; ++i) points.emplace_back(x[i], y[i]);
    DrawOnPort([&](cairo_t* dc) {
        PageViewPrimitives::Polygon(dc, points, outline, CVxAVUtils::ColorToColorRef(m_color));
    });
}

void CVxAVPageView::GhostRectOutline(const AVDevRect* rect, const AVDevRect* previous)
{
    // Either rectangle may be missing: no previous one at the start of a drag, no new one at its
    // end. Without both there is nothing to do, which counts as an error.
    if (!rect && !previous)
        VX_ENTRY(gCoreHFT, Core_RaiseError)(kVxErrBadParameter, kSource, __LINE__, "CVxAVPageView::GhostRectOutline");
    std::optional<wxRect> now, before;
    if (rect) now = ClientRectOf(*rect);
    if (previous) before = ClientRectOf(*previous);
    wxRect area = now ? *now : *before;
    // The flushed area covers both frames, or parts of the old one would stay on the screen.
    if (now && before) area.Union(*before);
    OnBuffer(area, [&](const wxRect&) {
        MoveDragFrame(now ? &*now : nullptr, now ? 1 : 0, before ? &*before : nullptr, before ? 1 : 0);
    });
}

void CVxAVPageView::InvertRect(const AVDevRect* rect)
{
    RequireArgument(rect, kSource, "CVxAVPageView::InvertRect");
    OnBuffer(ClientRectOf(*rect), [this](const wxRect& area) { BufferedCanvas::InvertRect(area); });
}

void CVxAVPageView::InvertRectOutline(const AVDevRect* rect)
{
    RequireArgument(rect, kSource, "CVxAVPageView::InvertRectOutline");
    OnBuffer(ClientRectOf(*rect), [this](const wxRect& area) { BufferedCanvas::InvertRectOutline(area); });
}

void CVxAVPageView::InvertQuad(const ASInt32* quad)
{
    RequireArgument(quad, kSource, "CVxAVPageView::InvertQuad");
    const wxRect origin = ClientRectOf(AVDevRect{});
    std::vector<wxPoint> points;
    // A quad lists its corners row by row, so the last two are swapped to walk around the outline;
    // taken in the given order, the sides would cross.
    for (int corner : {0, 1, 3, 2}) points.push_back(wxPoint(quad[2 * corner], quad[2 * corner + 1]) + origin.GetPosition());
    wxRect area(points[0], points[0]);
    for (const wxPoint& point : points) area.Union(wxRect(point, point));
    OnBuffer(area, [&](const wxRect&) { InvertPolygon(points); });
}

void CVxAVPageView::InsetRect(const AVDevRect* rect, bool down)
{
    RequireArgument(rect, kSource, "CVxAVPageView::InsetRect");
    // One pixel is left out on each side, so a border drawn around the area does not move with its
    // content. The content moves 2 pixels right and down when pressed, and back when released.
    const wxRect area = ClientRectOf(AVDevRect{rect->left + 1, rect->top + 1, rect->right - 1, rect->bottom - 1});
    const int shift = down ? 2 : -2;
    OnBuffer(area, [&](const wxRect& inside) { ShiftRect(inside, shift, shift); });
}

void CVxAVPageView::InvalidateRect(const AVDevRect* rect)
{
    // A null rectangle stands for the part of the page now visible. The area is kept in layout
    // coordinates, so it still names the same place if the view scrolls before it is flushed.
    AVDevRect area{};
    if (rect)
        area = *rect;
    else
        GetAperture(&area);
    const PageData* page = WorkingPage();
    if (!page) return;
    AddPendingInvalidation(
        wxRect(wxPoint(area.left + page->x, area.top + page->y), wxPoint(area.right + page->x, area.bottom + page->y)));
}

void CVxAVPageView::InvalidateRectOutline(const AVDevRect* rect, ASInt32 width)
{
    RequireArgument(rect, kSource, "CVxAVPageView::InvalidateRectOutline");
    for (const AVDevRect& strip : PageViewPrimitives::OutlineStrips(*rect, width)) InvalidateRect(&strip);
}

void CVxAVPageView::InvalidateRectOutlineWithHandles(const AVDevRect* rect, ASInt32 width, bool middle)
{
    RequireArgument(rect, kSource, "CVxAVPageView::InvalidateRectOutlineWithHandles");
    for (const AVDevRect& handle : PageViewPrimitives::Handles(*rect, middle)) InvalidateRect(&handle);
    InvalidateRectOutline(rect, width);
}

void CVxAVPageView::InvalidateRgn(const AVDevRegion* region)
{
    RequireArgument(region, kSource, "CVxAVPageView::InvalidateRgn");
    if (!WorkingPage()) return;
    for (ASInt32 i = 0; i < region->count && region->rects; ++i) InvalidateBuffer(ClientRectOf(region->rects[i]));
    // Painted at once, unlike InvalidateRect, which collects areas until they are flushed.
    Update();
}

AVMenuItem CVxAVPageView::DoPopupMenu(AVMenu menu, ASInt32 x, ASInt32 y)
{
    auto* shown = CVxAVMenuBase::FromHandle(RequireArgument(menu, kSource, "CVxAVPageView::DoPopupMenu"));
    // Without a laid-out page the point has no place on the screen, so no menu is shown. Null is
    // also the answer when the user picks nothing.
    if (m_currentPageByPosition < 0 || !WorkingPage()) return nullptr;
    const wxPoint at = ClientToScreen(ClientRectOf(AVDevRect{x, y, x, y}).GetPosition());
    CVxAVMenuItemBase* chosen = shown->DisplayPopUp(at.x, at.y);
    return chosen ? chosen->Handle() : nullptr;
}

// Tracking loops.

void CVxAVPageView::DragRect(ASInt32 x, ASInt32 y, const AVDevRect* start, AVDevRect* result, ASInt16 type,
                             const AVDevRect* bounds, DragCallback callback, void* clientData)
{
    m_tracker->DragRect(x, y, start, result, type, bounds, callback, clientData);
}

void CVxAVPageView::DragRectEx(const AVDevRect* start, AVDevRect* result, ASInt16 type, const AVDevRect* bounds,
                               DragCallback callback)
{
    m_tracker->DragRectEx(start, result, type, bounds, callback);
}

void CVxAVPageView::DragOutNewRect(ASInt32 x, ASInt32 y, AVDevRect* result)
{
    m_tracker->DragOutNewRect(x, y, result);
}

PDText CVxAVPageView::TrackText(ASInt32 x, ASInt32 y)
{
    return m_tracker->TrackText(x, y);
}

bool CVxAVPageView::DragRects(AVDevRect* rects, ASInt32 count, const AVDevRect* bounds)
{
    return m_tracker->DragRects(rects, count, bounds);
}

void CVxAVPageView::ArmSweepScrolling()
{
    m_tracker->ArmSweepScrolling();
}

bool CVxAVPageView::IsDragInProgress() const
{
    return m_tracker->IsDragInProgress();
}

void CVxAVPageView::SetDragInProgress(bool dragging)
{
    m_tracker->SetDragInProgress(dragging);
}

// Annotations and the grid.

namespace {

Atom AtomOf(const char* name)
{
    return VX_ENTRY(gCoreHFT, Core_AtomFromString)(name);
}

AVAnnotHandler HandlerOf(PDAnnot annot)
{
    return VX_ENTRY(gZevaDoriHFT, AVAppGetAnnotHandlerByType_Internal)(VX_ENTRY(gPDModelHFT, PDModel_AnnotGetSubtype)(annot));
}

ASInt32 CategoryOf(PDAnnot annot)
{
    return AnnotDrawCache::CategoryOf(VX_ENTRY(gCoreHFT, Core_AtomToString)(VX_ENTRY(gPDModelHFT, PDModel_AnnotGetSubtype)(annot)));
}

bool Intersect(const AVDevRect& a, const AVDevRect& b)
{
    // Strict comparisons: rectangles that merely touch at an edge do not intersect.
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The normal appearance to draw: for a widget, its state's ("AS", else "DV", else "Off").
CosObj NormalAppearance(PDAnnot annot)
{
    const CosObj dict = VX_ENTRY(gPDModelHFT, PDModel_AnnotGetCosObj)(annot);
    const CosObj ap = VX_ENTRY(gCOSHFT, COS_DictGet)(dict, AtomOf("AP"));
    // An annotation without an appearance dictionary gives a null object, and the callers draw
    // nothing for it because it is not a stream.
    if (VX_ENTRY(gCOSHFT, COS_ObjGetType)(ap) != kQzCosDict) return VX_ENTRY(gCOSHFT, COS_NewNull)();
    CosObj normal = VX_ENTRY(gCOSHFT, COS_DictGet)(ap, AtomOf("N"));
    if (VX_ENTRY(gCOSHFT, COS_ObjGetType)(normal) == kQzCosDict &&
        VX_ENTRY(gPDModelHFT, PDModel_AnnotGetSubtype)(annot) == AtomOf("Widget")) {
        Atom state = AtomOf("Off");
        // "AS" comes last so that it overrides "DV"; an entry that is not a name is passed over.
        // With neither, "Off" remains.
        for (const char* key : {"DV", "AS"}) {
            const CosObj value = VX_ENTRY(gCOSHFT, COS_DictGet)(dict, AtomOf(key));
            if (VX_ENTRY(gCOSHFT, COS_ObjGetType)(value) == kQzCosName) state = VX_ENTRY(gCOSHFT, COS_NameValue)(value);
        }
        normal = VX_ENTRY(gCOSHFT, COS_DictGet)(normal, state);
    }
    return normal;
}

ASDoubleRect TransformedBox(const ASDoubleMatrix& m, const ASDoubleRect& box)
{
    ASDoubleRect out{};
    VX_ENTRY(gASHFT, AS_MatrixTransformRect)(&m, &box, &out);
    // Sorted again, because a matrix that turns or mirrors swaps the sides. In page coordinates
    // the top is the larger value.
    return {std::min(out.left, out.right), std::max(out.top, out.bottom), std::max(out.left, out.right),
            std::min(out.top, out.bottom)};
}

// A form's BBox (normalised) and Matrix (identity when absent).
void FormBoxAndMatrix(CosObj form, ASDoubleRect& box, ASDoubleMatrix& matrix)
{
    const CosObj bbox = VX_ENTRY(gCOSHFT, COS_DictGet)(form, AtomOf("BBox"));
    double corner[4] = {};
    for (ASInt32 i = 0; i < 4; ++i) corner[i] = VX_ENTRY(gCOSHFT, COS_RealValue)(VX_ENTRY(gCOSHFT, COS_ArrayGet)(bbox, i));
    box = {std::min(corner[0], corner[2]), std::max(corner[1], corner[3]), std::max(corner[0], corner[2]),
           std::min(corner[1], corner[3])};
    VX_ENTRY(gASHFT, AS_MatrixSetIdentity)(&matrix);
    const CosObj m = VX_ENTRY(gCOSHFT, COS_DictGet)(form, AtomOf("Matrix"));
    // The identity set above stands when the form has no matrix.
    if (VX_ENTRY(gCOSHFT, COS_ObjGetType)(m) != kQzCosArray) return;
    double v[6] = {};
    for (ASInt32 i = 0; i < 6; ++i) v[i] = VX_ENTRY(gCOSHFT, COS_RealValue)(VX_ENTRY(gCOSHFT, COS_ArrayGet)(m, i));
    matrix = {v[0], v[1], v[2], v[3], v[4], v[5]};
}

// The rectangle's corner that the form's lower-left corner is turned to; none for a turn that is
// not a quarter.
std::optional<wxPoint> FormOriginCorner(const AVDevRect& rect, ASInt32 turn)
{
    switch (turn) {
    case 0: return wxPoint(rect.left, rect.bottom);
    case 90: return wxPoint(rect.left, rect.top);
    case 180: return wxPoint(rect.right, rect.top);
    case 270: return wxPoint(rect.right, rect.bottom);
    default: return std::nullopt;
    }
}

// Carries the question and the answer through the enumeration's untyped client data.
struct HitRecord {
    ASInt32 x, y;
    PDAnnot found;
    Atom type;
    // What the search returns for an annotation of another type: non-zero goes on to the next one,
    // zero ends the search there.
    ASBool otherTypeValue;
};

}  // namespace

// Built when a page's annotations are first needed and kept in its record until the page is
// released. After that OnAnnotAdded and OnAnnotRemoving keep it in step with the page, so it is
// not built again for each paint.
AnnotDrawCache* CVxAVPageView::AnnotCache()
{
    PageData* record = WorkingPage();
    if (!record || !record->page) return nullptr;
    if (record->annots) return record->annots.get();
    record->annots = std::make_unique<AnnotDrawCache>();
    const ASInt32 count = VX_ENTRY(gPDModelHFT, PDModel_PageGetNumAnnots)(record->page);
    for (ASInt32 index = 0; index < count; ++index) {
        // Guarded singly, so that one broken annotation is left out and the rest still enter the
        // cache.
        QZ_LOG_AND_GO_ON(kSource, "CVxAVPageView::EnumAnnots", [&] {
            const PDAnnot annot = VX_ENTRY(gPDModelHFT, PDModel_PageGetAnnot)(record->page, index);
            if (VX_ENTRY(gPDModelHFT, PDModel_AnnotIsValid)(annot))
                record->annots->Insert(CategoryOf(annot), index, annot);
        });
    }
    return record->annots.get();
}

// The callback returns 0 to stop, and that 0 becomes the result. 1 means that the enumeration ran
// to its end or that there was nothing to go through.
ASBool CVxAVPageView::EnumAnnots(bool descending, AnnotEnumProc proc, void* clientData)
{
    AnnotDrawCache* cache = AnnotCache();
    if (!cache || !proc) return 1;
    return cache->Enumerate(descending, [&](PDAnnot annot) { return proc(Handle(), annot, clientData); });
}

void CVxAVPageView::DrawAnnots(const AVDevRect& update)
{
    AnnotDrawCache* cache = AnnotCache();
    if (!cache) return;
    // Drawn in ascending order and hit-tested in descending order, so a click meets first what was
    // drawn last. An annotation that fails to draw does not keep the others from being drawn.
    cache->Enumerate(false, [&](PDAnnot annot) {
        QZ_LOG_AND_GO_ON(kSource, "CVxAVPageView::DrawAnnotEnumProc", [&] { DrawAnnot(annot, update); });
        return ASBool(1);
    });
}

void CVxAVPageView::DrawAnnot(PDAnnot annot, const AVDevRect& update)
{
    const PDOCContext context = VX_ENTRY(gPDModelHFT, PDModel_DocGetOCContext)(m_document.GetPDDoc());
    if (!VX_ENTRY(gPDModelHFT, PDModel_AnnotIsVisibleInContext)(annot, context)) return;
    if (VX_ENTRY(gPDModelHFT, PDModel_AnnotGetFlags)(annot) & (kPDAnnotHidden | kAnnotNoView)) return;
    AVDevRect rect{};
    GetAnnotRect(annot, &rect);
    const AVAnnotHandler handler = HandlerOf(annot);
    // A handler with its own drawing takes over completely: it is called even if the annotation
    // lies outside the update area, which it receives to judge for itself.
    if (const auto draw = handler ? reinterpret_cast<AnnotDrawProc>(handler->procs2[kAnnotDrawProc]) : nullptr) {
        const AVDevRect copy = update;
        draw(handler, annot, Handle(), &copy);
        return;
    }
    const CosObj appearance = NormalAppearance(annot);
    // Without a handler's drawing, the stored appearance is drawn, and only where it meets the
    // update area.
    if (VX_ENTRY(gCOSHFT, COS_ObjGetType)(appearance) != kQzCosStream || !Intersect(rect, update)) return;
    ASDoubleMatrix identity;
    VX_ENTRY(gASHFT, AS_MatrixSetIdentity)(&identity);
    DrawCosObjEx(appearance, &rect, &identity);
}

// The annotation's handler may know where it shows (its view-rectangle procedure); else its Rect.
void CVxAVPageView::GetAnnotRect(PDAnnot annot, AVDevRect* rect)
{
    RequireArgument(rect, kSource, "CVxAVPageView::GetAnnotRect");
    const AVAnnotHandler handler = HandlerOf(annot);
    if (handler && handler->procs2[kAnnotViewRectProc]) {
        reinterpret_cast<AnnotViewRectProc>(handler->procs2[kAnnotViewRectProc])(handler, Handle(), annot, rect);
        return;
    }
    ASDoubleRect box{};
    VX_ENTRY(gPDModelHFT, PDModel_AnnotGetRect)(annot, &box);
    RectToDevice(&box, rect);
}

// Fits a form's box into the given device rectangle. The box is taken through the form's own
// matrix, measured on the device and scaled to the rectangle; then the matrix is put together and
// the core draws with it, clipped to the rectangle.
void CVxAVPageView::DrawCosObjEx(CosObj object, const AVDevRect* rect, const ASDoubleMatrix* matrix)
{
    RequireArgument(rect, kSource, "CVxAVPageView::DrawCosObjEx");
    RequireArgument(matrix, kSource, "CVxAVPageView::DrawCosObjEx");
    const PageData* record = WorkingPage();
    if (VX_ENTRY(gCOSHFT, COS_ObjGetType)(object) != kQzCosStream || !record || !record->page) return;
    QZ_LOG_AND_GO_ON(kSource, "CVxAVPageView::DrawCosObjEx", ([&] {
        ASDoubleRect box{};
        ASDoubleMatrix form{};
        FormBoxAndMatrix(object, box, form);
        box = TransformedBox(form, box);
        AVDevRect boxOnDevice{};
        RectToDevice(&box, &boxOnDevice);
        // A box without width or height has no scale that fits it.
        if (boxOnDevice.right <= boxOnDevice.left || boxOnDevice.bottom <= boxOnDevice.top) return;
        // The stretch that remains once zoom and resolution have been applied. A box 50 pixels
        // wide on the device, going into a rectangle of 75, gives 1.5.
        const double sx = double(rect->right - rect->left) / (boxOnDevice.right - boxOnDevice.left);
        const double sy = double(rect->bottom - rect->top) / (boxOnDevice.bottom - boxOnDevice.top);
        const ASInt32 turn =
            PageSpace::CombinedRotation(VX_ENTRY(gPDModelHFT, PDModel_PageGetRotate)(record->page), m_rotation);
        const std::optional<wxPoint> corner = FormOriginCorner(*rect, turn);
        // With a turn that is no quarter turn there is no corner to start from, and nothing is
        // drawn.
        if (!corner) return;
        // Turned back against the page and the view, then the caller's matrix, then the box's
        // scale in device pixels: the caller's scale and turn act on the fitted box.
        const wxSize dpi = ResolutionOf(*this);
        // From points to pixels, then to the rectangle: at zoom 1, 96 dpi and a stretch of 1.5 the
        // factor is 96 / 72 * 1.5, so 2. The vertical factor is negative because page coordinates
        // run up and device ones down.
        const ASDoubleMatrix fit{m_zoom * dpi.x / 72 * sx, 0, 0, -m_zoom * dpi.y / 72 * sy, 0, 0};
        ASDoubleMatrix m{};
        VX_ENTRY(gASHFT, AS_MatrixSetIdentity)(&m);
        VX_ENTRY(gASHFT, AS_MatrixRotate)(&m, &m, -turn);
        VX_ENTRY(gASHFT, AS_MatrixConcat)(&m, matrix, &m);
        VX_ENTRY(gASHFT, AS_MatrixConcat)(&m, &fit, &m);
        const wxPoint origin = FormOrigin(*rect, box, sx, sy, *corner);
        DrawOnPort([&](cairo_t* dc) {
            cairo_save(dc);
            // One pixel wider and higher than the difference of the sides, so that the right and
            // bottom pixels are not cut off.
            cairo_rectangle(dc, rect->left, rect->top, rect->right + 1 - rect->left, rect->bottom + 1 - rect->top);
            cairo_clip(dc);
            // The core draws in the surface's pixels: the port's own offset is added.
            cairo_matrix_t port;
            cairo_get_matrix(dc, &port);
            ASDoubleMatrix shown = m;
            // The move is added last and to a copy, since it is in device pixels and must be
            // neither scaled nor turned.
            shown.e += origin.x + port.x0;
            shown.f += origin.y + port.y0;
            VX_ENTRY(gPDModelHFT, PDModel_DrawCosObjToWindow)(nullptr, dc, object, &shown, nullptr, nullptr);
            cairo_restore(dc);
        });
    }));
}

// The device point that receives the form's origin: the rectangle's page rectangle moved by the
// box's scaled lower-left corner, from the corner the turn brings that corner to.
wxPoint CVxAVPageView::FormOrigin(const AVDevRect& rect, const ASDoubleRect& box, double sx, double sy, wxPoint corner)
{
    ASDoubleRect onPage{};
    DeviceRectToPage(&rect, &onPage);
    // The form's origin usually does not lie at its box's corner. A box that starts 10 units to
    // the right, stretched by 2, moves the origin 20 units to the left.
    const double dx = box.left * sx, dy = box.bottom * sy;
    const ASDoubleRect moved{onPage.left - dx, onPage.top - dy, onPage.right - dx, onPage.bottom - dy};
    AVDevRect shifted{};
    RectToDevice(&moved, &shifted);
    ASDoubleRect crop{};
    VX_ENTRY(gPDModelHFT, PDModel_PageGetCropBox)(WorkingPage()->page, &crop);
    AVDevRect cropOnDevice{};
    // The place of the crop box on the device is taken off the result, as the matrix built by the
    // caller has no offset of its own.
    RectToDevice(&crop, &cropOnDevice);
    return {corner.x + shifted.left - rect.left - cropOnDevice.left,
            shifted.top - rect.top + corner.y - cropOnDevice.top};
}

bool CVxAVPageView::IsAnnotAtPoint(ASInt32 x, ASInt32 y, PDAnnot* annot)
{
    return IsAnnotOfTypeAtPoint(x, y, kAnyAnnotType, 0, annot);
}

// Goes through the annotations from the topmost down and stops at the first one hit. The output is
// emptied first, so it holds no stale annotation when the search finds none.
bool CVxAVPageView::IsAnnotOfTypeAtPoint(ASInt32 x, ASInt32 y, Atom type, ASBool otherTypeValue, PDAnnot* annot)
{
    RequireArgument(annot, kSource, "CVxAVPageView::IsAnnotOfTypeAtPoint");
    *annot = PDAnnot{};
    HitRecord hit{x, y, PDAnnot{}, type, otherTypeValue};
    const ASBool result = EnumAnnots(
        true,
        [](AVPageView pageView, PDAnnot candidate, void* clientData) -> ASBool {
            auto& record = *static_cast<HitRecord*>(clientData);
            ASBool goOn = 1;
            // An annotation whose test fails (its handler's, say) is passed over for those below it.
            QZ_LOG_AND_GO_ON(kSource, "CVxAVPageView::AnnotAtPointEnumProc", ([&] {
                CVxAVPageView& view = *FromHandle(pageView);
                const PDOCContext context = VX_ENTRY(gPDModelHFT, PDModel_DocGetOCContext)(view.m_document.GetPDDoc());
                // What the layers hide cannot be clicked, just as DrawAnnot does not draw it.
                if (!VX_ENTRY(gPDModelHFT, PDModel_AnnotIsVisibleInContext)(candidate, context)) return;
                if (record.type != kAnyAnnotType && VX_ENTRY(gPDModelHFT, PDModel_AnnotGetSubtype)(candidate) != record.type) {
                    goOn = record.otherTypeValue;
                    return;
                }
                const AVAnnotHandler handler = HandlerOf(candidate);
                // A handler's own hit test decides alone, so an annotation with an odd shape need
                // not be hit in its whole rectangle.
                if (const auto hitTest = handler ? reinterpret_cast<AnnotHitTestProc>(handler->procs2[kAnnotHitTestProc]) : nullptr) {
                    if (!hitTest(handler, candidate, pageView, record.x, record.y)) return;
                } else {
                    AVDevRect rect{};
                    view.GetAnnotRect(candidate, &rect);
                    // One pixel of tolerance on each side: with a left edge at 10, x 9 still hits
                    // and 8 does not.
                    if (record.x < rect.left - 1 || record.x > rect.right + 1 || record.y < rect.top - 1 ||
                        record.y > rect.bottom + 1)
                        return;
                }
                record.found = candidate;
                goOn = 0;
            }));
            return goOn;
        },
        &hit);
    if (result != 0) return false;
    *annot = hit.found;
    return true;
}

// An invalid annotation or one that is on no page is raised as an error. Failures during the
// scrolling itself are only logged.
void CVxAVPageView::ScrollToAnnot(PDAnnot annot)
{
    if (!VX_ENTRY(gPDModelHFT, PDModel_AnnotIsValid)(annot))
        VX_ENTRY(gCoreHFT, Core_RaiseError)(kVxErrBadParameter, kSource, __LINE__, "CVxAVPageView::ScrollToAnnot");
    const ASInt32 page = VX_ENTRY(gPDModelHFT, PDModel_DocFindAnnotPageNumber)(m_document.GetPDDoc(), annot);
    if (page < 0) VX_ENTRY(gCoreHFT, Core_RaiseError)(kVxErrGeneral, kSource, __LINE__, "CVxAVPageView::ScrollToAnnot");
    QZ_LOG_AND_GO_ON(kSource, "CVxAVPageView::ScrollToAnnot", ([&] {
        if (page < m_firstVisiblePage || page > m_lastVisiblePage) GoToPage(page, kRedrawLater);
        // The rectangles below are converted for the working page, so it has to be the
        // annotation's, even if another page counts as current.
        m_currentPage = page;
        AVDevRect a{}, r{};
        GetAperture(&a);
        GetAnnotRect(annot, &r);
        // An annotation that is already in full view causes no scrolling.
        if (r.left >= a.left && r.top >= a.top && r.right <= a.right && r.bottom <= a.bottom) return;
        // Half of the space left around the annotation, which puts it in the middle: in an
        // aperture 786 wide, one of 186 leaves 300 on either side. If it is as large as the window
        // or larger, its left or top edge is brought to the window's edge instead.
        const ASInt32 mx = ((a.right - a.left) - (r.right - r.left)) / 2, my = ((a.bottom - a.top) - (r.bottom - r.top)) / 2;
        ScrollTo(mx < 1 ? r.left : r.left - mx, my < 1 ? r.top : r.top - my, kRedrawNow);
    }));
}

void CVxAVPageView::OnAnnotAdded(PDPage page, PDAnnot annot)
{
    if (!VX_ENTRY(gPDModelHFT, PDModel_AnnotIsValid)(annot)) return;
    PageData* record = GetPageData(VX_ENTRY(gPDModelHFT, PDModel_PageGetNumber)(page), false);
    // A page without a cache needs no update; the cache will include the annotation when it is
    // built.
    if (!record || !record->annots) return;
    // The last argument lets the cache ask for the present index of its other entries, which the
    // insertion may have moved.
    record->annots->Added(CategoryOf(annot), VX_ENTRY(gPDModelHFT, PDModel_PageGetAnnotIndex)(page, annot), annot,
                          [page](PDAnnot entry) { return VX_ENTRY(gPDModelHFT, PDModel_PageGetAnnotIndex)(page, entry); });
}

// Called while the annotation is still on the page, so it can be looked up by index and its type
// read.
void CVxAVPageView::OnAnnotRemoving(PDPage page, ASInt32 index)
{
    const PDAnnot annot = VX_ENTRY(gPDModelHFT, PDModel_PageGetAnnot)(page, index);
    PageData* record = GetPageData(VX_ENTRY(gPDModelHFT, PDModel_PageGetNumber)(page), false);
    // An annotation that leaves its page never keeps the focus.
    if (m_focusAnnot->IsFocusAnnot(annot)) m_focusAnnot->ClearFocusAnnot(true);
    if (!VX_ENTRY(gPDModelHFT, PDModel_AnnotIsValid)(annot) || !record || !record->annots) return;
    record->annots->Removing(CategoryOf(annot), index);
}

void CVxAVPageView::DrawGrid(const AVDevRect& update)
{
    const PageGrid::Settings settings = PageGrid::ReadPreferences();
    const PageData* record = WorkingPage();
    // Draws into a running paint only; outside one there is no context to draw on.
    if (!settings.show || !record || !m_painter->DrawingDC()) return;
    // The resolution layout sized the pages with, so that the cells are the points they say.
    const wxSize dpi = ResolutionOf(*this);
    // Pixels per point: at 96 dpi and a zoom of 1.5 it is 2, so a cell of 36 points is 72 pixels
    // wide.
    const double scaleX = dpi.x / 72.0 * m_zoom, scaleY = dpi.y / 72.0 * m_zoom;
    const std::vector<PageGrid::Line> lines =
        PageGrid::Lines(settings.width * scaleX, settings.height * scaleY, settings.leftOffset * scaleX,
                        settings.topOffset * scaleY, settings.subdivision, record->deviceWidth, record->deviceHeight, update);
    const COLORREF colors[2] = {settings.lineColor, PageGrid::SubLineColor(settings.lineColor)};
    cairo_t* dc = m_painter->DrawingDC();
    cairo_save(dc);
    cairo_set_antialias(dc, CAIRO_ANTIALIAS_NONE);
    cairo_set_line_width(dc, 1);
    cairo_set_line_cap(dc, CAIRO_LINE_CAP_BUTT);
    // The fine lines go first, so that the main lines cover them where they cross.
    for (const bool sub : {true, false}) {
        const COLORREF color = colors[sub ? 1 : 0];
        // A COLORREF has red in its lowest byte, then green, then blue.
        cairo_set_source_rgb(dc, (color & 0xFF) / 255.0, (color >> 8 & 0xFF) / 255.0, (color >> 16 & 0xFF) / 255.0);
        for (const PageGrid::Line& line : lines) {
            if (line.sub != sub) continue;
            // The middle of a pixel: a line one pixel wide then fills exactly one column or row
            // instead of straddling two.
            const double at = std::floor(line.position) + 0.5;
            if (line.vertical) {
                cairo_move_to(dc, at, 0);
                cairo_line_to(dc, at, record->deviceHeight);
            } else {
                cairo_move_to(dc, 0, at);
                cairo_line_to(dc, record->deviceWidth, at);
            }
        }
        // One stroke for all lines of a colour, gathered into a single path above.
        cairo_stroke(dc);
    }
    cairo_restore(dc);
}
