#include "PageViewPainter.h"

#include <wx/app.h>
#include <wx/scopeguard.h>
#include <wx/settings.h>

#include <algorithm>
#include <array>
#include <utility>

#include "BackgroundGradient.h"
#include "CVxAVPageView.h"
#include "CVxAVPageViewHistory.h"
#include "host/HostApplication.h"
#include "host/HostErrors.h"
#include "RenderProgress.h"
#include "Utilities/QzGuard.h"
#include "VxTableCells.h"
#include "tables/AVNotifications.h"
#include "tables/PDModelTable.h"

namespace {

constexpr const char* kSource = "CVxAVPageView";
// Renders are kept for the pages within this many screens above and below what the view shows.
constexpr ASInt32 kRenderedScreens = 2;

// The core's cancel procedure of a render outside a paint: it stops when the view asks.
ASBool RenderCancelled(void* cancelled)
{
    return *static_cast<const bool*>(cancelled) ? 1 : 0;
}

void SetSourceColour(cairo_t* cr, const wxColour& colour)
{
    cairo_set_source_rgb(cr, colour.Red() / 255.0, colour.Green() / 255.0, colour.Blue() / 255.0);
}

wxColour ColourOf(COLORREF colour)
{
    return wxColour(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

void AddRectangle(cairo_t* cr, const wxRect& r)
{
    cairo_rectangle(cr, r.x, r.y, r.width, r.height);
}

void FillWhite(cairo_t* cr, const wxRect& r)
{
    cairo_set_source_rgb(cr, 1, 1, 1);
    AddRectangle(cr, r);
    cairo_fill(cr);
}

// The pages' background, a horizontal gradient between the application's two colours, where
// no page covers the area.
void FillBackground(cairo_t* cr, BackgroundGradient& background, const wxRect& area,
                    const std::vector<wxRect>& pages = {})
{
    const HostApplication& app = TheHostApplication();
    cairo_pattern_t* gradient = background.Pattern(ColourOf(app.windowColors[0]), ColourOf(app.windowColors[1]),
                                                   area.x, area.width);
    cairo_save(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_set_source(cr, gradient);
    AddRectangle(cr, area);
    for (const wxRect& page : pages) AddRectangle(cr, page.Intersect(area));
    cairo_fill(cr);
    cairo_restore(cr);
}

// A one-pixel frame just outside the page.
void DrawOutline(cairo_t* cr, const wxRect& page)
{
    wxRect frame = page;
    frame.Inflate(1);
    cairo_save(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    SetSourceColour(cr, wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW));
    AddRectangle(cr, frame);
    AddRectangle(cr, page);
    cairo_fill(cr);
    cairo_restore(cr);
}

wxSize DeviceSize(const PageData& page) { return {page.deviceWidth, page.deviceHeight}; }

// The parts of `shown` that `cached` does not cover, none over another: above, below, and left
// and right beside it.
std::vector<wxRect> Uncovered(const wxRect& shown, const wxRect& cached)
{
    if (cached.IsEmpty()) return {shown};
    std::vector<wxRect> strips;
    const int left = shown.x, top = shown.y, right = shown.x + shown.width, bottom = shown.y + shown.height;
    const int coveredLeft = cached.x, coveredTop = std::max(cached.y, top);
    const int coveredRight = cached.x + cached.width, coveredBottom = std::min(cached.y + cached.height, bottom);
    if (top < coveredTop) strips.emplace_back(wxPoint(left, top), wxPoint(right - 1, coveredTop - 1));
    if (coveredBottom < bottom) strips.emplace_back(wxPoint(left, coveredBottom), wxPoint(right - 1, bottom - 1));
    if (coveredTop >= coveredBottom) return strips;
    if (left < coveredLeft) strips.emplace_back(wxPoint(left, coveredTop), wxPoint(coveredLeft - 1, coveredBottom - 1));
    if (coveredRight < right) strips.emplace_back(wxPoint(coveredRight, coveredTop), wxPoint(right - 1, coveredBottom - 1));
    return strips;
}

}  // namespace

PageViewPainter::PageViewPainter(CVxAVPageView& view, std::size_t renderBudget)
    : m_view(view), m_renderCache(renderBudget)
{
    m_view.Bind(wxEVT_IDLE, &PageViewPainter::OnIdle, this);
}

PageViewPainter::~PageViewPainter()
{
    for (VxDC dc : m_machinePorts.ReleaseAll()) cairo_destroy(dc);
}

void PageViewPainter::DropCachedImage()
{
    m_imageCache.Drop();
    // What a paint in progress renders no longer fits the view.
    if (m_drawing) m_cancelDrawing = true;
    InvalidateView();
}

void PageViewPainter::ScheduleRedraw()
{
    m_view.m_timers.Set(CVxAVPageView::kRedrawTimer, 1);
}

void PageViewPainter::InvalidateView()
{
    m_view.InvalidateBuffer(wxRect(m_view.DrawingSize()));
}

// The canvas calls this once for everything that went stale, with the context clipped to it.
void PageViewPainter::RenderBuffer(cairo_t* cr, const wxRect& area)
{
    const bool firstPicture = !m_shown;
    m_shown = true;
    NoteTravel();
    m_rendering = true;
    wxON_BLOCK_EXIT_SET(m_rendering, false);
    if (m_view.m_pages.empty() || m_view.m_firstVisiblePage < 0) {
        FillBackground(cr, m_background, area);
        return;
    }
    if (!m_view.m_viewStored) {
        m_view.m_viewStored = true;
        m_view.StoreView(CVxAVPageViewHistory::kPage);
    }
    // This renders what a scheduled redraw would.
    m_view.m_timers.Kill(CVxAVPageView::kRedrawTimer);
    if (!m_view.m_scrollBarsPlaced) m_view.PlaceScrollBars();
    // White pages filled in a frame later would be the first thing a document shows: until their
    // renders are kept, the pictures draw the pages straight into the view.
    if (firstPicture) {
        MeasureVisiblePages();
        m_drawingUnkept = true;
    }
    HostApplication& app = TheHostApplication();
    app.BroadcastNotification(AVPageViewAboutToDraw_Selector, m_view.Handle());
    QZ_LOG_AND_GO_ON(kSource, "CVxAVPageView::OnDraw",
               [&] { DrawPagesCurrentScreen(cr, area, m_view.m_scrollState.GetPos()); });
    app.BroadcastNotification(AVPageViewDrawn_Selector, m_view.Handle());
    NoteVisiblePagesKept();
    // Idle time that came while this paint was pending rendered nothing and asked for no more;
    // the toolkit's paint does not bring idle time back, so the renders left would wait for the
    // next input.
    if (NextPageToRender()) wxWakeUpIdle();
}

bool PageViewPainter::IsUpToDate() const
{
    return m_shown && !m_view.IsBufferStale() && !m_drawing &&
           !m_view.m_timers.IsRunning(CVxAVPageView::kRedrawTimer) && !m_awaitingRender && !NextPageToRender();
}

void PageViewPainter::PumpPaintMessages()
{
    // Inside the paint, what went stale is painted when it ends.
    if (!m_drawing && !m_rendering) m_view.Update();
}

bool PageViewPainter::DrawPagesCurrentScreen(cairo_t* cr, const wxRect& area, const wxPoint& scroll)
{
    if (m_drawing || m_view.m_pages.empty() || m_view.m_firstVisiblePage < 0) return false;
    m_drawing = true;
    const ASInt32 working = m_view.m_currentPage;
    m_imageCache.BeginPaint(m_view.DrawingSize());
    m_awaitingRender = false;
    std::vector<PageWork> pending;
    PreparePages(cr, area, scroll, pending);
    RenderProgress progress(m_view, m_view.ShownArea());
    bool interrupted = false;
    for (PageWork& work : pending)
        if (!RenderPage(cr, work, scroll, progress)) {
            interrupted = true;
            break;
        }
    // The pages' content alone, before anything is drawn on top of it.
    const bool complete = !pending.empty() && !interrupted && !m_awaitingRender;
    if (complete) m_imageCache.KeepClean(cairo_get_target(cr), area);
    DrawOverPages(area, scroll);
    if (complete) m_imageCache.Commit(wxRect(area.GetPosition() + scroll, area.GetSize()));
    m_view.m_currentPage = working;
    m_drawing = false;
    if (interrupted) ScheduleRedraw();
    RunDeferredChanges();
    return !interrupted;
}

bool PageViewPainter::DeferWhileDrawing(std::function<void()> change)
{
    if (!m_drawing) return false;
    m_cancelDrawing = true;
    m_deferredChanges.push_back(std::move(change));
    return true;
}

void PageViewPainter::RunDeferredChanges()
{
    std::vector<std::function<void()>> changes;
    changes.swap(m_deferredChanges);
    for (const auto& change : changes) change();
}

void PageViewPainter::PreparePages(cairo_t* working, const wxRect& area, const wxPoint& scroll,
                                   std::vector<PageWork>& pending)
{
    std::vector<std::pair<PageData*, wxRect>> shown;
    std::vector<wxRect> covered;
    for (ASInt32 index = m_view.m_firstVisiblePage; index <= m_view.m_lastVisiblePage; ++index) {
        PageData* page = m_view.GetPageData(index, true);
        if (!page) continue;
        const wxPoint origin(page->x, page->y);
        const wxRect visible = wxRect(area.GetPosition() + scroll - origin, area.GetSize())
                                   .Intersect(wxRect(DeviceSize(*page)));
        if (visible.IsEmpty()) continue;
        shown.emplace_back(page, visible);
        covered.emplace_back(visible.GetPosition() + origin - scroll, visible.GetSize());
    }
    FillBackground(working, m_background, area, covered);
    for (const auto& [page, visible] : shown) PreparePage(working, *page, visible, scroll, pending);
}

void PageViewPainter::PreparePage(cairo_t* working, PageData& page, const wxRect& visible, const wxPoint& scroll,
                                  std::vector<PageWork>& pending)
{
    m_view.m_currentPage = page.index;
    const wxPoint origin(page.x, page.y), offset = origin - scroll;
    DrawOutline(working, wxRect(offset, DeviceSize(page)));
    const wxRect shown(visible.GetPosition() + origin, visible.GetSize());
    wxRect cached = m_imageCache.CopyCached(working, shown, scroll);
    if (cached == shown) return;
    if (!cached.IsEmpty()) cached.Offset(-origin);
    PageWork work{&page, Uncovered(visible, cached)};
    if (CopyRendered(working, page, offset, work.regions)) return;
    for (const wxRect& region : work.regions) FillWhite(working, wxRect(region.GetPosition() + offset, region.GetSize()));
    pending.push_back(std::move(work));
}

bool PageViewPainter::RenderPage(cairo_t* working, PageWork& work, const wxPoint& scroll, RenderProgress& progress)
{
    PageData& page = *work.page;
    m_view.m_currentPage = page.index;
    const wxPoint offset = wxPoint(page.x, page.y) - scroll;
    PDDrawParams params;
    params.dc = working;
    params.matrix = page.pageToDevice;
    params.matrix.e += offset.x;
    params.matrix.f += offset.y;
    // A page to keep shows once whole, as a kept render does; one too large to keep shows its
    // progress.
    const bool untilWhole = m_drawingUnkept && IsKeepable(page);
    params.cancelProc = untilWhole ? &RenderCancelled : &RenderProgress::Poll;
    params.cancelProcClientData = untilWhole ? static_cast<void*>(&m_cancelDrawing) : &progress;
    progress.Start();
    m_cancelDrawing = false;
    page.rendering = true;
    for (const wxRect& region : work.regions) {
        if (progress.ViewMoved()) break;
        const wxRect target(region.GetPosition() + offset, region.GetSize());
        cairo_save(working);
        AddRectangle(working, target);
        cairo_clip(working);
        FillWhite(working, target);
        params.updateRect = {double(target.x), double(target.y), double(target.x + target.width),
                             double(target.y + target.height)};
        // A page that cannot be read stays white.
        if (page.page)
            QZ_LOG_AND_GO_ON(kSource, "CVxAVPageView::DrawPagesCurrentScreen",
                       [&] { VX_ENTRY(gPDModelHFT, PDModel_PageDrawWithParams)(page.page, &params); });
        cairo_restore(working);
        if (m_cancelDrawing || progress.ViewMoved()) break;
    }
    page.rendering = false;
    const bool done = !m_cancelDrawing && !progress.ViewMoved();
    if (done && untilWhole) {
        // Once, however many pictures drew it.
        ForgetShownUnkept(page);
        m_shownUnkept.push_back(RenderKey(page));
    }
    return done;
}

void PageViewPainter::DrawOverPages(const wxRect& area, const wxPoint& scroll)
{
    const CVxAVPageViewHooks& hooks = TheHostApplication().pageViewHooks;
    m_drawingDC = m_view.CreateContext();
    m_drawingScroll = scroll;
    for (ASInt32 index = m_view.m_firstVisiblePage; index <= m_view.m_lastVisiblePage; ++index) {
        const PageData* page = m_view.GetPageData(index, true);
        if (!page) continue;
        const wxPoint origin(page->x, page->y);
        const AVDevRect& frame = page->frame;
        const wxRect update = wxRect(area.GetPosition() + scroll - origin, area.GetSize())
                                  .Intersect(wxRect(wxPoint(frame.left, frame.top), wxPoint(frame.right - 1, frame.bottom - 1)));
        if (update.IsEmpty() || !page->page) continue;
        m_view.m_currentPage = index;
        cairo_save(m_drawingDC);
        PlaceDrawingDC();
        AddRectangle(m_drawingDC, update);
        cairo_clip(m_drawingDC);
        const AVDevRect updateRect{update.x, update.y, update.x + update.width, update.y + update.height};
        QZ_LOG_AND_GO_ON(kSource, "CVxAVPageView::DrawAnnots", [&] { m_view.DrawAnnots(updateRect); });
        hooks.CallDrawing(m_view.Handle(), updateRect);
        QZ_LOG_AND_GO_ON(kSource, "CVxAVPageView::DrawGrid", [&] { m_view.DrawGrid(updateRect); });
        cairo_restore(m_drawingDC);
    }
    cairo_destroy(m_drawingDC);
    m_drawingDC = nullptr;
}

PageRenderCache::Key PageViewPainter::RenderKey(const PageData& page) const
{
    return {page.index, DeviceSize(page), m_view.m_rotation, m_renderCache.Generation()};
}

bool PageViewPainter::CopyRendered(cairo_t* working, const PageData& page, const wxPoint& offset,
                                   const std::vector<wxRect>& regions)
{
    if (!IsKeepable(page)) return false;
    cairo_surface_t* image = m_renderCache.Find(RenderKey(page));
    // The paint's end asks for the idle time that renders it.
    if (!image) m_awaitingRender = true;
    // Rendering it for keeping first would fill a page's worth of new memory before anything
    // shows; the view's own buffer takes the first pictures' pages.
    if (!image && m_drawingUnkept) return false;
    cairo_save(working);
    cairo_set_operator(working, CAIRO_OPERATOR_SOURCE);
    if (image)
        cairo_set_source_surface(working, image, offset.x, offset.y);
    else
        cairo_set_source_rgb(working, 1, 1, 1);
    for (const wxRect& region : regions) AddRectangle(working, wxRect(region.GetPosition() + offset, region.GetSize()));
    cairo_fill(working);
    cairo_restore(working);
    return true;
}

PageData* PageViewPainter::NextPageToRender() const
{
    for (PageData* page : WantedPages())
        if (Unkept(page->index)) return page;
    return nullptr;
}

std::vector<PageData*> PageViewPainter::WantedPages() const
{
    std::vector<PageData*> wanted;
    if (!HasVisiblePages()) return wanted;
    std::size_t bytes = 0;
    for (ASInt32 index = m_view.m_firstVisiblePage; index <= m_view.m_lastVisiblePage; ++index) {
        wanted.push_back(m_view.m_pages[index].get());
        bytes += PageRenderCache::BytesOf(DeviceSize(*wanted.back()));
    }
    // Ahead of the next Page Down or Page Up: only beside the visible pages, never instead of them.
    const ASInt32 above = m_view.m_firstVisiblePage - 1, below = m_view.m_lastVisiblePage + 1;
    for (const ASInt32 index : m_travellingUp ? std::array{above, below} : std::array{below, above}) {
        if (index < 0 || index >= m_view.PageRecordCount()) continue;
        PageData* page = m_view.m_pages[index].get();
        bytes += PageRenderCache::BytesOf(DeviceSize(*page));
        if (bytes > m_renderCache.Budget()) break;
        wanted.push_back(page);
    }
    return wanted;
}

void PageViewPainter::NoteTravel()
{
    const int top = m_view.m_scrollState.GetPos().y;
    if (top != m_lastPaintTop) m_travellingUp = top < m_lastPaintTop;
    m_lastPaintTop = top;
}

bool PageViewPainter::HasVisiblePages() const
{
    return m_view.m_storageBuilt && m_view.m_firstVisiblePage >= 0 && m_view.m_lastVisiblePage < m_view.PageRecordCount();
}

PageData* PageViewPainter::Unkept(ASInt32 index) const
{
    PageData* page = m_view.m_pages[index].get();
    return IsKeepable(*page) && !m_renderCache.Has(RenderKey(*page)) ? page : nullptr;
}

PageData* PageViewPainter::UnkeptVisiblePage() const
{
    if (!HasVisiblePages()) return nullptr;
    for (ASInt32 index = m_view.m_firstVisiblePage; index <= m_view.m_lastVisiblePage; ++index)
        if (PageData* page = Unkept(index)) return page;
    return nullptr;
}

bool PageViewPainter::ForgetShownUnkept(const PageData& page)
{
    const auto shown = std::find(m_shownUnkept.begin(), m_shownUnkept.end(), RenderKey(page));
    if (shown == m_shownUnkept.end()) return false;
    m_shownUnkept.erase(shown);
    return true;
}

void PageViewPainter::NoteVisiblePagesKept()
{
    if (UnkeptVisiblePage()) return;
    m_drawingUnkept = false;
    // A render that came for a page the view shows already is not painted again.
    m_awaitingRender = false;
}

void PageViewPainter::OnIdle(wxIdleEvent& event)
{
    event.Skip();
    // What is waiting to be painted goes first; a view out of sight renders nothing.
    if (m_drawing || !m_shown || m_view.IsBufferStale() || m_view.m_timers.IsRunning(CVxAVPageView::kSettleTimer) ||
        !m_view.IsShownOnScreen())
        return;
    if (RenderNextPage()) event.RequestMore();
}

bool PageViewPainter::RenderNextPage()
{
    PageData* page = NextPageToRender();
    if (!page) return false;
    const bool kept = RenderStep(*page);
    NoteVisiblePagesKept();
    if (kept && !ForgetShownUnkept(*page) && page->index >= m_view.m_firstVisiblePage &&
        page->index <= m_view.m_lastVisiblePage)
        m_view.InvalidateBuffer(wxRect(wxPoint(page->x, page->y) - m_view.m_scrollState.GetPos(), DeviceSize(*page)));
    return true;
}

void PageViewPainter::MeasureVisiblePages()
{
    // A page measured only now may move the others: they are laid out again before the next one.
    for (ASInt32 steps = 2 * (m_view.m_lastVisiblePage - m_view.m_firstVisiblePage + 1) + 2; steps > 0; --steps) {
        PageData* page = NextPageToMeasure();
        if (!page) return;
        if (m_view.MeasureVisiblePage(*page)) m_view.UpdateVisiblePages();
    }
}

// Scrolling through a long document keeps the renders of the pages around the view (those next
// to the visible ones and within a few screens), not of every page passed; a new size or zoom
// keeps none of the sizes drawn before.
void PageViewPainter::DropFarRenders()
{
    if (m_view.m_firstVisiblePage < 0 || m_view.m_lastVisiblePage >= m_view.PageRecordCount()) return;
    const wxRect shown = m_view.ShownArea();
    const ASInt32 reach = kRenderedScreens * shown.height;
    ASInt32 first = std::max(m_view.m_firstVisiblePage - 1, 0),
            last = std::min(m_view.m_lastVisiblePage + 1, m_view.PageRecordCount() - 1);
    while (first > 0 && m_view.m_pages[first - 1]->y + m_view.m_pages[first - 1]->deviceHeight > shown.y - reach) --first;
    while (last + 1 < m_view.PageRecordCount() && m_view.m_pages[last + 1]->y < shown.y + shown.height + reach) ++last;
    m_renderCache.KeepOnly([&](const PageRenderCache::Key& key) {
        return key.page >= first && key.page <= last && key == RenderKey(*m_view.m_pages[key.page]);
    });
}

bool PageViewPainter::IsKeepable(const PageData& page) const
{
    return !page.failed && m_renderCache.Keeps(DeviceSize(page));
}

PageData* PageViewPainter::NextPageToMeasure() const
{
    if (!HasVisiblePages()) return nullptr;
    const wxRect shown = BufferArea();
    for (ASInt32 index = m_view.m_firstVisiblePage; index <= m_view.m_lastVisiblePage; ++index) {
        PageData* page = m_view.m_pages[index].get();
        if (!page->page && !page->failed && shown.Intersects(wxRect(wxPoint(page->x, page->y), DeviceSize(*page))))
            return page;
    }
    return nullptr;
}

bool PageViewPainter::RenderStep(PageData& page)
{
    // A page measured only now may move the others: they are laid out again first.
    if (m_view.MeasureVisiblePage(page)) {
        m_view.UpdateVisiblePages();
        return false;
    }
    DropFarRenders();
    const PageRenderCache::Key key = RenderKey(page);
    const std::vector<PageData*> wanted = WantedPages();
    cairo_surface_t* image = m_renderCache.ImageOfSize(key.size, [&](const PageRenderCache::Key& kept) {
        return std::any_of(wanted.begin(), wanted.end(),
                           [&](const PageData* other) { return kept == RenderKey(*other); });
    });
    if (!image) {
        // No memory for whole pages: the paints render what they show, as for a page too large.
        m_renderCache.SetBudget(0);
        InvalidateView();
        return false;
    }
    const wxRect whole(key.size);
    PageRenderCache::Whiten(image, whole);
    cairo_t* cr = cairo_create(image);
    PDDrawParams params;
    params.dc = cr;
    params.matrix = page.pageToDevice;
    params.updateRect = {0, 0, double(whole.width), double(whole.height)};
    params.cancelProc = &RenderCancelled;
    params.cancelProcClientData = &m_cancelDrawing;
    const std::uint64_t changes = m_renderCache.Changes();
    m_cancelDrawing = false;
    m_drawing = true;
    page.rendering = true;
    // A page that cannot be read stays white.
    if (page.page)
        QZ_LOG_AND_GO_ON(kSource, "CVxAVPageView::RenderNextPage",
                   [&] { VX_ENTRY(gPDModelHFT, PDModel_PageDrawWithParams)(page.page, &params); });
    page.rendering = false;
    m_drawing = false;
    cairo_destroy(cr);
    cairo_surface_mark_dirty(image);
    // Whatever changed meanwhile makes the render an older state of the page.
    const bool kept = !m_cancelDrawing && changes == m_renderCache.Changes() && RenderKey(page) == key;
    if (kept)
        m_renderCache.Insert(key, image);
    else
        cairo_surface_destroy(image);
    m_cancelDrawing = false;
    RunDeferredChanges();
    return kept;
}

void PageViewPainter::PlaceDrawingDC()
{
    const PageData* page = m_view.WorkingPage();
    if (!m_drawingDC || !page) return;
    cairo_identity_matrix(m_drawingDC);
    cairo_translate(m_drawingDC, page->x - m_drawingScroll.x, page->y - m_drawingScroll.y);
}

void PageViewPainter::AddPendingInvalidation(const wxRect& info)
{
    m_pendingInvalidations.push_back(info);
}

void PageViewPainter::FlushPendingInvalidations()
{
    if (m_pendingInvalidations.empty()) return;
    if (m_drawing) m_cancelDrawing = true;
    wxRect queued;
    for (const wxRect& info : m_pendingInvalidations) queued.Union(info);
    m_pendingInvalidations.clear();
    queued.Offset(-m_view.m_scrollState.GetPos());
    const wxRect area = queued.Intersect(wxRect(m_view.DrawingSize()));
    if (!area.IsEmpty()) m_view.InvalidateBuffer(area);
}

VxDC PageViewPainter::AcquireDrawingDC()
{
    // The context renders what is waiting first.
    if (m_view.m_timers.Kill(CVxAVPageView::kRedrawTimer)) InvalidateView();
    if (m_drawingDC) return m_drawingDC;
    cairo_t* dc = m_view.CreateContext();
    if (const PageData* page = m_view.WorkingPage()) {
        const wxPoint scroll = m_view.m_scrollState.GetPos();
        cairo_translate(dc, page->x - scroll.x, page->y - scroll.y);
    }
    return dc;
}

AVMachinePort PageViewPainter::AcquireMachinePort()
{
    return m_machinePorts.Acquire(m_drawingDC != nullptr, reinterpret_cast<HWND>(static_cast<wxWindow*>(&m_view)),
                                  [this] { return AcquireDrawingDC(); });
}

void PageViewPainter::ReleaseMachinePort(AVMachinePort port)
{
    RequireArgument(port, kSource, "CVxAVPageView::ReleaseMachinePort");
    const std::optional<VxDC> dc = m_machinePorts.Release(port);
    if (!dc || *dc == m_drawingDC) return;
    cairo_destroy(*dc);
    // What was drawn outside a paint shows now.
    m_view.FlushAll();
}

wxRect PageViewPainter::BufferArea() const { return wxRect(m_view.m_scrollState.GetPos(), m_view.DrawingSize()); }
